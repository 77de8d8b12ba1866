#pragma once

#include "core/enums.h"
#include "platform/math.h"

/// The sizes that goods, boxes and furniture agree on: width, height and depth in metres.
/// Each such room has its origin in the middle of its floor, and its front towards -Z.
namespace aisle::measures {

/// The free room in one slot of a display. Every display of a type offers at least this.
inline Vec3 SlotRoom(DisplayType type) {
  const Vec3 rooms[] = {{0.50f, 0.30f, 0.56f}, {0.58f, 0.32f, 0.42f}, {0.54f, 0.28f, 0.56f}, {0.74f, 0.33f, 0.40f}};
  return rooms[static_cast<int>(type)];
}

/// The free room in one slot of a storage rack.
inline const Vec3 kRackSlotRoom{1.06f, 0.70f, 0.70f};

/// A closed box, from outside. The sizes are named in inches.
inline Vec3 BoxOutside(BoxSize size) {
  const Vec3 sizes[] = {{0.24f, 0.22f, 0.24f}, {0.51f, 0.20f, 0.27f}, {0.51f, 0.27f, 0.51f}, {0.51f, 0.51f, 0.51f},
                        {0.76f, 0.51f, 0.51f}, {0.38f, 0.34f, 0.38f}, {1.02f, 0.66f, 0.66f}};
  return sizes[static_cast<int>(size)];
}

inline constexpr float kCardboardThickness = 0.006f;

/// The free room in a box; its floor lies `kCardboardThickness` above the box's underside.
inline Vec3 BoxRoom(BoxSize size) { return BoxOutside(size) - 2 * kCardboardThickness; }

/// The edge of one cell of a checkout's belt.
inline constexpr float kBeltCell = 0.13f;

}  // namespace aisle::measures
