#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/math.h"

namespace aisle::art {

/// Every pattern repeats after so many metres.
inline constexpr float kPatternMetres = 2;

/// One point of a surface. Its height runs from 0, the bottom of a joint, to 1.
struct Texel {
  Color color;
  float height = 1;
};

/// A tiling surface, asked for points from (0, 0) to (1, 1).
using Pattern = Texel (*)(Vec2 uv);

/// A wallpaper, floor, ceiling or outdoor surface by its name; null when there is none.
Pattern FindPattern(std::string_view name);

}  // namespace aisle::art
