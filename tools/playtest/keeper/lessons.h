#pragma once

#include "playtest/driver/driver.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {

/// Does what the tutorial's step asks, by touch, from wherever the game stands, and checks that only that step's
/// marks show while it waits.
void Learn(Driver& play, Shopper& me, int step);
/// The two tips that follow the lessons: each shows, and is dismissed for good.
void ReadTheTips(Driver& play);

}  // namespace aisle::playtest
