#pragma once

#include "core/singleton.h"
#include "player/interaction/interactable.h"

namespace aisle {

class FurniturePlacingMode;

/// The component on the root of whatever the player moves by holding Use: a display, a rack, a counter, a decorative
/// piece, the computer's desk.
class MovablePiece : public Component, public IInteractable {
 public:
  // Set by the template.
  Ref<FurniturePlacingMode> m_PlacingMode;
  int m_ID = -1;  ///< Of its `FurnitureSO`.

  FurniturePlacingMode* PlacingMode() const { return m_PlacingMode; }
  int ID() const { return m_ID; }
  void SetID(int id) { m_ID = id; }

  bool ContinousInteraction() const override { return true; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::HOLD; }
  std::string HoldingInteractionHint() const override { return "_carryHold"; }

  /// It has just come out of a furniture box: go under your registry's object and join the registry.
  /// Its hold action follows at once.
  virtual void OnUnboxed() {}
  /// It is being boxed. An override leaves its registry, and calls this, which shrinks it away into its pool.
  virtual void Despawn();

  /// False, with an error line, when it has no placing mode: such a piece cannot be moved.
  bool Movable() const;
  /// Hands it to the placer; nothing when its move is already under way.
  /// False, with an error line, when it has no placing mode.
  bool BeginMove();
  bool IsBeingMoved() const;
  /// Makes its zone marker show while any piece is moved.
  void ListenToMoves() const;
};

/// Spawns furniture of any kind by its ID. An unknown ID is logged, and gives null.
class FurnitureGenerator : public Singleton<FurnitureGenerator> {
 public:
  SceneObject* SpawnFurniture(int id, Vec3 position, Quat rotation, SceneObject* parent);
  /// Under the generator, facing the player.
  SceneObject* SpawnFurniture(int id, Vec3 position);
};

/// Looks along the reverse of the player's forward direction.
Quat RotationFacingThePlayer();

}  // namespace aisle
