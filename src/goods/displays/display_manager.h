#pragma once

#include "goods/displays/display.h"
#include "goods/furniture/piece_registry.h"

namespace aisle {

/// The placed displays, their saved records, and the index of slots by the product that they are kept for.
class DisplayManager : public PieceRegistry<DisplayManager, Display, DisplayData> {
 public:
  /// Raised by the order cart when an order holds a display.
  Event<> onPurchasedDisplay;

  const std::vector<Ref<Display>>& Displays() const { return Pieces(); }

  void AddDisplay(Display& display);
  void RemoveDisplay(Display& display);
  void AddDisplaySlot(int productID, DisplaySlot& slot);
  void RemoveDisplaySlot(int productID, DisplaySlot& slot);

  /// Null when the product has no key. With `hasProduct`, a new list of the slots that hold units.
  const std::vector<Ref<DisplaySlot>>* GetDisplaySlots(int productID) const;
  std::vector<DisplaySlot*> GetDisplaySlots(int productID, bool hasProduct) const;
  std::vector<DisplaySlot*> GetLabeledEmptyDisplaySlots(int productID) const;
  /// A place to wander to; null when no display stands.
  DisplaySlot* GetRandomDisplaySlot() const;
  /// The first slot of the index's first product, filled or not; null when nothing is listed.
  DisplaySlot* GetRandomFilledDisplay() const;
  int GetDisplayedProductCount(int productID) const;
  bool HasAnythingDisplayed() const { return !m_DisplayedProducts.empty(); }

 private:
  void Start() override;
  /// A record without a furniture ID takes one from its number of slots.
  void MendRecord(DisplayData& record) override;

  OrderedMap<int, std::vector<Ref<DisplaySlot>>> m_DisplayedProducts;
};

}  // namespace aisle
