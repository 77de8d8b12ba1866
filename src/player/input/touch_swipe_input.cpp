/*
 * Lets one finger on the right half of the screen turn the camera. Each frame the tracked finger's
 * movement is added to a balance, and a share of the balance is paid out to the hub, which smooths
 * the swipe without losing any of it.
 */
#include "player/input/touch_swipe_input.h"

#include "platform/application.h"
#include "platform/ui/pointer.h"
#include "player/input/input_manager.h"

namespace aisle {
namespace {

/// On the right half, and not on a button: one thumb may hold Use or Run while another looks around.
bool OnLookSide(const Touch& touch) {
  const int middle = App().ScreenSize().x / 2;
  return touch.position.x >= static_cast<float>(middle) && !Pointers::HeldByUi(touch.fingerId);
}

bool BelowTopBar(const Touch& touch) {
  // Heights count from the bottom of the screen, so the margin is taken off the top.
  return touch.position.y <= static_cast<float>(App().ScreenSize().y - TouchSwipeInput::kTopMargin);
}

}  // namespace

void TouchSwipeInput::Start() {
  m_InputManager = Object().ComponentAbove<InputManager>();
  cameraControlAreaTouchId = kNoTouch;
  Input::SetMultiTouch(true);
}

void TouchSwipeInput::Update() {
  m_Owed += TrackTouches();
  // With 40 pixels owed and a share of 0.25, this frame turns by 10 and leaves 30. The clamp keeps
  // a long frame from paying out more than is owed.
  const Vec2 step = m_Owed * Clamp01(Time::Delta(Clock::Real) * kEaseRate);
  m_Owed -= step;
  // Swapped because the hub keeps the vertical part in x.
  m_Input = {step.y, step.x};
  if (m_InputManager) m_InputManager->cameraInput = m_Input;
}

Vec2 TouchSwipeInput::TrackTouches() {
  Vec2 delta;
  for (const Touch& touch : Input::Touches()) {
    const bool tracked = touch.fingerId == cameraControlAreaTouchId;
    if (touch.phase == TouchPhase::Began) {
      // The first suitable finger keeps control until it lifts; others that land meanwhile are not
      // taken up later, since only a new touch is considered.
      const bool free = cameraControlAreaTouchId == kNoTouch;
      if (free && OnLookSide(touch) && BelowTopBar(touch)) cameraControlAreaTouchId = touch.fingerId;
    } else if (touch.phase == TouchPhase::Stationary) {
      if (OnLookSide(touch)) delta = {};
    } else if (tracked) {
      // A canceled touch adds no movement, but the finger is still given up below so that the next
      // one can take over.
      if (touch.phase != TouchPhase::Canceled) delta = touch.delta;
      if (touch.Over()) cameraControlAreaTouchId = kNoTouch;
    }
  }
  return delta;
}

}  // namespace aisle
