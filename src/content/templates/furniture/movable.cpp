/*
 * Makes a modelled root movable: it gets a switched-off trigger carrying the placing mode, solid
 * boxes on a child body, and an obstacle and a shadow on the root. The mode is built first because
 * the later steps fill its lists, and the same renderers serve both the mode and the outline.
 */
#include "content/templates/furniture/movable.h"

#include "content/art/furniture/floor_marks.h"
#include "core/layers.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/furniture/movable_piece.h"
#include "platform/navigation.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

/// The trigger ends this far above the floor, which is therefore never in its way.
constexpr float kTriggerLift = 0.05f;
constexpr Vec3 kOffTheSurface{0, -0.4f, 0};

FurniturePlacingMode& AddPlacingMode(SceneObject& root, const Movable& movable) {
  Bounds room = movable.room;
  // Only the bottom rises, so a room from 0 to 0.75 gives a trigger from 0.05 to 0.75, 0.70 high.
  // The room must be taller than the lift.
  room.min.y += kTriggerLift;
  SceneObject& trigger = root.AddChild("Placing trigger").SetLayer(layers::kPlacingTrigger);
  trigger.Add<BoxCollider>(room.Size(), room.Centre()).SetTrigger(true).SetEnabled(false);

  auto& mode = trigger.Add<FurniturePlacingMode>();
  mode.SetEnabled(false);
  mode.m_Furniture = root;
  mode.m_Renderers = movable.renderers;
  mode.m_PositionOffset = kOffTheSurface;
  mode.m_ExcludeTag = {tags::kFloor, tags::kStorageFloor};
  mode.m_PlacingTag = {tags::kFloor};
  if (movable.standsIn == StandsIn::ShopOrStorage) mode.m_PlacingTag.emplace_back(tags::kStorageFloor);
  // A zone without width in X gets no mark.
  if (movable.zone.Size().x > 0) mode.m_InteractionZoneCanvas = art::BuildZoneMark(root, movable.zone);
  return mode;
}

ContactShadow& AddShadow(SceneObject& root, const Movable& movable) {
  const Vec3 size = movable.room.Size();
  auto& shadow = root.Add<ContactShadow>(movable.shadow, Vec2(size.x, size.z));
  // Dropping Y puts the shadow on the floor: a centre of (0, 0.4, -0.2) becomes (0, 0, -0.2).
  shadow.m_Centre = movable.room.Centre() * Vec3(1, 0, 1);
  return shadow;
}

}  // namespace

Highlightable& MakeMovable(MovablePiece& piece, const Movable& movable) {
  SceneObject& root = piece.Object();
  FurniturePlacingMode& mode = AddPlacingMode(root, movable);
  piece.m_PlacingMode = mode;

  SceneObject& body = root.AddChild("Body").SetLayer(layers::kFurniture);
  for (const Bounds& solid : movable.solids.empty() ? std::vector{movable.room} : movable.solids) {
    mode.m_PhysicalColliders.emplace_back(body.Add<BoxCollider>(solid.Size(), solid.Centre()));
  }

  mode.m_OnlyWhileStanding.emplace_back(root.Add<NavObstacle>(movable.room.Size(), movable.room.Centre()));
  mode.m_OnlyWhileStanding.emplace_back(AddShadow(root, movable));
  for (const auto& occluder : root.ComponentsBelow<Occluder>()) mode.m_OnlyWhileStanding.emplace_back(occluder);

  // An outline already on the root is reused, but its renderer list is replaced.
  auto& outline = root.GetOrAdd<Highlightable>();
  outline.m_RenderersToHighlight = movable.renderers;
  return outline;
}

}  // namespace aisle
