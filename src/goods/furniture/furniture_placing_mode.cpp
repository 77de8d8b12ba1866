/*
 * Decides whether a moved piece may stand where it is, and finds a free place close by. The placer
 * reports the surface after each step through SetPlacedOnCorrectSurface, and asks
 * AvailablePosition before it sets the piece down. Both rest on TouchesNothing, which queries
 * physics for the piece's box at its present position and drops the colliders that InTheWay lets
 * pass. FreePlaceNear runs the same query at trial positions and pushes the box out of what it
 * meets.
 */
#include "goods/furniture/furniture_placing_mode.h"

#include <ranges>

#include "core/layers.h"
#include "platform/physics/queries.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr int kMostPushes = 3;  // A corner takes two, a gap between neighbours one more.
// Serves both as the gap left after a push and as the tolerance for calling an axis level.
constexpr float kClearance = 0.004f;

// Half the extent of a turned box along a unit axis. With half sizes (1, 1, 0.5) and a yaw of 90
// degrees, the world X axis becomes the box's own Z, which gives 0.5.
float HalfWidthAlong(const Volume& volume, Vec3 axis) {
  return glm::dot(glm::abs(glm::inverse(volume.pose.rotation) * axis), volume.halfSize);
}

/// The shortest level shift that takes `room` clear of `other`.
Vec3 WayOut(const Volume& room, const Volume& other) {
  Vec3 best{};
  float shortest = std::numeric_limits<float>::max();
  for (const Quat rotation : {room.pose.rotation, other.pose.rotation}) {
    for (const Vec3 axis : {rotation * kRight, rotation * kForward}) {
      const float apart = glm::dot(room.pose.position - other.pose.position, axis);
      // How far the boxes overlap along this axis, plus the gap. Two boxes of half width 0.5 whose
      // centres are 0.9 apart give 0.5 + 0.5 - 0.9 + 0.004 = 0.104, and that shift leaves their
      // faces 0.004 apart.
      const float depth = HalfWidthAlong(room, axis) + HalfWidthAlong(other, axis) - std::abs(apart) + kClearance;
      // Tilted axes are skipped, because a push along one would lift the piece off its surface or
      // sink it.
      if (depth >= shortest || std::abs(axis.y) > kClearance) continue;
      shortest = depth;
      best = axis * std::copysign(depth, apart);
    }
  }
  return best;
}

}  // namespace

void FurniturePlacingMode::Awake() { m_PlacingCollider = Object().Get<BoxCollider>(); }

void FurniturePlacingMode::OnDespawn() {
  PlacingMode(false, nullptr);
  IPlacingMode::OnDespawn();
  m_MoveAnnouncements.Cancel();
  ShowInteractionZone(false);
}

void FurniturePlacingMode::PlacingMode(bool value, const MaterialPtr& hologramMaterial) {
  IPlacingMode::PlacingMode(value, hologramMaterial);
  SetEnabled(value);
  for (const auto& part : m_OnlyWhileStanding) part->SetEnabled(!value);
  // Off and on again, so that present overlaps are reported afresh. A standing piece needs no trigger.
  m_PlacingCollider->SetEnabled(false);
  m_PlacingCollider->SetEnabled(value);
}

// The spot.

bool FurniturePlacingMode::AvailablePosition() {
  // The overlap query comes last, so it runs only when the cheaper conditions hold.
  return IPlacingMode::AvailablePosition() && m_PlacedOnCorrectSurface && TouchesNothing();
}

void FurniturePlacingMode::SetPlacedOnCorrectSurface(bool correct) {
  m_PlacedOnCorrectSurface = correct;
  SetOverrideAvailability(correct && TouchesNothing());
}

void FurniturePlacingMode::OnTriggerEnter(Collider& other) {
  if (Placing() && InTheWay(other)) IPlacingMode::OnTriggerEnter(other);
}

// Sensors and slots take up no room. What stands on the piece counts as its own.
bool FurniturePlacingMode::InTheWay(const Collider& other) const {
  const SceneObject& object = other.Object();
  if (object.IsWithin(*m_Furniture) || std::ranges::count(m_ExcludeTag, object.Tag()) > 0) return false;
  // A solid collider blocks in every case that gets this far; a trigger does so only on the
  // character layer or under a PlacementObstacle.
  return !other.IsTrigger() || object.GetLayer() == layers::kCharacter || object.ComponentAbove<PlacementObstacle>();
}

std::vector<Ref<Collider>> FurniturePlacingMode::CollidersInTheWay(const Volume& room) const {
  auto found = Physics::Overlapping(room, LayerMask::All());
  std::erase_if(found, [this](const auto& collider) { return !InTheWay(*collider); });
  return found;
}

// A piece that is still growing out of its box is judged at its full size.
Volume FurniturePlacingMode::RoomAt(Vec3 position) const {
  const Quat rotation = m_Furniture->Rotation();
  const Vec3 centre = Object().LocalPosition() + m_PlacingCollider->Centre();
  // Built from local values and the root's rotation, so the piece's current scale plays no part. A
  // root at (2, 0, 3) yawed by 180 degrees with a centre of (0, 1, 0.5) puts the box at (2, 1,
  // 2.5).
  return Volume::Box(position + rotation * centre, m_PlacingCollider->Size(), rotation);
}

bool FurniturePlacingMode::TouchesNothing() const { return CollidersInTheWay(RoomAt(m_Furniture->Position())).empty(); }

Vec3 FurniturePlacingMode::FreePlaceNear(Vec3 position, float reach) const {
  Vec3 place = position;
  // Up to four looks with a push after each failed one, so three pushes can be confirmed as free.
  // With a reach of 0, any push ends the loop and the position comes back unchanged.
  for (int push = 0; push <= kMostPushes && glm::distance(place, position) <= reach; ++push) {
    const Volume room = RoomAt(place);
    const auto others = CollidersInTheWay(room);
    if (others.empty()) return place;
    // The shortest way out; of equal ones, the first.
    Vec3 shortest = WayOut(room, others.front()->WorldVolume());
    for (const auto& other : others) {
      const Vec3 way = WayOut(room, other->WorldVolume());
      if (glm::length(way) < glm::length(shortest)) shortest = way;
    }
    place += shortest;
  }
  return position;
}

// The zone marker.

void FurniturePlacingMode::ShowInteractionZone(bool show) {
  if (m_InteractionZoneCanvas) m_InteractionZoneCanvas->SetActive(show);
}

void FurniturePlacingMode::SubscribeToMovingFurnitureInteraction() {
  m_MoveAnnouncements.Cancel();
  if (auto* player = PlayerInteraction::Find()) {
    m_MoveAnnouncements = player->onStartedMovingFurniture.Add(this, &FurniturePlacingMode::ShowInteractionZone);
  }
}

void PlacementObstacle::OnEnable() {
  if (auto* player = PlayerInteraction::Find()) {
    player->onStartedMovingFurniture.Add(this, &PlacementObstacle::EnableObstacle)
        .While(ThisEnabling())
        .Until(player->onDisable);
  }
}

void PlacementObstacle::EnableObstacle(bool enable) {
  // The canvas may be absent, but a collider object must be set whenever m_UseCollider is true.
  if (m_ObctacleCanvas) m_ObctacleCanvas->SetActive(enable);
  if (m_UseCollider) m_ObctacleCollider->SetActive(enable);
}

}  // namespace aisle
