#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <span>
#include <vector>

#include "platform/math.h"

namespace aisle::recast {

/// An agent as the others see it, at the start of a frame.
struct Figure {
  const void* identity = nullptr;
  Vec2 position{};
  Vec2 velocity{};
  Vec2 wish{};  ///< The velocity that it would have alone.
  float radius = 0;
  bool standing = false;
};

/// Finds velocities that keep figures clear of each other.
class Avoidance {
 public:
  Avoidance();

  /// The nearest few that are close enough to matter, nearest first. Valid until the next call.
  std::span<const Figure> Neighbours(const Figure& self, std::span<const Figure> crowd);
  Vec2 Steer(const Figure& self, std::span<const Figure> neighbours);

 private:
  dtObstacleAvoidanceQuery m_Query;
  std::vector<Figure> m_Neighbours;
};

}  // namespace aisle::recast
