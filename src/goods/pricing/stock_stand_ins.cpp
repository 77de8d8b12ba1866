// A plain body for the one stock call that pricing makes and another folder finishes: the units of a product that
// the inventory counts. It is a weak symbol, so the inventory's own definition wins wherever that is linked in, with
// no test at compile time that a cached build could carry over from a tree without it. Delete this file once the
// inventory's own source is in the tree.

#include "goods/inventory/inventory_manager.h"

namespace aisle {

[[gnu::weak]] int InventoryManager::ProductCount(int /*productID*/) const { return 0; }

}  // namespace aisle
