#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/physics.h"

namespace aisle::bullet {

struct BodyEntry;

/// A live collider, as it was when the scene was last read.
struct ColliderEntry {
  bool Passes(LayerMask layers, Triggers triggers) const {
    return layers.Has(layer) && (!trigger || triggers == Triggers::Hit);
  }
  /// Not scaled away to nothing.
  bool Present() const { return leaf != nullptr; }

  Collider* collider = nullptr;
  Volume volume;
  Layer layer = Layer::Default;
  bool trigger = false;
  BodyEntry* body = nullptr;
  bool loose = false;  ///< Solid, and moved by the simulation.

  bool stale = false;
  btDbvtNode* leaf = nullptr;
};

/// Finds colliders by place.
class ColliderIndex {
 public:
  /// After its volume changed.
  void Place(ColliderEntry& entry);
  void Remove(ColliderEntry& entry);

  std::vector<ColliderEntry*> Within(const Bounds& bounds) const;
  /// Those that a sphere may meet on its way; its radius may be zero.
  std::vector<ColliderEntry*> Along(const Ray& ray, float radius, float length) const;

 private:
  btDbvt m_Tree;
};

}  // namespace aisle::bullet
