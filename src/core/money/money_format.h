#pragma once

#include <string>
#include <string_view>

#include "platform/math.h"

namespace aisle {

inline float RoundToCents(float dollars) { return RoundHalfEven(dollars, 2); }

namespace Extensions {

/// "$1234.50", "-$3.46". The font size changes nothing.
std::string ToMoneyText(float money, float fontSize = 0);
/// Reads an amount that the player typed, with a comma or a point, a "$" and one rich-text tag. Anything else gives 0.
float TryParseToFloat(std::string_view text);

}  // namespace Extensions

}  // namespace aisle
