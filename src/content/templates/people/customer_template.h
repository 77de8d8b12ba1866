#pragma once

#include "platform/scene/template.h"

namespace aisle {

/// A shopper of the crowd's look of that index, with its agent, its body and its bag.
Template CustomerTemplate(int lookIndex);

}  // namespace aisle
