#pragma once

#include "core/singleton.h"

namespace aisle {

class CharacterController;
class InputActions;

/// Walks, runs, jumps and looks. Its object stands at the player's feet and carries the character controller.
class FirstPersonController : public Singleton<FirstPersonController> {
 public:
  // Set by the scene.
  float MoveSpeed = 4;
  float SprintSpeed = 6;
  float RotationSpeed = 1;  ///< Degrees a second for each unit of `InputActions::Look`.
  float SpeedChangeRate = 10;
  float JumpHeight = 1.2f;
  float m_Gravity = -15;
  float JumpTimeout = 0.1f;       ///< Seconds on the ground before the next jump.
  float GroundedOffset = -0.14f;  ///< How far the ground check's centre lies below the feet.
  float GroundedRadius = 0.5f;
  LayerMask GroundLayers;
  Ref<SceneObject> m_CameraTarget;  ///< Carries the camera; its local rotation is the pitch.
  float TopClamp = 90;
  float BottomClamp = -90;
  Ref<SceneObject> Adbg;  ///< With `baner_small`, hidden while the player works a register. Both may be absent.
  Ref<SceneObject> baner_small;

  Vec2 m_AdditionalRotation;  ///< Written by the aim assist; not applied.

  bool MovementInteraction() const { return m_MovementInteraction; }
  void SetMovementInteraction(bool allowed) { m_MovementInteraction = allowed; }
  bool CameraInteraction() const { return m_CameraInteraction; }
  void SetCameraInteraction(bool allowed) { m_CameraInteraction = allowed; }
  void SetControlForCheckoutPosition(bool value);
  void Jump();

  bool Grounded() const { return m_Grounded; }
  /// Degrees; positive looks down.
  float Pitch() const { return m_Pitch; }
  InputActions& Actions() const;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnFocus(bool focused) override;

  void OnControllerEnabled(bool enable, bool includeCamera);
  void ApplyGravity();
  void CheckGround();
  void Move();
  float EasedSpeed(Vec2 move) const;

  Ref<CharacterController> m_Controller;
  Ref<InputActions> m_InputActions;
  float m_Pitch = 0;
  float m_VerticalVelocity = -1;
  float m_JumpTimeoutDelta = 0;
  bool m_Grounded = true;
  bool m_MovementInteraction = true;
  bool m_CameraInteraction = true;
};

}  // namespace aisle
