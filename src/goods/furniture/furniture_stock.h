#pragma once

#include "core/save/element_records.h"

/// The saved list of loose furniture boxes. The inventory adopts the same list when the store wakes, so a box that is
/// listed here is one that it counts.
namespace aisle::furniture_stock {

void ListBox(std::shared_ptr<FurnitureBoxData> box);
/// By identity; nothing when it is not listed.
void UnlistBox(const std::shared_ptr<FurnitureBoxData>& box);

}  // namespace aisle::furniture_stock
