#pragma once

// The scenes that lead to the store.

#include "platform/scene/scene_object.h"

namespace aisle {

std::vector<Builder> BootScene();
std::vector<Builder> MenuScene();
std::vector<Builder> LoadingScene();

}  // namespace aisle
