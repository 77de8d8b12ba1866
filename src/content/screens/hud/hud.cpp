#include "content/screens/hud/hud.h"

#include "content/screens/hud/control_pointer.h"
#include "content/screens/kit/widget.h"
#include "customers/checkout/checkout_interaction.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kSideColumnWidth = 36 * kGap;
constexpr float kWidestCentreCard = 68 * kGap;
constexpr float kUnderStatusBar = kScreenMargin + kHudButtonSize + kPad;
/// The right column leaves room for the money's floating texts.
constexpr float kUnderMoneyTexts = kScreenMargin + kHudButtonSize + kMoneyTextDepth;

Vec2 ColumnOffset(Vec2 corner, float top) { return {(1 - 2 * corner.x) * kScreenMargin, -top}; }

SceneObject& BuildColumn(const Canvas& canvas, std::string name, Vec2 corner, Align align, float top) {
  const auto column = ui::Node(canvas.Object()).Column().Named(std::move(name)).Pin(corner, ColumnOffset(corner, top));
  return column.Aligned(align, Align::Start).Object();
}

/// The counter's view has the product screen on its left, under the level: while the player works a counter, the
/// cards under the level (the lesson, the tips, the missions) move across under the money, over the far end of the belt
/// and the shop behind it, where the close-ups hide what else stands there.
class StandsAsideAtTheCounter final : public Component {
 private:
  void LateUpdate() override {
    const CheckoutInteraction* counter = CheckoutInteraction::Instance();
    const bool aside = counter && counter->CurrentCheckout() && !counter->PlacingMode();
    if (aside == m_Aside) return;
    m_Aside = aside;
    const Vec2 corner = aside ? anchor::kTopRight : anchor::kTopLeft;
    Object().Get<UiRect>()->Pin(corner, ColumnOffset(corner, aside ? kUnderMoneyTexts : kUnderStatusBar));
  }

  bool m_Aside = false;
};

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
    hud.tutorial = BuildTutorialScreen(root);
    hud.leftColumn = BuildColumn(*hud.status, "Left column", anchor::kTopLeft, Align::Stretch, kUnderStatusBar);
    hud.rightColumn = BuildColumn(*hud.status, "Right column", anchor::kTopRight, Align::End, kUnderMoneyTexts);
    hud.centreColumn = BuildCentreColumn(*hud.notices);
    ui::On(*hud.leftColumn).Width(kSideColumnWidth);
    hud.leftColumn->Add<StandsAsideAtTheCounter>();

    BuildStatusBar(hud);
    BuildWalkingControls(hud);
    BuildActionControls(hud);
    BuildNotices(hud);
    ui::BuildKeyboard(root);
  });
  return hud;
}

}  // namespace aisle
