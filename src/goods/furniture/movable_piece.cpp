/*
 * Starts a piece's move through the placer, shrinks a boxed piece away into its pool, and spawns
 * furniture from its catalogue entry. A move needs a placing mode on the piece, while Despawn and
 * ListenToMoves also work without one.
 */
#include "goods/furniture/movable_piece.h"

#include "core/catalogue/id_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

bool MovablePiece::Movable() const {
  if (!m_PlacingMode) Log::Error(Object().Name(), " doesn't have FurniturePlacingMode");
  return m_PlacingMode != nullptr;
}

bool MovablePiece::BeginMove() {
  if (!Movable()) return false;
  auto& placer = *FurniturePlacer::Instance();
  // Tags and mode go in before the start, because StartPlacingMode casts at once and reads both.
  placer.SetCurrentPlacingTag(m_PlacingMode->PlacingTag());
  placer.SetCurrentPlacingMode(m_PlacingMode);
  placer.StartPlacingMode();
  return true;
}

bool MovablePiece::IsBeingMoved() const {
  const auto* placer = FurniturePlacer::Find();
  return placer && m_PlacingMode && placer->MovedPlacingMode() == m_PlacingMode.Get();
}

void MovablePiece::ListenToMoves() const {
  if (m_PlacingMode) m_PlacingMode->SubscribeToMovingFurnitureInteraction();
}

void MovablePiece::Despawn() {
  // Solid again since its move ended, it would shove the player and the new box while it shrinks.
  const auto setSolid = [this](bool solid) {
    if (!m_PlacingMode) return;
    for (const auto& collider : m_PlacingMode->PhysicalColliders()) collider->SetEnabled(solid);
  };
  setSolid(false);
  // Ends tweens still running on the object, such as one that scales it, before the shrinking
  // starts.
  Tween::KillAll(Object());
  Tween::Scale(Object(), 0.f, FurniturePlacer::Instance()->ScalingDownAnimationTime()).Then([this, setSolid] {
    Pool::Despawn(Object());
    // The pool hands the same object out again, so its colliders must be on for its next use.
    setSolid(true);
  });
}

SceneObject* FurnitureGenerator::SpawnFurniture(int id, Vec3 position, Quat rotation, SceneObject* parent) {
  const FurnitureSO* furniture = IDManager::Instance()->FurnitureSO(id);
  return furniture ? Pool::Spawn(furniture->FurniturePrefab, position, rotation, parent) : nullptr;
}

SceneObject* FurnitureGenerator::SpawnFurniture(int id, Vec3 position) {
  // A piece's front is its -Z side.
  return SpawnFurniture(id, position, RotationFacingThePlayer() * Euler({0, 180, 0}), &Object());
}

Quat RotationFacingThePlayer() { return LookRotation(-PlayerInteraction::Instance()->Object().Forward()); }

}  // namespace aisle
