/*
 * Measures positions and paths on the ground plane, ignoring height.
 */
#pragma once

#include <span>

#include "platform/math.h"

namespace aisle::playtest {

inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(b - a)); }
// Yaw is 0 towards +z and 90 towards +x, so x comes first in atan2.
inline float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

inline float PathLength(std::span<const Vec3> corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += FlatDistance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace aisle::playtest
