#pragma once

#include "platform/math.h"

namespace aisle::art {

/// A point as seen from the axis nearest to `normal`: x runs to the viewer's right, y downwards.
inline Vec2 SideView(Vec3 point, Vec3 normal) {
  const Vec3 lean = glm::abs(normal);
  if (lean.y > lean.x && lean.y > lean.z) return {point.x, normal.y > 0 ? -point.z : point.z};
  if (lean.x > lean.z) return {normal.x > 0 ? point.z : -point.z, -point.y};
  return {normal.z > 0 ? -point.x : point.x, -point.y};
}

}  // namespace aisle::art
