#pragma once

#include "backend/bullet/collider_index.h"
#include "backend/bullet/simulation.h"

namespace aisle::bullet {

/// A live body: it keeps the scene object and its solid in step, in both directions.
struct BodyEntry {
  explicit BodyEntry(RigidBody& body) : component(body) {}

  /// Takes over what the game changed: shape, mass, pose or velocity.
  void ReadScene(Simulation& simulation);
  /// After a step. False when there is nothing new, since it slept through it.
  bool ReadSimulation();
  /// Puts the object the given fraction of the way through the last step.
  void Show(float fraction);

  RigidBody& component;
  std::vector<ColliderEntry*> colliders;
  std::unique_ptr<LooseSolid> solid;  ///< Null while it is kinematic, or has no solid collider.
  bool kinematic = false;
  bool stale = false;

 private:
  bool HasShape(const std::vector<Volume>& parts, Layer layer) const;

  std::vector<Volume> m_Parts;
  Layer m_Layer = Layer::Default;
  float m_Mass = 0;
  Pose m_Previous;
  Pose m_Current;
  Pose m_Shown;
  bool m_Moving = false;
};

}  // namespace aisle::bullet
