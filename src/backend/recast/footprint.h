#pragma once

#include "platform/physics/collider.h"

namespace aisle::recast {

/// Points on the ground are (x, z).
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
inline Rect Flat(const Bounds& bounds) { return {Flat(bounds.min), Flat(bounds.max)}; }
/// The mesh lies at height zero; the real height of the ground is looked up apart from it.
inline Vec3 OnMesh(Vec2 point) { return {point.x, 0, point.y}; }

/// The turned rectangle that a volume covers, seen from above.
struct Footprint {
  static Footprint Of(const Volume& volume);

  bool operator==(const Footprint&) const = default;
  bool Empty() const { return halfSize == Vec2(); }
  Footprint Grown(float margin) const { return {centre, right, halfSize + margin}; }
  Rect Extent() const;
  bool Contains(Vec2 point) const {
    const Vec2 local = glm::abs(ToLocal(point));
    return local.x <= halfSize.x && local.y <= halfSize.y;
  }
  bool IsCrossedBy(Vec2 from, Vec2 to) const;
  Vec2 ToLocal(Vec2 point) const {
    const Vec2 offset = point - centre;
    return {glm::dot(offset, right), offset.y * right.x - offset.x * right.y};
  }

  Vec2 centre{};
  Vec2 right{1, 0};
  Vec2 halfSize{};
};

}  // namespace aisle::recast
