#pragma once

#include "platform/scene/template.h"

namespace aisle {

/// A cashier in the store's uniform, of the staff's look of that index. It stands where its counter puts it.
Template CashierTemplate(int lookIndex);
/// A restocker in uniform, with its agent, and hands that carry a box.
Template RestockerTemplate(int lookIndex);

}  // namespace aisle
