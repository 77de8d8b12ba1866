#pragma once

#include "core/save/element_records.h"
#include "goods/furniture/movable_piece.h"

namespace aisle {

class DisplaySlot;

/// A shelf, fridge, freezer or crate on the shop floor: a movable piece with a fixed set of display slots, which take
/// the products of its display type.
class Display : public MovablePiece {
 public:
  // Set by the template.
  aisle::DisplayType m_Type = aisle::DisplayType::SHELF;

  aisle::DisplayType DisplayType() const { return m_Type; }
  /// Built from the slots and the present pose when it has none.
  std::shared_ptr<DisplayData> Data();
  /// Stores a record and applies it: pose, then each slot's entry by index.
  void SetData(std::shared_ptr<DisplayData> data);
  const std::vector<Ref<DisplaySlot>>& DisplaySlots() const { return m_DisplaySlots; }
  /// Never the last of two or more slots; null when there are none.
  DisplaySlot* RandomSlot() const;
  void EnablePriceTagColliders(bool enable);
  void EnableLabelColliders(bool enable);

  void StartPlacingMode();
  void Place();
  void Despawn() override;
  void BoxUp() {}
  void RemoveFromDisplayManagerWhileCarrying();
  void AddBackToDisplayManagerAfterPlaced();
  /// Its slots kept for the product that hold no units, in slot order.
  std::vector<DisplaySlot*> LabeledEmptySlots(int productID) const;

  InteractactableType Type() const override { return InteractactableType::DISPLAY; }
  bool HoldingInteract() override;
  void OnUnboxed() override;

 private:
  void OnDespawn() override;

  void Initialize();
  void FindSlots();

  std::shared_ptr<DisplayData> m_DisplayData;
  std::vector<Ref<DisplaySlot>> m_DisplaySlots;  ///< Under the root, inactive ones included, in hierarchy order.
};

}  // namespace aisle
