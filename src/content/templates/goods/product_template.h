#pragma once

#include "content/art/goods/product_look.h"
#include "platform/scene/template.h"

namespace aisle {

/// One unit of a product.
Template ProductTemplate(std::string name, const art::ProductModel& model);

}  // namespace aisle
