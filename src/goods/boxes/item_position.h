#pragma once

#include "core/catalogue/grid_layout.h"

namespace aisle::ItemPosition {

/// The local place of item `i` of a layout: a row runs towards -X, rows follow towards +Z, layers stack upwards.
/// With no units to a row every item stands at the first place; with no rows to a layer the row is endless.
Vec3 GetPosition(const ProductGridLayout& layout, int i);
Vec3 GetPosition(const BoxGridLayout& layout, int i);

}  // namespace aisle::ItemPosition
