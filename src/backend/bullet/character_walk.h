#pragma once

#include "backend/bullet/collider_index.h"
#include "platform/physics/physics_world.h"

namespace aisle::bullet {

/// Where a move takes a character among the solid colliders.
CharacterMove WalkCharacter(const ColliderEntry& character, float stepHeight, Vec3 motion, const ColliderIndex& index);

}  // namespace aisle::bullet
