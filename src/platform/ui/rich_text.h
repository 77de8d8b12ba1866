#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

namespace aisle {

/// One character or inline picture, with the style that the tags before it left.
struct StyledCharacter {
  char32_t code = 0;
  FontFace face = FontFace::Regular;
  float size = 0;
  std::optional<Color> color{};
  Sprite sprite{};
};

/// With `rich` off, tags are characters like any other.
std::vector<StyledCharacter> ParseText(std::string_view text, FontFace face, float size, bool rich);

}  // namespace aisle
