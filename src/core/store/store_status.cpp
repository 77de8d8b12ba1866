/*
 * Keeps the open flag in the saved progress, and tells listeners when it changes.
 */
#include "core/store/store_status.h"

#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"

namespace aisle {

void StoreStatus::Start() {
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, [this] { SetIsOpen(false); }).Until(clock.OnDisabled);
  SetIsOpen(false);
}

bool StoreStatus::IsOpen() const { return SaveManager::Instance()->Progression->IsStoreOpen; }

void StoreStatus::SetIsOpen(bool open) {
  // Repeated values stop here, so listeners hear real changes only.
  if (open == IsOpen()) return;
  SaveManager::Instance()->Progression->IsStoreOpen = open;
  onStoreStatusChaned(open);
  // Read again after the event, because a listener may have closed the store meanwhile.
  if (IsOpen() && !OnboardingManager::Running()) DayCycleManager::Instance()->StartDayCycle();
}

}  // namespace aisle
