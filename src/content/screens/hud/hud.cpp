#include "content/screens/hud/hud.h"

#include "content/screens/kit/widget.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kSideColumnWidth = 40 * kGap;
constexpr float kUnderStatusBar = kScreenMargin + kHudButtonSize + kPad;

SceneObject& BuildColumn(const Canvas& canvas, std::string name, Vec2 corner, Align align) {
  const Vec2 offset((1 - 2 * corner.x) * kScreenMargin, -kUnderStatusBar);
  const auto column = ui::Node(canvas.Object()).Column().Named(std::move(name)).Pin(corner, offset);
  return column.Aligned(align, Align::Start).Object();
}

}  // namespace

HudParts BuildHud(SceneObject& parent) {
  HudParts hud;
  parent.Build("HUD", [&](SceneObject& root) {
    hud.status = ui::Screen(root, "Status", Depth::Hud);
    hud.actions = ui::Screen(root, "Actions", Depth::Actions);
    hud.notices = ui::Screen(root, "Notices", Depth::Notices);
    hud.leftColumn = BuildColumn(*hud.status, "Left column", anchor::kTopLeft, Align::Stretch);
    hud.rightColumn = BuildColumn(*hud.status, "Right column", anchor::kTopRight, Align::End);
    hud.centreColumn = BuildColumn(*hud.notices, "Centre column", anchor::kTop, Align::Centre);
    ui::On(*hud.leftColumn).Width(kSideColumnWidth);

    BuildStatusBar(hud);
    BuildWalkingControls(hud);
    BuildActionControls(hud);
    BuildNotices(hud);
    ui::BuildKeyboard(root);
  });
  return hud;
}

}  // namespace aisle
