#pragma once

#include "core/singleton.h"
#include "platform/rendering/material.h"

namespace aisle {

class Camera;
class IPlacingMode;
class RigidBody;

/// The player's hands: carries one object, previews where it would be set down, and lets it go.
class PlayerObjectHolder : public Singleton<PlayerObjectHolder> {
 public:
  // Set by the scene.
  Ref<SceneObject> m_ObjectHolder;        ///< The carry anchor in front of the camera.
  float m_MaxDistance = 3;                ///< Of the placing ray.
  float m_MaxVerticleAngleAllowed = 30;   ///< The steepest surface that the object aligns to.
  float m_AngleSnapValue = 15;            ///< Degrees of yaw.
  float m_MovingObjectSmoothness = 0.4f;  ///< The share of the way to the aimed point that one frame covers.
  MaterialPtr m_HologramMaterial;
  LayerMask m_PlacingLayer = LayerMask::Castable();

  /// The offsets give its pose relative to the anchor; the rotation is in Euler degrees.
  void HoldObject(SceneObject& item, Vec3 positionOffset, Vec3 rotationOffset);
  void StartPlacingMode();
  void CancelPlacingMode();
  void Rotate(bool clockwise);

  /// False, changing nothing, when the spot is not free.
  bool DropObject();
  /// False, with a warning to the player, when the object is inside something.
  bool ThrowObject();
  /// Gives the object its layer back; the caller removes it.
  void ThrowObjectToBin();
  /// Gives the object its layer and solid colliders back; the rack slot then takes it.
  void PlaceBoxToRack();

  /// The last object taken, also after it was let go.
  SceneObject* CurrentObject() const { return m_CurrentObject; }
  bool PlacingMode() const { return m_PlacingMode; }

 private:
  void Awake() override;
  void Update() override;

  bool FindPlacingMode();
  void MoveToCarryingPosition();
  void LeaveHands();
  void FollowSurface(Vec3 point, Vec3 normal);
  void SetTriggers(bool triggers);
  void Release();

  Ref<Camera> m_Camera;
  Ref<SceneObject> m_CurrentObject;
  Ref<IPlacingMode> m_CurrentPlacingMode;
  Ref<RigidBody> m_Rigidbody;
  Layer m_CurrentObjectsLayer = Layer::Default;
  Vec3 m_PositionOffset;
  Vec3 m_RotationOffset;
  bool m_PlacingMode = false;
};

}  // namespace aisle
