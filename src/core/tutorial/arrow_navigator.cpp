/*
 * Leads a line along the navigation path to the current tutorial step's target. Shortly after the
 * store-opening step is passed it saves a flag and disables itself, the agent and the line; later
 * runs start switched off.
 */
#include "core/tutorial/arrow_navigator.h"

#include "core/tutorial/onboarding_manager.h"
#include "platform/navigation.h"
#include "platform/preferences.h"
#include "platform/rendering/effects.h"

namespace aisle {
namespace {

constexpr float kSwitchOffDelay = 0.5f;

}  // namespace

void ArrowNavigator::Start() {
  previousDest = -1;
  if (Preferences::Get().Load(kFinishedKey, 0) == 1) SwitchOff();
}

void ArrowNavigator::Update() {
  const int step = Dest = OnboardingManager::Instance()->Step();
  // The running check keeps one pending task; without it each frame of the delay would start
  // another.
  if (step > OnboardingManager::OpenStore && !m_SwitchingOff.Running()) {
    m_SwitchingOff = CallAfter(kSwitchOffDelay, [this] {
      Preferences::Get().Save(kFinishedKey, 1);
      SwitchOff();
    });
  }
  if (step < std::ssize(destinationTransform)) agent->SetDestination(destinationTransform[step]->Position());
  if (auto corners = agent->PathCorners(); corners.size() >= 2) line->SetPoints(std::move(corners));
  previousDest = Dest;
}

void ArrowNavigator::SwitchOff() {
  SetEnabled(false);
  agent->SetEnabled(false);
  line->SetEnabled(false);
}

}  // namespace aisle
