/*
 * Builds the controls for acting in the store: the crosshair with its hold ring, the action
 * buttons, the corner button that pauses or cancels, and the prompt that ends the day.
 * BuildActionControls puts them under the HUD's actions object and hands the last two back in
 * HudParts. The hints manager gets the window and the template for the action buttons. When that
 * window's children change, ActionBar marks itself stale, and its next LateUpdate asks the manager
 * for each action's button and places it.
 */
#include "content/art/kit/painter.h"
#include "content/screens/hud/hud.h"
#include "content/screens/kit/widget.h"
#include "core/ui/motion_helpers.h"
#include "player/controller/player_controller.h"
#include "player/hints/indicators.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

using namespace theme;
using enum InputActionID;

constexpr float kNarrowWidth = 17 * kGap;
// Two narrow buttons with the gap between them, so a pair is as wide as the main button below it:
// 17 + 1 + 17 = 35 gaps.
constexpr float kWideWidth = 2 * kNarrowWidth + kGap;
/// The action buttons stand left of the jump button, in the bottom right corner.
constexpr float kRightOfActions = kScreenMargin + kWideActionHeight + kPad;
// The bar's far side plus a pad must come to kActionSide, so a width changed here alone stops the
// build.
static_assert(kRightOfActions + kWideWidth + kPad == kActionSide);

/// By `InputActionID`.
constexpr std::array<const char*, kInputActionCount> kActionIcons{
    "touch_app", "pan_tool",     "unarchive",   "check_circle", "logout",      "vertical_align_bottom",
    "redo",      "rotate_right", "inventory_2", "sell",         "rotate_left", "bedtime"};

/// The order in which buttons take their places. Those that come and go while a mode runs are last.
constexpr std::array kPlacingOrder{USE,   APPROVE, SCROLLRIGHT, SCROLLLEFT, DROP,     THROW,
                                   CLOSE, CANCEL,  SELL,        TAKE,       USE_HOLD, FINISHDAY};

/// Arranges the action buttons so that none jumps away from under the thumb: the main action is a wide button at the
/// bottom, whose place stays free while it is not on offer, and the others stand above it in pairs.
class ActionBar final : public Component {
  void OnEnable() override { m_Stale = true; }
  void OnChildrenChanged() override { m_Stale = true; }

  void LateUpdate() override {
    // Several buttons that come or go before this point cost one arrangement, not one each.
    if (!std::exchange(m_Stale, false)) return;
    const auto& hints = *InteractionHintsManager::Instance();
    // Cancel gets the main place when it is the sole hint; next to another hint it is a narrow
    // button.
    const bool onlyCancel = hints.Hints().size() == 1 && hints.ButtonOf(CANCEL);
    bool wideTaken = false;
    int narrowCount = 0;
    for (const InputActionID action : kPlacingOrder) {
      const HintInteractionButton* button = hints.ButtonOf(action);
      if (!button) continue;
      const bool main = action == USE || action == APPROVE || onlyCancel;
      // The first main action in the placing order takes the wide place. With USE and APPROVE both
      // on offer, USE gets it and APPROVE joins the pairs. For other actions the exchange does not
      // run, so they leave the place free.
      if (main && !std::exchange(wideTaken, true)) {
        PlaceWide(*button);
      } else {
        PlaceNarrow(*button, narrowCount++);
      }
    }
  }

  static void PlaceWide(const HintInteractionButton& button) {
    // Cancel in the main place stays smaller than a real main action: 1.25 * 17 = 21.25 gaps wide
    // against 35, and without its caption.
    const bool leaving = button.actionID == CANCEL;
    ui::On(button.Object()).AsRow(1.5f * kGap).Centred().Pin(anchor::kBottomRight).Size(
        leaving ? 1.25f * kNarrowWidth : kWideWidth, leaving ? kHudButtonSize : kWideActionHeight);
    ui::Restyle(*button.Object().Get<Button>(), leaving ? kPrimary : kCallToAction);
    button.m_Label->SetFontSize(kHeading.size);
    if (leaving) button.m_Caption->Object().SetActive(false);
  }

  static void PlaceNarrow(const HintInteractionButton& button, int index) {
    // Fills each pair from right to left, then goes up a row. Index 0 is at the right, 1 to its
    // left and 2 above 0; index 3 is in column 1, row 1, so 18 gaps to the left and one row up.
    const Vec2 cell(index % 2, index / 2);
    const Vec2 offset(-cell.x * (kNarrowWidth + kGap), kWideActionHeight + kGap + cell.y * (kHudButtonSize + kGap));
    ui::On(button.Object()).AsColumn(2).Centred().Pin(anchor::kBottomRight, offset).Size(kNarrowWidth, kHudButtonSize);
    ui::Restyle(*button.Object().Get<Button>(), kOnGlass);
    button.m_Label->SetFontSize(kCaption.size);
    button.m_Caption->Object().SetActive(false);
  }

