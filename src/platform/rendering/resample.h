#pragma once

#include "platform/rendering/texture.h"

namespace aisle {

/// The picture at another size, smoothly filtered. Clear pixels do not darken their neighbours.
Bitmap Resampled(const Bitmap& source, Vec2i size);

}  // namespace aisle
