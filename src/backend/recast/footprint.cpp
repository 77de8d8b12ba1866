/*
 * Flattens a volume to the turned rectangle that it covers on the ground, and finds that
 * rectangle's extent and whether a line crosses it.
 */
#include "backend/recast/footprint.h"

namespace aisle::recast {

Footprint Footprint::Of(const Volume& volume) {
  const Vec2 heading = Normalized(Flat(volume.pose.rotation * kRight));
  Footprint footprint{Flat(volume.pose.position), heading == Vec2() ? Vec2(1, 0) : heading, {}};
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 halfEdge;
    halfEdge[axis] = volume.halfSize[axis];
    // Adds up the shadows of all three half edges, so a tilted box counts its height too: a cube
    // of half size 1, tilted by 45 degrees, reaches 1.41 along the tilt.
    footprint.halfSize += glm::abs(footprint.ToLocal(footprint.centre + Flat(volume.pose.rotation * halfEdge)));
  }
  return footprint;
}

Rect Footprint::Extent() const {
  const Vec2 along = glm::abs(right);
  const Vec2 reach = along * halfSize.x + Vec2(along.y, along.x) * halfSize.y;
  return {centre - reach, centre + reach};
}

bool Footprint::IsCrossedBy(Vec2 from, Vec2 to) const {
  // No axis of either may separate them.
  const Vec2 middle = ToLocal((from + to) * 0.5f);
  const Vec2 half = ToLocal(to) - middle;
  const Vec2 reach = glm::abs(half);
  // The first two tests use the rectangle's axes, the last one the segment's normal. Touching
  // counts as crossing.
  return std::abs(middle.x) <= halfSize.x + reach.x && std::abs(middle.y) <= halfSize.y + reach.y &&
         std::abs(middle.x * half.y - middle.y * half.x) <= halfSize.x * reach.y + halfSize.y * reach.x;
}

}  // namespace aisle::recast
