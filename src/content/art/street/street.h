#pragma once

// The street, in the world's space, in parts that are seen or hidden together.

#include "content/art/building/scenery.h"

namespace aisle::art {

/// Pavements, kerbs, the road with its markings, and the skyline.
Scenery StreetGround();
/// The houses and street furniture west of the store, with the alley; those east of it; and those across the road.
Scenery WestEnd();
Scenery EastEnd();
Scenery FarSide();
/// What stands on the store's own pavement.
Scenery NearSide();

/// The hinge of the gate near the alley's end, and the axis of the air conditioner's fan on its wall.
inline const plan::Spot kAlleyGate{{-11, 0, 8}, 0};
inline constexpr float kAlleyGateWidth = 1.2f;
inline const plan::Spot kAirConditioner{{plan::kAlley.min.x, 2.9f, 1.6f}, -90};

}  // namespace aisle::art
