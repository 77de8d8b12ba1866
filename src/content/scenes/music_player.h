#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

/// Every scene with music builds one; only the run's first stays.
void BuildMusicPlayer(SceneObject& parent);

}  // namespace aisle
