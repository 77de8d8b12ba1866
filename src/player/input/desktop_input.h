#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace aisle {

class InputManager;

/// Writes the movement keys and four action keys into the hub on its parent.
class KeyboardInput : public Component {
 public:
  // Set by the scene.
  Key jump = Key::None;
  Key crouch = Key::None;
  Key reload = Key::None;
  Key interact = Key::None;

  Vec2 moveInput;

 private:
  void Awake() override;
  void Update() override;

  Ref<InputManager> m_InputManager;
};

/// Locks the cursor, and writes the mouse's movement and three action keys into the hub on its parent.
class MouseCameraInput : public Component {
 public:
  // Set by the scene.
  Key fire = Key::None;
  Key ADS = Key::None;
  Key inventory = Key::None;

  bool cursorLocked = false;

  void ToggleLockCursor();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<InputManager> m_InputManager;
};

/// Turns what the player sets down, a step for each notch of the mouse wheel; up turns it clockwise. A wheel over the
/// UI scrolls the UI instead.
class WheelTurning : public Component {
  void Update() override;
};

/// One more key for the scene to bind.
class KeyBinding : public Component {
 public:
  explicit KeyBinding(Key key) : m_Key(key) {}

  Event<> onDown;
  Event<> onUp;

 private:
  void Update() override;

  Key m_Key;
};

}  // namespace aisle
