#pragma once

#include "platform/scene.h"

namespace aisle {

class MissionSystem;

/// The four goals' cards, in the HUD's left column, with their goals.
Ref<MissionSystem> BuildMissionPanels(SceneObject& leftColumn);

}  // namespace aisle
