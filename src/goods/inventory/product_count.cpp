#include "goods/inventory/inventory_manager.h"

#include "goods/displays/display_manager.h"

namespace aisle {

// The displays count their own units. Without displays to ask, the inventory's own count stands in: it says the same of
// a consistent store.
int InventoryManager::ProductCount(int productID) const {
  if (const auto* displays = DisplayManager::Find()) return displays->GetDisplayedProductCount(productID);
  return m_DisplayedProducts->ValueOr(productID, 0);
}

}  // namespace aisle
