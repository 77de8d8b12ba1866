#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"

namespace aisle {

/// "<color=#RRGGBB>"
std::string ColorTag(Color color);
/// "<size=16>"
std::string SizeTag(float fontSize);

namespace Extensions {

/// "<sprite name=COIN>"
std::string ToSprite(std::string_view text);
/// "<sprite=3>"
std::string ToSprite(int index);
/// With points for commas, and without its first tag. A leading "$" goes too when the text has a "<".
std::string Raw(std::string_view text);

}  // namespace Extensions

}  // namespace aisle
