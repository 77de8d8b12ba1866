#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"

namespace aisle {

/// "<color=#RRGGBB>"
std::string ColorTag(Color color);
/// "<size=16>"
std::string SizeTag(float fontSize);

}  // namespace aisle
