#pragma once

// The inside of the building. Everything is in the world's space.

#include "content/art/building/scenery.h"

namespace aisle::art {

/// The floor, ceiling and outer walls of the largest shop. Inner walls hide what has not been bought.
Scenery ShopHall();
Scenery StorageHall();

/// The wall that closes off the section at that position, and the boards in its window.
Scenery ShopPartition(int section);
Scenery StoragePartition(int section);

/// What hangs from the ceiling of the shop's section at that position.
Scenery HangingSigns(int section);

/// The points of the ceiling that carry the light fittings of a part of the floor.
std::vector<Vec3> FittingPlaces(Rect floor);

}  // namespace aisle::art
