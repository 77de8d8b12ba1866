#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layer.h"

namespace aisle {

enum class Triggers { Hit, Ignore };

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;

  /// The collider's own object.
  SceneObject& Object() const { return collider->Object(); }
};

/// Questions to the physical world. They see every change made before them, also in the same frame.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;

  /// The nearest hit. A collider that the ray starts in is not hit, and a ray without a direction hits nothing.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::Castable(),
                                       Triggers triggers = Triggers::Hit);
  /// The same for a moving sphere; the hit's distance is how far its centre went.
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                          LayerMask layers = LayerMask::Castable(), Triggers triggers = Triggers::Hit);
  static std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask layers = LayerMask::Castable(),
                                                Triggers triggers = Triggers::Hit);
  static bool AnyInSphere(Vec3 centre, float radius, LayerMask layers = LayerMask::Castable(),
                          Triggers triggers = Triggers::Hit);

  /// All layers meet until told otherwise. Layers that do not meet neither collide nor set off each other's triggers.
  /// Set this before the colliders concerned are enabled.
  static void SetLayersMeet(Layer layer, LayerMask others, bool meet);
  static LayerMask LayersMeeting(Layer layer);
};

}  // namespace aisle
