#pragma once

#include "goods/products/product.h"
#include "platform/physics.h"

namespace aisle {

/// A unit on a display slot stays out of the physics world, so that thousands of them cost nothing; it takes its
/// colliders back when it leaves the slot, for the hands, the basket and the belt.
inline void Shelve(Product& unit, bool shelved) {
  for (const Ref<Collider>& collider : unit.Object().ComponentsBelow<Collider>(Include::Inactive)) {
    collider->SetEnabled(!shelved);
  }
}

}  // namespace aisle