  bool m_Stale = true;
};

/// The corner button pauses the game, or cancels what the player is doing.
class CancelFace final : public Component {
 public:
  Ref<Text> m_Glyph;

 private:
  void LateUpdate() override {
    const bool busy = PlayerInteraction::Instance()->InInteraction();
    if (std::exchange(m_Busy, busy) != busy) m_Glyph->SetIcon(busy ? "close" : "pause");
  }

  // False matches the pause glyph that BuildCancel starts with, so the first switch comes when an
  // interaction begins.
  bool m_Busy = false;
};

Sprite PaintActionIcon(const char* name) {
  constexpr int kSize = 96;
  return art::Paint(Vec2i(kSize), kWhite.WithAlpha(0),
                    [name](art::Painter& painter) { painter.Pictogram(name, painter.Size() / 2.f, kSize, kWhite); });
}

void BuildHintButton(SceneObject& root) {
  // The layout, style and label size are a start; ActionBar sets them anew when the button takes
  // its place.
  const auto face = ui::AsButton(root, kOnGlass).Silent().AsRow().Padding({kGap, 0});
  root.Get<Image>()->SetCornerRadius(kCardRadius);
  auto& button = face.Add<HintInteractionButton>();
  button.gamePadButton_Icon = face.Picture(Vec2(4.5f * kGap));
  const auto words = face.Column(0);
  button.m_Label = words.Label(kHeading.In(kWhite)).Fitted();
  button.m_Caption = words.Label(kCaption.In(kWhite)).Fitted();
}

void BuildHints(const ui::Node& screen) {
  // With no size, the window is a single point, from which the offsets of ActionBar are measured.
  const auto window = screen.Group("Action buttons").Size(0, 0);
  window.Pin(anchor::kBottomRight, {-kRightOfActions, kScreenMargin}).Add<ActionBar>();
  auto& hints = screen.Add<InteractionHintsManager>();
  hints.m_HintsWindow = window.Object();
  hints.m_HintButton = Template("Action button", BuildHintButton);
  // The icons keep the order of InputActionID. action_Buttons must already have room for them, as
  // transform writes over elements and adds none.
  std::ranges::transform(kActionIcons, hints.action_Buttons.begin(), PaintActionIcon);
}

void BuildCrosshair(const ui::Node& screen) {
  const auto dot = screen.Swatch(kWhite, Image::kRound).Named("Crosshair").Size(10, 10);
  dot->SetBorder(2, kInk.WithAlpha(0.6f));
  screen.Add<PlayerAimCanvas>().m_AimIndicator = dot.Object();

  const auto holder = screen.Group("Hold ring").Size(kHudButtonSize, kHudButtonSize);
  const auto ring = holder.Swatch(kAccent, Image::kRound).Stretch().Hidden();
  ring->SetRing(kGap).SetFillMode(FillMode::Radial);
  auto& indicator = holder.Add<HoldingInteractionIndicator>();
  indicator.m_Indicator = ring;
  indicator.m_IndicatorCanvasGroup = holder.Add<CanvasGroup>();
}

SceneObject& BuildCancel(const ui::Node& screen) {
  const auto cancel = screen.RoundButton("pause", kOnGlass, kHudButtonSize).Named("Cancel").Dock(anchor::kTopRight);
  cancel.Add<CancelButton>();
  // The glyph is found by its type, so another Text added under this button could be taken for it.
  cancel.Add<CancelFace>().m_Glyph = cancel.Object().ComponentBelow<Text>();
  return cancel.Object();
}

SceneObject& BuildFinishDay(const ui::Node& screen) {
  constexpr float kAboveAdCover = 17 * kGap;
  const auto prompt = screen.Column().Named("Day is over").Pin(anchor::kBottom, {kBottomMiddle, kAboveAdCover});
  prompt.Centred().Hidden();
  prompt.Chip("Closing time", kWhite, kGlass);
  // The animation scales this group around the button, which leaves the button's own scale alone.
  const auto pulse = prompt.Group("Pulse").AsStack();
  pulse.Add<UIScaleAnimation>().m_AnimatedObject = pulse.Object();
  const auto button = pulse.Button("Finish the day", "bedtime", kPrimary).Height(kHudButtonSize);
  auto& finisher = prompt.Add<HintInteractionButton>();
  finisher.SetEnabled(false);  // It serves the button's click, and takes no presses of its own.
  button.OnClick(finisher, &HintInteractionButton::FinishDay);
  return prompt.Object();
}

}  // namespace

void BuildActionControls(HudParts& hud) {
  const ui::Node screen(hud.actions->Object());
  BuildCrosshair(screen);
  BuildHints(screen);
  hud.cancel = BuildCancel(screen);
  hud.finishDay = BuildFinishDay(screen);
}

}  // namespace aisle
