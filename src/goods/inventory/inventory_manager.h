#pragma once

#include "core/save/element_records.h"
#include "core/singleton.h"

namespace aisle {

/// Keeps the saved stock lists live: the loose product boxes, the furniture boxes, and how many units of each product
/// stand on displays. It brings the saved loose boxes back when the store wakes.
class InventoryManager : public Singleton<InventoryManager> {
 public:
  void AddBox(std::shared_ptr<BoxData> box);
  void AddBox(std::shared_ptr<FurnitureBoxData> box);
  /// By identity; nothing when absent.
  void RemoveBox(const std::shared_ptr<BoxData>& box);
  void RemoveBox(const std::shared_ptr<FurnitureBoxData>& box);

  /// Raises the count of the quantity's first product by its first count.
  void AddProductToDisplay(const ItemQuantity& quantity);
  /// Lowers it, never below 0.
  void RemoveProductFromDisplay(const ItemQuantity& quantity);
  /// It has an entry, whatever its count.
  bool IsProductDisplayed(int productID) const;
  /// Those whose count is above 0, in the map's order.
  std::vector<int> DisplayedProducts() const;
  const OrderedMap<int, int>& Products() const { return *m_DisplayedProducts; }
  /// The units on display slots, as the displays count them.
  int ProductCount(int productID) const;

  const RecordList<BoxData>& Boxes() const { return *m_Boxes; }
  const RecordList<FurnitureBoxData>& ShelfBoxes() const { return *m_ShelfBoxes; }

 private:
  void Awake() override;

  RecordList<BoxData> m_OwnBoxes;
  RecordList<FurnitureBoxData> m_OwnShelfBoxes;
  OrderedMap<int, int> m_OwnDisplayedProducts;
  RecordList<BoxData>* m_Boxes = &m_OwnBoxes;  ///< The saved list once woken.
  RecordList<FurnitureBoxData>* m_ShelfBoxes = &m_OwnShelfBoxes;
  OrderedMap<int, int>* m_DisplayedProducts = &m_OwnDisplayedProducts;
};

}  // namespace aisle
