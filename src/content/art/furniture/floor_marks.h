#pragma once

#include "platform/scene.h"

namespace aisle::art {

/// Outlines the floor on which people stand to use a piece. `area` is in the parent's X and Z.
SceneObject& BuildZoneMark(SceneObject& parent, Rect area);
/// Hatches floor that has to stay free.
SceneObject& BuildKeepClearMark(SceneObject& parent, Rect area);

}  // namespace aisle::art
