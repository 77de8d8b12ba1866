#include "core/tutorial/onboarding_manager.h"

#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "core/sound/pro_musicmanager.h"

namespace aisle {

void OnboardingManager::Start() {
  if (auto* music = ProMusicmanager::Instance()) music->PlayStoreMusic();
}

bool OnboardingManager::Running() {
  const auto* tutorial = Find();
  return tutorial && !tutorial->Completed() && !tutorial->SkipOnboarding;
}

void OnboardingManager::Complete(int step, float waitForNextStep) {
  if (auto* tutorial = Find(); tutorial && tutorial->Step() == step) tutorial->NextStep(waitForNextStep);
}

int OnboardingManager::Step() const { return SaveManager::Instance()->Onboarding->Step; }

void OnboardingManager::SetStep(int step) { SaveManager::Instance()->Onboarding->Step = step; }

void OnboardingManager::NextStep(float /*waitForNextStep*/, bool calledFromLoad) {
  if (SkipOnboarding || calledFromLoad) return;
  const int finished = Step();
  SetStep(finished + 1);
  FinishStep(finished);
}

void OnboardingManager::FinishStep(int step) {
  if (step == ApproveCheckout) DayCycleManager::Instance()->StartDayCycle();
  if (step == ApproveCardReader) onOnboardingCompleted();
}

}  // namespace aisle
