#pragma once

// The parts of the building that move, or come and go. Each is modelled about its own origin.

#include "content/art/building/scenery.h"

namespace aisle::art {

/// A ceiling light, hanging below its origin.
Scenery LightFitting(bool lit);

/// On a wall at z = 0.
Scenery SwitchPlate();
Scenery SwitchRocker();

/// One board of the open/closed sign, printed on both sides.
Scenery SignBoard(Print print);
/// The cord that the boards hang from.
Scenery SignCord();
inline const Vec3 kSignBoardSize{0.76f, 0.39f, 0.02f};

/// These three run along +X from their hinge or closing edge.
Scenery StorageDoorLeaf(float width);
Scenery GateLeaf(float width);
Scenery SlidingDoorLeaf(float width, bool toTheLeft);
/// For both sides of a storage door's leaf.
Scenery LockedNotice(float leafWidth);

/// An open skip.
Scenery Skip();
inline const Vec3 kSkipSize{1.4f, 1.1f, 0.9f};

}  // namespace aisle::art
