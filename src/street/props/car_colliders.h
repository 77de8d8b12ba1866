#pragma once

#include "core/singleton.h"
#include "platform/scene/template.h"

namespace aisle {

/// Lends every car on the street a pooled collider, so that the player and the pedestrians bump into it.
class CarColliderManager : public Singleton<CarColliderManager> {
 public:
  // Set by the scene.
  Template m_CarColliderPrefab;

  /// A collider from the pool, as a child of the manager.
  SceneObject* SpawnCarCollider();
  /// Back to the pool at once.
  void DespawnCarCollider(SceneObject& collider);
};

/// On each car of the traffic: holds its collider while the car is out on the street.
class CarSpawnListener : public Component {
 public:
  SceneObject* Collider() const { return m_Collider.Get(); }

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  Ref<SceneObject> m_Collider;
};

/// Turns its object about its own Z axis.
class AirConFan : public Component {
 public:
  // Set by the scene.
  float speed = 360;  ///< Degrees a second.

 private:
  void FixedUpdate() override;
};

}  // namespace aisle
