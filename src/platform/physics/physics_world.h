#pragma once

#include "platform/physics.h"

namespace aisle {

struct CharacterMove {
  Vec3 travelled{};
  bool grounded = false;
  std::vector<CharacterHit> hits;
};

/// What a physics backend provides. It is told of live components only.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;

  virtual void Add(Collider& collider) = 0;
  /// Must not read the scene, which may be in the middle of the change.
  virtual void Changed(Collider& collider) = 0;
  virtual void Remove(Collider& collider) = 0;
  virtual void Add(RigidBody& body) = 0;
  virtual void Changed(RigidBody& body) = 0;
  virtual void Remove(RigidBody& body) = 0;

  /// The ray's direction is a unit vector; a radius of zero casts the ray itself.
  virtual std::optional<RayHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     Triggers triggers) = 0;
  virtual std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask layers, Triggers triggers) = 0;
  /// Works the move out, and changes nothing.
  virtual CharacterMove Walk(CharacterController& character, Vec3 motion) = 0;

 protected:
  static void Report(RigidBody& body, Vec3 velocity, Vec3 angularVelocity, bool sleeping) {
    body.m_Velocity = velocity;
    body.m_AngularVelocity = angularVelocity;
    body.m_Sleeping = sleeping;
  }
};

}  // namespace aisle
