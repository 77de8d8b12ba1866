// A plain body for the one stock call that pricing makes and another folder finishes: the units of a product that
// the inventory counts. It drops out by itself, at compile time, as soon as the owning folder has its own source, or
// the shelves bring the same stand-in.

#include "goods/inventory/inventory_manager.h"

namespace aisle {

#if !__has_include("goods/inventory/inventory_manager.cpp") && !__has_include("goods/displays/stock_stand_ins.cpp")
int InventoryManager::ProductCount(int /*productID*/) const { return 0; }
#endif

}  // namespace aisle
