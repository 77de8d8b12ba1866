#include "player/input/input_actions.h"

#include "platform/application.h"
#include "platform/input.h"
#include "player/input/input_manager.h"
#include "player/input/touch_swipe_input.h"

namespace aisle {

void InputActions::Start() {
  m_InputManager = Scenes::FindFirst<InputManager>();
  m_TouchSwipeInput = Scenes::FindFirst<TouchSwipeInput>();
}

void InputActions::FixedUpdate() {
  if (m_InputManager) Move = m_InputManager->moveInput;
}

// Taken every frame: sampled at the physics steps, some frames' movement would count twice and others' not at all.
void InputActions::LateUpdate() {
  const float frame = Time::Delta(Clock::Real);
  Look = frame > 0 ? (SwipeLook() + MouseLook()) * (kReferenceFrame / frame) : Vec2();
}

Vec2 InputActions::SwipeLook() const {
  if (!m_TouchSwipeInput) return {};
  const float scale = kReferenceHeight / static_cast<float>(App().ScreenSize().y);
  return Vec2(m_TouchSwipeInput->Horizontal(), -m_TouchSwipeInput->Vertical()) * scale;
}

Vec2 InputActions::MouseLook() const {
  // The frame of the press also holds the movement that led up to it, which would jerk the view.
  if (!Input::Held(Key::MouseRight) || Input::Pressed(Key::MouseRight)) return {};
  return Vec2(Input::SmoothAxis(Axis::MouseX), -Input::SmoothAxis(Axis::MouseY)) * m_MouseLookScale;
}

}  // namespace aisle
