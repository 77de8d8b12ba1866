#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace aisle {

class InputManager;

/// Turns a swipe that begins on the free part of the screen's right half into an eased look delta, in pixels.
class TouchSwipeInput : public Component {
 public:
  static constexpr int kNoTouch = -1;
  static constexpr int kTopMargin = 100;  ///< Pixels, kept for the bar along the top.
  static constexpr float kEaseRate = 25;

  float Horizontal() const { return m_Input.y; }
  float Vertical() const { return m_Input.x; }
  void PointerType(bool touchScreen) { touch_screen = touchScreen; }

  int cameraControlAreaTouchId = kNoTouch;
  bool touch_screen = false;

 private:
  void Start() override;
  void Update() override;

  /// How far the camera touch moved in this frame.
  Vec2 TrackTouches();

  Ref<InputManager> m_InputManager;
  Vec2 m_Owed;  ///< Movement that the easing has not passed on yet. None is lost, however uneven the frames.
  Vec2 m_Input;
};

}  // namespace aisle
