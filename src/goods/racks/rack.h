#pragma once

#include "core/save/element_records.h"
#include "goods/furniture/movable_piece.h"
#include "goods/furniture/moving_interaction.h"
#include "player/highlight/highlightable.h"

namespace aisle {

class RackSlot;

/// A storage rack: a movable piece with a fixed set of rack slots.
class Rack : public MovablePiece {
 public:
  // Set by the template.
  Ref<aisle::Highlightable> m_Highlightable;  ///< The rack with the boxes in it.

  /// Built from the slots and the present pose when it has none, or an empty one.
  std::shared_ptr<RackData> Data();
  void SetData(std::shared_ptr<RackData> data);
  void Initialize();
  std::vector<RackSlot*> RackSlots() const;
  void EnableBoxColliders(bool enable);

  void StartPlacingMode();
  void Place();
  void Despawn() override;
  void BoxUp() {}
  void RemoveFromRackManagerWhileCarrying();
  void AddBackToRackManagerAfterPlaced();
  void AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add);

  InteractactableType Type() const override { return InteractactableType::RACK; }
  bool HoldingInteract() override;
  void OnUnboxed() override;

 private:
  void OnDespawn() override;

  void FindSlots();

  std::shared_ptr<RackData> m_RackData;
  std::vector<Ref<RackSlot>> m_RackSlots;  ///< Under the root, inactive ones included, in hierarchy order.
};

}  // namespace aisle
