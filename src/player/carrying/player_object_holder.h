#pragma once

#include <optional>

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
  /// What the object in the hands gives way to: it is drawn in towards the eyes rather than show through it.
  LayerMask m_CloseInFrontLayer = LayerMask::Castable();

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
  /// Metres by which the hands are drawn in towards the eyes, because something stands close in front of them.
  float PulledIn() const { return m_PulledIn; }

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  bool FindPlacingMode();
  void MoveToCarryingPosition();
  void LeaveHands();
  void FollowSurface(Vec3 point, Vec3 normal);
  void SetTriggers(bool triggers);
  void Release();
  /// The line from the eyes to the middle of the held object at its carry pose, in the eyes' space.
  struct Carry {
    Vec3 along = kForward;
    float away = 0;    ///< 0 when nothing is held.
    float depth = 0;   ///< Half the object's length along the line.
    float radius = 0;  ///< Of the sphere swept along it.
  };
  Carry CarryLine() const;
  void MeasureCarriedObject();
  /// How far the object at its carry pose reaches into what stands in front of it, in metres; below 0 when clear.
  float Overreach() const;

  Ref<Camera> m_Camera;
  Ref<SceneObject> m_CurrentObject;
  Ref<IPlacingMode> m_CurrentPlacingMode;
  Ref<RigidBody> m_Rigidbody;
  Layer m_CurrentObjectsLayer = Layer::Default;
  Vec3 m_PositionOffset;
  Vec3 m_RotationOffset;
  bool m_PlacingMode = false;
  std::optional<Vec3> m_HandsAtRest;  ///< The anchor's own place, in its parent's space.
  Bounds m_CarriedBounds;             ///< The held object's colliders at its carry pose, in the anchor's space.
  float m_PulledIn = 0;
  Vec3 m_Direction = kForward;  ///< Along which the hands were last drawn in.
};

}  // namespace aisle
