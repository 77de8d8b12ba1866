#pragma once

#include <string>

#include "core/catalogue/grid_layout.h"

namespace aisle {

/// A grid of equal things in a room whose origin is the middle of its floor. It fills from the front.
struct Packing {
  Vec3 first{};
  Vec3 spacing{};
  Vec2i placement{};  ///< Things in a row, and rows in a layer.
  float scale = 0;    ///< At most 1: how far the things must shrink to fit.
};

/// The grid that keeps `count` things of that size largest, and of those the lowest and widest.
Packing Pack(int count, Vec3 size, Vec3 room);

/// Why the units of a grid, each `size` large before its scale, would not stand well in the room: one that pokes out
/// of it, floats above its floor or the unit below, or runs into a neighbour. Empty when they stand well.
std::string GridFault(const ProductGridLayout& grid, Vec3 size, Vec3 room);

}  // namespace aisle
