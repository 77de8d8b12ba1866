#pragma once

// What stands on the pavements. Each is modelled about its own foot; `variety` picks one of many similar looks.

#include "content/art/building/scenery.h"

namespace aisle::art {

Scenery Tree(int variety);
Scenery Planter(int variety);
Scenery Bench();
Scenery Hydrant();
Scenery Bollard();
Scenery SignPost(Print print);
Scenery CafeTable(Color parasol);

Scenery LampPost();
/// From the post's foot to the middle of its lantern.
inline const Vec3 kLanternOffset{0, 3.95f, 0};
/// The lantern's panes, lit, about its middle.
Scenery LanternGlow();

/// On a wall at z = 0, about the axis of its fan.
Scenery AirConditioner();
/// They turn about Z.
Scenery FanBlades();
inline constexpr float kFanDepth = -0.37f;

}  // namespace aisle::art
