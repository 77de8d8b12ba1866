#pragma once

#include "platform/scene/template.h"

namespace aisle {

class MoneyGenerator;

/// A checkout counter of that furniture ID: the cabinet with its belt, scanner, bag, till and drawer, the two
/// screens, the card reader with its keypad, the queue, and the views from which the cashier works it.
Template CheckoutTemplate(std::string name, int furnitureID);

/// The notes and coins that are laid as change, and what customers hold out.
void SetUpMoneyGenerator(MoneyGenerator& generator);

}  // namespace aisle
