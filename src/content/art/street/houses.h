#pragma once

// The buildings of the street. Each has its front at z = 0, centred on x = 0.

#include "content/art/building/scenery.h"

namespace aisle::art {

/// The house at that position of `kNeighbours`, with its door in the middle.
Scenery NeighbourHouse(int index, float width);
/// The building that ends the street: the road runs under it, centred on `roadX`, into the dark.
Scenery ArchwayHouse(float width, float roadX, Color wall);
/// A far, hazy block of flats or offices.
Scenery Tower(int variety);

}  // namespace aisle::art
