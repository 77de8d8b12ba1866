#pragma once

#include "platform/scene.h"
#include "platform/ui/pointer.h"

namespace aisle {

class Image;
class InputManager;
class UiRect;

/// The move stick. Its own rectangle is the background, and its first child the handle.
class Joystick : public Component, public PointerHandler, public DragHandler {
 public:
  float Horizontal() const { return m_Input.x; }
  float Vertical() const { return m_Input.y; }
  /// How far the handle travels, as a share of the background's radius.
  float HandleRange() const { return m_HandleRange; }
  void SetHandleRange(float range) { m_HandleRange = std::abs(range); }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Deflect({}); }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Deflect(Vec2 input);

  Ref<InputManager> m_InputManager;
  Ref<UiRect> m_Background;
  Ref<UiRect> m_Handle;
  Vec2 m_Input;
  float m_HandleRange = 1;
};

class FixedJoystick : public Joystick {};

/// Makes the `Button` on its object jump.
class JumpButton : public Component {
  void Awake() override;
};

/// The player runs while a finger is on it.
class RunButton : public Component, public PointerHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerLeave(const PointerEvent&) override;
  /// Switches running on or off.
  void SetRunEvent();
};

/// A look surface: its image shows while the player can look around, and it measures the drags on it.
class MobileDrag : public Component, public PointerHandler, public DragHandler {
 public:
  Vec2 Look;  ///< The last drag's movement.

  void OnPointerDown(const PointerEvent& event) override { m_LastPosition = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Look = {}; }

 private:
  void Start() override;
  void Update() override;

  Ref<Image> m_Image;
  Vec2 m_LastPosition;
};

}  // namespace aisle
