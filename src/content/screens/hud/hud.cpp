#include "content/screens/hud/hud.h"

#include "content/screens/kit/widget.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kSideColumnWidth = 36 * kGap;
constexpr float kWidestCentreCard = 68 * kGap;
constexpr float kUnderStatusBar = kScreenMargin + kHudButtonSize + kPad;
/// The right column leaves room for the money's floating texts.
constexpr float kUnderMoneyTexts = kScreenMargin + kHudButtonSize + kMoneyTextDepth;

SceneObject& BuildColumn(const Canvas& canvas, std::string name, Vec2 corner, Align align, float top) {
  const Vec2 offset((1 - 2 * corner.x) * kScreenMargin, -top);
  const auto column = ui::Node(canvas.Object()).Column().Named(std::move(name)).Pin(corner, offset);
  return column.Aligned(align, Align::Start).Object();
}

/// The centre column keeps to the room that the side columns leave, so that what shows in it never covers their cards;
/// its cards are centred, and narrow to fit.
SceneObject& BuildCentreColumn(const Canvas& canvas) {
  constexpr float kBeside = kScreenMargin + kSideColumnWidth + kPad;
  const auto room = ui::Node(canvas.Object()).Column().Named("Centre room").Aligned(Align::Centre, Align::Start);
  room->SetIgnoreLayout().SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  room->SetWidth(-2 * kBeside).SetAnchoredPosition({0, -kUnderStatusBar});
  const auto column = room.Column().Named("Centre column").Aligned(Align::Centre, Align::Start);
  return column.MaxWidth(kWidestCentreCard).Object();
}

}  // namespace

HudParts BuildHud(SceneObject& parent) {
  HudParts hud;
  parent.Build("HUD", [&](SceneObject& root) {
    hud.status = ui::Screen(root, "Status", Depth::Hud);
    hud.actions = ui::Screen(root, "Actions", Depth::Actions);
    hud.notices = ui::Screen(root, "Notices", Depth::Notices);
    hud.leftColumn = BuildColumn(*hud.status, "Left column", anchor::kTopLeft, Align::Stretch, kUnderStatusBar);
    hud.rightColumn = BuildColumn(*hud.status, "Right column", anchor::kTopRight, Align::End, kUnderMoneyTexts);
    hud.centreColumn = BuildCentreColumn(*hud.notices);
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
