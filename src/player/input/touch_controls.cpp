/*
 * Turns fingers on the screen into movement, jumping, running and look drags. The stick stores its
 * deflection when dragged and offers it to the hub every frame, so a still finger keeps the player
 * walking. The jump and run buttons go through the shared `EventManager` instead.
 */
#include "player/input/touch_controls.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/controller/first_person_controller.h"
#include "player/input/input_manager.h"

namespace aisle {

void Joystick::Awake() { m_InputManager = InputManager::FindTagged(); }

void Joystick::Start() {
  m_Background = Object().Get<UiRect>();
  m_Handle = Object().Child(0).Get<UiRect>();
  // With the pivot in the middle, the rectangle's screen position is its centre, which `OnDrag`
  // measures from.
  m_Background->SetPivot(anchor::kCentre);
  m_Handle->Pin(anchor::kCentre);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (!Live() || !m_Background) return;
  // The radius is in screen pixels, like the event. A background 200 wide at a scale of 2 has a
  // radius of 200, so a finger 100 pixels to the right gives 0.5.
  const Vec2 radius = m_Background->Size() * 0.5f * m_Background->GetCanvas()->ScaleFactor();
  const Vec2 input = (event.position - m_Background->ScreenPosition()) / radius;
  Deflect(glm::length(input) > 1 ? Normalized(input) : input);
}

void Joystick::Deflect(Vec2 input) {
  m_Input = input;
  // Canvas units here, so no scale factor: 0.5 on that background moves the handle by 50 at a
  // range of 1.
  if (m_Handle) m_Handle->SetAnchoredPosition(input * m_Background->Size() * 0.5f * m_HandleRange);
}

void Joystick::Update() {
  if (m_InputManager) m_InputManager->OfferMove(m_Input);
}

void Joystick::OnDisable() {
  // A stick disabled under a finger may get no release, and would otherwise come back still
  // deflected.
  m_Input = {};
  if (m_Handle) m_Handle->SetAnchoredPosition({});
}

void JumpButton::Awake() {
  Object().Get<Button>()->onClick.Add(this, [] { EventManager::Get().OnJump(); });
}

void RunButton::OnPointerEnter(const PointerEvent&) { EventManager::Get().Sprint = true; }
void RunButton::OnPointerLeave(const PointerEvent&) { EventManager::Get().Sprint = false; }
void RunButton::SetRunEvent() { EventManager::Get().Sprint = !EventManager::Get().Sprint; }

void MobileDrag::Start() { m_Image = Object().Get<Image>(); }

void MobileDrag::Update() { m_Image->SetEnabled(FirstPersonController::Instance()->CameraInteraction()); }

void MobileDrag::OnDrag(const PointerEvent& event) {
  // The exchange yields the previous position and stores the new one, so each drag measures only
  // its own step.
  Look = event.position - std::exchange(m_LastPosition, event.position);
}

}  // namespace aisle
