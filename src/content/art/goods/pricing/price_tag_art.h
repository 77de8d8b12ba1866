#pragma once

#include "platform/rendering/mesh.h"

namespace aisle::art {

/// A price tag's card, clipped to a shelf's price rail: wide, low and thin. Its face is at z = -depth / 2.
inline constexpr Vec3 kPriceTagSize{0.12f, 0.06f, 0.008f};

/// The plastic holder behind the printed card, with a lip along its top.
MeshPtr PriceTagHolder();

}  // namespace aisle::art
