/*
 * Holds the shared colours as compile-time constants built by `Color::Hex`, with no state and
 * nothing to call.
 */
#pragma once

#include "platform/color.h"

/// The store's own colours. They are few and quiet: the goods bring the colour.
namespace aisle::palette {

// `inline` gives every source file that includes this header the same single object, and
// `constexpr` has the value worked out at compile time, so there is no start-up order to mind. A
// changed value reaches all users of the name when they are rebuilt.
inline constexpr Color kGreen = Color::Hex(0x1E6B4C);
inline constexpr Color kDeepGreen = Color::Hex(0x124734);
inline constexpr Color kLeafGreen = Color::Hex(0x3FA46A);
inline constexpr Color kMint = Color::Hex(0xDCEFE2);
inline constexpr Color kCream = Color::Hex(0xFBF4E2);
inline constexpr Color kOrange = Color::Hex(0xF58A2B);
inline constexpr Color kRed = Color::Hex(0xD6453D);
inline constexpr Color kInk = Color::Hex(0x1F2B26);

inline constexpr Color kWarmWhite = Color::Hex(0xF7F2E8);
inline constexpr Color kEnamel = Color::Hex(0xEEEFEA);
inline constexpr Color kSteel = Color::Hex(0xB4BCC0);
inline constexpr Color kDarkSteel = Color::Hex(0x5B666C);
inline constexpr Color kRubber = Color::Hex(0x2A2F33);
inline constexpr Color kWood = Color::Hex(0xD2A46C);
inline constexpr Color kDarkWood = Color::Hex(0x8B6040);
inline constexpr Color kCardboard = Color::Hex(0xCB9B62);
inline constexpr Color kTape = Color::Hex(0xE6C895);

}  // namespace aisle::palette
