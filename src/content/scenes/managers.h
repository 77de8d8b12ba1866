#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

class DayCycleCanvas;
class DayCycleManager;
class OnboardingManager;

/// The managers whose wiring other parts of the store scene complete.
struct StoreManagers {
  Ref<DayCycleManager> clock;     ///< Still needs `m_SkyboxMaterial`.
  Ref<DayCycleCanvas> dayPrompt;  ///< Still needs `m_FinishTheDayIndicator`.
  Ref<OnboardingManager> tutorial;
};

/// The save manager and the catalogue.
void BuildMenuManagers(SceneObject& parent);

/// Those two, then localization, money, the clock, the day's statistics, the level, the store's status and the
/// tutorial. Build them first: the statistics must be zeroed before anything else of a new day is booked.
StoreManagers BuildStoreManagers(SceneObject& parent);

}  // namespace aisle
