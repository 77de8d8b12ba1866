#pragma once

// Other ways to move and look, for a scene that wants them. The store uses none.

#include "platform/scene.h"

namespace aisle {

class CharacterController;
class InputManager;

class AimAssistTarget : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> target;
};

/// Looks ahead for an `AimAssistTarget`, and tells the controller how to turn towards it.
class AimAssist : public Component {
 public:
  // Set by the scene.
  float radius = 0.5f;
  float strength = 1;

 private:
  void FixedUpdate() override;
  void Update() override;

  Ref<SceneObject> m_Target;
};

/// A look of its own: pitches a camera target and yaws the object tagged "Player".
class CameraLook : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_CameraTarget;
  Ref<SceneObject> m_ReferencePoint;  ///< Where the camera target is kept.
  float m_Sensitivity = 1;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<SceneObject> m_Player;
  Ref<InputManager> m_InputManager;
  float m_Pitch = 0;
};

/// Eases the main camera's field of view towards `targetFOV`.
class FieldOfView : public Component {
 public:
  float targetFOV = 0;

 private:
  void Start() override;
  void Update() override;
};

/// Eases a point towards the eyes of a character whose position is at its middle.
class SetCameraReferencePosition : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_ReferencePoint;
  Ref<CharacterController> m_Character;

 private:
  void Update() override;
};

/// Moves and turns its object straight from the hub, through walls.
class MyPlayer : public Component {
 public:
  // Set by the scene.
  float speed = 5;
  float mouseSensitivity = 2;
  Ref<SceneObject> m_CameraTarget;

 private:
  void Start() override;
  void Update() override;

  Ref<InputManager> m_InputManager;
  float m_Pitch = 0;
};

}  // namespace aisle
