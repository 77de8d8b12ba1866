#include "goods/displays/display_manager.h"
#include "goods/inventory/inventory_manager.h"

namespace aisle {

// On its own, so that only those who ask for the displays' count depend on the displays. Without displays to ask, the
// inventory's own count stands in: it says the same of a consistent store.
int InventoryManager::ProductCount(int productID) const {
  const auto* displays = DisplayManager::Find();
  return displays ? displays->GetDisplayedProductCount(productID) : m_DisplayedProducts->ValueOr(productID, 0);
}

}  // namespace aisle
