#pragma once

#include "platform/rendering/mesh.h"

namespace aisle::art {

/// A price tag's card, clipped to a shelf's price rail: wide, low and thin, and narrow enough to sit between a
/// slot's label and its end. Its price reads from across an aisle. Its face is at z = -depth / 2.
inline constexpr Vec3 kPriceTagSize{0.115f, 0.045f, 0.008f};

/// The plastic holder behind the printed card, with a lip along its top.
MeshPtr PriceTagHolder();

}  // namespace aisle::art
