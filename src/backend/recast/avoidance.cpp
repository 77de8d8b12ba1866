/*
 * Turns the velocity that a figure wants into one that avoids those around it. Neighbours() picks
 * who matters, and Steer() gives them as moving circles to Detour's velocity sampler, then adds a
 * push away from the ones it overlaps. Both use the members as scratch space, so one object serves
 * figures in turn, not at once.
 */
#include "backend/recast/avoidance.h"

#include "backend/recast/footprint.h"

namespace aisle::recast {
namespace {

constexpr float kNoticeDistance = 2;
constexpr size_t kMostNeighbours = 5;
/// Metres a second, for each metre by which two figures overlap.
constexpr float kElbowing = 4;

constexpr dtObstacleAvoidanceParams kSampling{
    .velBias = 0.5f,
    .weightDesVel = 2,
    .weightCurVel = 0.75f,
    .weightSide = 0.75f,
    .weightToi = 2.5f,
    .horizTime = 2,
    .adaptiveDivs = 7,
    .adaptiveRings = 2,
    .adaptiveDepth = 2,
};

}  // namespace

Avoidance::Avoidance() { m_Query.init(kMostNeighbours, 1); }

std::span<const Figure> Avoidance::Neighbours(const Figure& self, std::span<const Figure> crowd) {
  const auto squaredDistance = [&](const Figure& other) {
    const Vec2 offset = other.position - self.position;
    return glm::dot(offset, offset);
  };
  m_Neighbours.clear();
  for (const Figure& other : crowd) {
    if (squaredDistance(other) > kNoticeDistance * kNoticeDistance || other.identity == self.identity) continue;
    // A figure without a wish has nobody behind it, as the product is then zero.
    const bool behind = glm::dot(other.position - self.position, self.wish) < 0;
    const float touching = self.radius + other.radius;
    // Figures behind are left out unless the two overlap; then the push in Steer() needs them.
    if (!behind || squaredDistance(other) < touching * touching) m_Neighbours.push_back(other);
  }
  std::ranges::sort(m_Neighbours, {}, squaredDistance);
  return std::span(m_Neighbours).first(std::min(m_Neighbours.size(), kMostNeighbours));
}

Vec2 Avoidance::Steer(const Figure& self, std::span<const Figure> neighbours) {
  const float speed = glm::length(self.wish);
  if (neighbours.empty() || speed == 0) return self.wish;
  m_Query.reset();
  Vec2 apart;
  for (const Figure& other : neighbours) {
    const Vec3 motion[] = {OnMesh(other.position), OnMesh(other.velocity), OnMesh(other.wish)};
    m_Query.addCircle(&motion[0].x, other.radius, &motion[1].x, &motion[2].x);
    const Vec2 away = self.position - other.position;
    // With radii of 0.3 and centres 0.5 apart the overlap is 0.1, which adds 0.4 m/s. The push
    // comes on top of the sampled velocity, so the sum may exceed speed.
    apart += Normalized(away) * std::max(0.f, self.radius + other.radius - glm::length(away)) * kElbowing;
  }
  const Vec3 motion[] = {OnMesh(self.position), OnMesh(self.velocity), OnMesh(self.wish)};
  Vec3 chosen;
  m_Query.sampleVelocityAdaptive(&motion[0].x, self.radius, speed, &motion[1].x, &motion[2].x, &chosen.x, &kSampling);
  return Flat(chosen) + apart;
}

}  // namespace aisle::recast
