#pragma once

#include "platform/scene.h"

namespace aisle {

class MissionSystem;
struct FinanceTuning;

/// The four goals' cards, in the HUD's left column, with the goals, their words and the time a met goal stays, all
/// from the tuning.
Ref<MissionSystem> BuildMissionPanels(SceneObject& leftColumn, const FinanceTuning& tuning);

}  // namespace aisle
