#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

/// The steps that build the store.
std::vector<Builder> StoreScene();

}  // namespace aisle
