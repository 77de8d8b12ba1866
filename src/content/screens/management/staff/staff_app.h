#pragma once

#include "content/screens/computer/desktop.h"

namespace aisle {

/// The staff agency: a card for each cashier and restocker that the game offers, with what hiring takes.
void BuildStaffApp(DesktopParts& desktop);

}  // namespace aisle
