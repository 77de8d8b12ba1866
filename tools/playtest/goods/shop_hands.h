#pragma once

#include <string>
#include <string_view>

#include "playtest/driver/driver.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {

/// A price as the price menu's pad types it: dollars, a point and two digits.
std::string Cents(float price);
/// Types on the number pad, as a thumb would, and ends the edit with its Done key.
void TypeOnPad(Driver& play, std::string_view text);
/// Holds Use on the computer and looks for a free spot among a few, as a player would until the hologram turns from
/// red, then sets it down.
void MoveTheComputer(Driver& play, Shopper& me);

}  // namespace aisle::playtest
