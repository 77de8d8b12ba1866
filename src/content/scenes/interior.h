#pragma once

#include "content/scenes/world.h"

namespace aisle {

class InteriorVisualManager;

/// The manager of the shop's walls, floor and ceiling, on the world's three materials, with the default decor's maps
/// to go back to.
InteriorVisualManager& BuildInterior(SceneObject& parent, const World& world);

}  // namespace aisle
