/*
 * Builds the stick, the run button and the jump button in one stretched group on the status
 * canvas, and records each in `HudParts`. The group as a whole goes to `PlayerUIController`, so a
 * new walking control belongs inside it.
 */
#include "content/screens/hud/hud.h"
#include "content/screens/kit/widget.h"
#include "player/controller/player_controller.h"
#include "player/input/touch_controls.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kStickSize = 24 * kGap;
constexpr float kStickMargin = 2 * kScreenMargin;
constexpr float kKnobSize = 11 * kGap;
// Ties the stick to the free room that hud.h promises at the foot of the screen: 32 gaps. Resizing
// the stick alone stops the build until `kStickSide` follows.
static_assert(kStickMargin + kStickSize + kPad == kStickSide);

SceneObject& BuildStick(const ui::Node& controls) {
  const auto base = controls.Swatch(kGlass.WithAlpha(0.4f), Image::kRound).Named("Stick").Size(kStickSize, kStickSize);
  base->SetBorder(2, kOnGlass.border);
  // Anchored to the bottom left corner and placed by its centre: margin plus half the size, on
  // both axes. The touch margin lets a thumb land a little outside the circle.
  base.GetRect().SetAnchors({}, {}).SetAnchoredPosition(Vec2(kStickMargin + kStickSize / 2)).SetTouchMargin(kScreenMargin);
  const auto knob = base.Swatch(kSurface.WithAlpha(0.92f), Image::kRound).Named("Knob").Size(kKnobSize, kKnobSize);
  knob->SetShadow(kCardShadow);
  knob.Icon("open_with", 4 * kGap, kBrand);
  base.Add<FixedJoystick>().SetHandleRange(0.7f);
  return base.Object();
}

}  // namespace

void BuildWalkingControls(HudParts& hud) {
  const ui::Node screen(hud.status->Object());
  const auto controls = screen.Group("Walking controls").Stretch();
  screen.Add<PlayerUIController>().playerUI = controls.Object();
  hud.stick = BuildStick(controls);

  // Straight above the stick, so that a thumb that pushes on past it breaks into a run.
  const Vec2 aboveStick(kStickMargin + (kStickSize - kHudButtonSize) / 2, kStickMargin + kStickSize + kGap);
  const auto run = controls.RoundButton("directions_run", kOnGlass, kHudButtonSize).Named("Run").Silent();
  run.Pin(anchor::kBottomLeft, aboveStick).Add<RunButton>();
  hud.run = run.Object();

  const auto jump = controls.RoundButton("upgrade", kOnGlass, kWideActionHeight).Named("Jump").Silent();
  jump.Dock(anchor::kBottomRight).Add<JumpButton>();
  hud.jump = jump.Object();
}

}  // namespace aisle
