#pragma once

#include "core/catalogue/id_manager.h"

namespace aisle {

/// The counters of `checkouts.json`. Needs the products and the customer levels, whose largest basket the belt must
/// hold.
void ReadCheckouts(Catalogue& catalogue);

}  // namespace aisle
