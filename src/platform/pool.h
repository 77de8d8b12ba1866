#pragma once

#include "platform/scene/template.h"

namespace aisle {

/// Hands out objects of a template and takes them back. An object that comes out again is enabled again, but neither
/// woken nor started again. Waiting objects end with their scene.
class Pool {
 public:
  /// At the local pose and scale that the template gives it. A null parent is the current scene.
  /// An empty template logs an error and gives null.
  static SceneObject* Spawn(const Template& from, SceneObject* parent = nullptr);
  /// At a pose in the world.
  static SceneObject* Spawn(const Template& from, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  /// The same, giving one component of the object: `Pool::Spawn<Box>(boxTemplate, parent)`.
  template <class T, class... Where>
  static T* Spawn(const Template& from, Where&&... where) {
    SceneObject* object = Spawn(from, std::forward<Where>(where)...);
    return object ? object->Get<T>() : nullptr;
  }

  /// Runs `OnDespawn`, deactivates the object and ends its routines, tweens and timed calls. Spawned objects that are
  /// still below it go back to their own pools. `Ref`s to it stay set: hold `ThisLife()` to notice.
  /// An object that came from no pool is deactivated and destroyed; one that is already waiting stays as it is.
  static void Despawn(SceneObject& object);
  static void Despawn(const Component& component) { Despawn(component.Object()); }
  static bool IsWaiting(const SceneObject& object);

 private:
  static SceneObject* Take(const Template& from, SceneObject* parent, const Pose* worldPose);
};

}  // namespace aisle
