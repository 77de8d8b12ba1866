/*
 * Lists the action buttons and gives each its name through a table indexed by the enum's value.
 */
#pragma once

#include <array>
#include <string_view>

namespace aisle {

/// The player's action buttons.
enum class InputActionID {
  USE,
  USE_HOLD,
  TAKE,
  APPROVE,
  CANCEL,
  DROP,
  THROW,
  SCROLLRIGHT,
  CLOSE,
  SELL,
  SCROLLLEFT,
  FINISHDAY
};

// Counted from FINISHDAY, which therefore has to stay last: 11 + 1 = 12.
inline constexpr size_t kInputActionCount = static_cast<size_t>(InputActionID::FINISHDAY) + 1;

constexpr std::string_view NameOf(InputActionID action) {
  // Same order as the enum: SELL is 9 and reads the tenth name. A name left out still compiles and
  // leaves the last entry empty.
  constexpr std::array<std::string_view, kInputActionCount> kNames{"USE",    "USE_HOLD", "TAKE",       "APPROVE",
                                                                   "CANCEL", "DROP",     "THROW",      "SCROLLRIGHT",
                                                                   "CLOSE",  "SELL",     "SCROLLLEFT", "FINISHDAY"};
  return kNames[static_cast<size_t>(action)];
}

/// A button was pressed, or released.
enum class CallbackContext { Started, Canceled };

}  // namespace aisle
