#pragma once

#include "goods/furniture/piece_registry.h"
#include "goods/racks/rack.h"

namespace aisle {

/// The placed racks, their saved records, and the index of rack slots by product.
class RackManager : public PieceRegistry<RackManager, Rack, RackData> {
 public:
  /// Whenever a rack joins or leaves at run time; not while loading.
  Event<> OnRackCountChanged;

  const std::vector<Ref<Rack>>& Racks() const { return Pieces(); }

  void AddRack(Rack& rack);
  void RemoveRack(Rack& rack);
  /// Product IDs above 0 only.
  void AddRackSlot(int productID, RackSlot& slot);
  void RemoveRackSlot(int productID, RackSlot& slot);

  /// The first slot listed under the product that holds units; null when none does.
  RackSlot* GetRackSlotThatHas(int productID) const;
  /// A slot kept for the product with room, else an unused one; null when there is none.
  RackSlot* GetRackSlotThatHasSpaceFor(int productID, int boxID) const;
  std::vector<int> ProductsInRacks() const;

 private:
  void Start() override;

  OrderedMap<int, std::vector<Ref<RackSlot>>> m_RackSlots;
};

}  // namespace aisle
