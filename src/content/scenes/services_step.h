#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

struct StoreParts;

/// The run's services, kept across scenes: built with the first scene.
void BuildBootServices(SceneObject& root);
/// The menu's banner and rate-us panel.
void BuildMenuServices(SceneObject& root);
/// The HUD's banner and reward button, and the pause menu's rectangle banner.
void BuildStoreServices(SceneObject& root, StoreParts& parts);

}  // namespace aisle
