#pragma once

#include <string_view>

#include "playtest/driver/driver.h"

namespace aisle {
class Checkout;
class PosTerminal;
}  // namespace aisle

namespace aisle::playtest {

/// Taps the unit in front on the belt until the belt is empty, or holds only so many units.
void ScanTheBelt(Driver& play, const Checkout& checkout, size_t leave = 0);
/// Taps the drawer's buttons for that amount, the largest pieces first.
void CountOutChange(Driver& play, const Checkout& checkout, float amount);
/// Taps the reader's keys: digits, the point, and '<' for Delete.
void TypeOnReader(Driver& play, const PosTerminal& reader, std::string_view keys);

}  // namespace aisle::playtest
