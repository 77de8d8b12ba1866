#pragma once

// Aids for trying out the controls. The store uses none.

#include "platform/scene.h"

namespace aisle {

class InputManager;
class Slider;
class Text;

/// Two sliders for the controller's walking and turning speeds.
class MySetting : public Component {
 public:
  // Set by the scene.
  Ref<Slider> m_MoveSlider;
  Ref<Slider> m_RotationSlider;
  Ref<Text> m_MoveLabel;
  Ref<Text> m_RotationLabel;

 private:
  void Start() override;
};

/// Puts its rectangle under a point of the screen.
class PointerFollower : public Component {
 public:
  void Follow(Vec2 screenPosition);
};

/// Stands in for the swipe where there is no touch screen.
class SwipeInputStub : public Component {
  void Awake() override;

  Ref<InputManager> m_InputManager;
};

/// Stands in for `InputActions` on a body that takes no input.
class EmptyInputActions : public Component {};

}  // namespace aisle
