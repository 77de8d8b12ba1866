#pragma once

#include "core/enums.h"
#include "platform/scene/template.h"

namespace aisle {

/// A product box of one box type: cardboard with flaps that open on the units inside, the product's icon on its front
/// while it is closed, and a body that can be carried, set down and thrown.
Template ProductBoxTemplate(int boxID, BoxSize size);

}  // namespace aisle
