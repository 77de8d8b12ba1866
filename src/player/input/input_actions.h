#pragma once

#include "platform/scene.h"

namespace aisle {

class InputManager;
class TouchSwipeInput;

/// The two vectors that the controller reads. It goes on the player object before the controller, so that `Look` is
/// this frame's.
class InputActions : public Component {
 public:
  /// `Look` counts pixels of a screen this high in a frame this long, so that a swipe turns the view by the same angle
  /// on every screen and at every frame rate.
  static constexpr float kReferenceHeight = 720;
  static constexpr float kReferenceFrame = 1.f / 60;

  // Set by the scene.
  float m_MouseLookScale = 30;  ///< `Look` for each unit of the mouse's axes.

  Vec2 Look;  ///< A rate: right and down are positive.
  Vec2 Move;
  bool isCheckoutPosition = false;

 private:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  Vec2 SwipeLook() const;
  Vec2 MouseLook() const;

  Ref<InputManager> m_InputManager;
  Ref<TouchSwipeInput> m_TouchSwipeInput;
};

}  // namespace aisle
