#pragma once

#include "core/enums.h"
#include "platform/math.h"

namespace aisle {

/// How a product's units stand in a box or on a display slot. A row runs towards -X, rows follow one another towards
/// +Z, and layers stack upwards.
struct ProductGridLayout {
  BoxSize boxSize = BoxSize::_8x8x8;  ///< The box that the product travels in. Means nothing on a display.
  int productCount = 0;               ///< The capacity.
  Vec3 firstObjectPosition{};
  Vec3 productAngles{};
  Vec3 spacing{};
  Vec2i productPlacement{};  ///< Units in a row, and rows in a layer.
  float scaleMultiplier = 1;

  ProductGridLayout Clone() const { return *this; }
};

/// How boxes of one type stand in a rack slot, along the same axes.
struct BoxGridLayout {
  BoxSize boxSize = BoxSize::_8x8x8;
  int boxCount = 0;  ///< The capacity.
  Vec3 firstBoxPosition{};
  Vec3 boxAngle{};
  Vec3 spacing{};
  Vec2i itemPlacement{};  ///< Boxes in a row, and rows in a layer.
  float scaleMultiplier = 1;

  BoxGridLayout Clone() const { return *this; }
};

}  // namespace aisle
