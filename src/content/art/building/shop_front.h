#pragma once

#include "content/art/building/scenery.h"

namespace aisle::art {

/// The opening of a door that spans so much of a wall.
inline Rect Doorway(FloatRange span) { return {{span.min, 0}, {span.max, plan::kDoorHeight}}; }
/// The entrance and the windows in the front wall, in the order of X.
std::vector<Rect> ShopOpenings();

/// The outside of the whole building, in the world's space, with the delivery bay.
Scenery ShopFront();

}  // namespace aisle::art
