#pragma once

#include "goods/furniture/moving_interaction.h"
#include "goods/furniture/piece_registry.h"

namespace aisle {

/// A decorative piece.
class Furniture : public MovablePiece {
 public:
  InteractactableType Type() const override { return InteractactableType::FURNITURE; }
  /// A piece that cannot be moved leaves the player free, and stays in the saved list.
  bool HoldingInteract() override { return Movable(); }

  /// Made from where it stands, when it has none.
  std::shared_ptr<FurnitureData> Data();
  /// Also puts the piece at the record's pose.
  void SetData(std::shared_ptr<FurnitureData> data);
  /// It has been set down: its record takes the new pose.
  void Place();

  void OnUnboxed() override;
  void Despawn() override;

 private:
  void OnDespawn() override { m_Data = nullptr; }

  std::shared_ptr<FurnitureData> m_Data;
};

/// The decorative pieces that stand in the store.
class FurnitureManager : public PieceRegistry<FurnitureManager, Furniture, FurnitureData> {
 public:
  // Set by the scene.
  Ref<SceneObject> TrashBin;  ///< Where the restockers take empty boxes.

  void AddFurniture(Furniture& piece) { Register(piece); }
  void RemoveFurniture(Furniture& piece) { Unregister(piece); }
  void LoadFurnitureDatas() { LoadPieces(SaveManager::Instance()->Progression->FurnitureDatas); }

 private:
  void Start() override { LoadFurnitureDatas(); }
};

/// The mode of moving a decorative piece.
class FurnitureInteraction : public MoveOnlyInteraction {
 public:
  FurnitureInteraction() : MoveOnlyInteraction(InteractactableType::FURNITURE) {}

 private:
  void OnPickedUp(MovablePiece& piece) override;
  void OnPlaced(MovablePiece& piece) override;
};

}  // namespace aisle
