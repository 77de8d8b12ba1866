#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

/// Makes its object fall and collide, in the shape of the solid colliders on it and below it. With none, it stays
/// where it is. Setting the object's pose teleports it; deactivating the object brings it to rest.
class RigidBody : public Component {
 public:
  /// Kilograms.
  explicit RigidBody(float mass = 1) : m_Mass(mass) {}

  float Mass() const { return m_Mass; }
  RigidBody& SetMass(float mass);
  /// A kinematic body goes only where its object is put, and has no velocity.
  bool IsKinematic() const { return m_Kinematic; }
  RigidBody& SetKinematic(bool kinematic);
  /// Whether the object moves smoothly between physics steps, one step behind.
  bool Interpolated() const { return m_Interpolated; }
  RigidBody& SetInterpolated(bool interpolated);

  Vec3 Velocity() const { return m_Velocity; }
  void SetVelocity(Vec3 velocity);
  /// Degrees a second, about the world's axes.
  Vec3 AngularVelocity() const { return m_AngularVelocity; }
  void SetAngularVelocity(Vec3 velocity);
  /// Newton seconds, through the centre of mass.
  void AddImpulse(Vec3 impulse) { SetVelocity(m_Velocity + impulse / m_Mass); }
  /// At rest, and costing nothing until something disturbs it.
  bool IsSleeping() const { return m_Sleeping; }

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Changed(); }
  void Changed();

  float m_Mass;
  Vec3 m_Velocity;
  Vec3 m_AngularVelocity;
  bool m_Kinematic = false;
  bool m_Interpolated = true;
  bool m_Sleeping = false;
};

}  // namespace aisle
