/*
 * Small input and tuning helpers: sliders that write straight into the first-person controller's
 * speeds, and a UI element placed under a screen position.
 */
#include "player/extras/tuning_aids.h"

#include "platform/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/controller/first_person_controller.h"
#include "player/input/input_manager.h"

namespace aisle {

void MySetting::Start() {
  const auto bind = [this](Slider& slider, Ref<Text> label, const char* name, float FirstPersonController::*speed) {
    // Set without notifying, so the handler does not run for the starting value and the label
    // changes only once the slider moves.
    slider.SetValueWithoutNotify(FirstPersonController::Instance()->*speed);
    slider.onValueChanged.Add(this, [=](float value) {
      FirstPersonController::Instance()->*speed = value;
      label->SetText(Concat(name, value));
    });
  };
  bind(*m_MoveSlider, m_MoveLabel, "Fps.MoveSpeed", &FirstPersonController::MoveSpeed);
  bind(*m_RotationSlider, m_RotationLabel, "Fps.RotationSpeed", &FirstPersonController::RotationSpeed);
}

void PointerFollower::Follow(Vec2 screenPosition) {
  UiRect& rect = *Object().Get<UiRect>();
  UiRect& canvas = rect.GetCanvas()->GetRect();
  // Screen fraction less pivot, scaled to the canvas: three quarters across a canvas 800 wide with
  // pivot 0.5 gives 200.
  rect.SetAnchoredPosition(canvas.Size() * (screenPosition / Vec2(App().ScreenSize()) - canvas.Pivot()));
}

void SwipeInputStub::Awake() { m_InputManager = Object().ComponentAbove<InputManager>(); }

}  // namespace aisle
