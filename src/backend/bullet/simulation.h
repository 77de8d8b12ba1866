#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layer.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace aisle::bullet {

/// Falling and colliding. It knows nothing of the scene, and outlives its solids.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  /// Costs nothing while every body sleeps.
  void Step(float seconds);

 private:
  friend class Solid;
  struct Engine;

  std::unique_ptr<Engine> m_Engine;
};

/// Something that takes up room in a simulation for as long as it exists. Its going wakes the bodies next to it.
class Solid {
 public:
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;

 protected:
  explicit Solid(Simulation& simulation);
  ~Solid();

  btCollisionShape& AddShape(const Volume& volume);
  void Enter(std::unique_ptr<btCollisionObject> object, Layer layer);
  void Teleport(const Pose& pose);

  std::vector<std::unique_ptr<btCollisionShape>> m_Shapes;
  std::unique_ptr<btCollisionObject> m_Object;

 private:
  void WakeNeighbours();

  Simulation::Engine& m_Engine;
};

/// Bodies bounce off it, and cannot move it.
class FixedSolid : public Solid {
 public:
  FixedSolid(Simulation& simulation, const Volume& volume, Layer layer);

  using Solid::Teleport;
};

/// A body. Its poses are those of the frame in which its parts are given.
class LooseSolid : public Solid {
 public:
  LooseSolid(Simulation& simulation, std::span<const Volume> parts, float mass, const Pose& pose, Layer layer);

  Pose CurrentPose() const;
  void SetPose(const Pose& pose);
  Vec3 Velocity() const;
  /// Degrees a second.
  Vec3 AngularVelocity() const;
  /// Wakes it.
  void SetVelocities(Vec3 velocity, Vec3 angularVelocity);
  bool Sleeping() const;

 private:
  btCollisionShape& AddCompound(std::span<const Volume> parts);
  btRigidBody& Body() const;

  Pose m_MassFrame;
};

}  // namespace aisle::bullet
