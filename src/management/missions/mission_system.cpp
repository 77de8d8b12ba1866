/*
 * Leads the player through the goals one at a time. LookForNewObjective shows the first unmet goal
 * and subscribes m_Goal to the event that can advance it. The handler rewrites the counter and,
 * once the goal is reached, CheckIfObjectiveCompleted starts a delay, after which
 * OnObjectiveCompleted hides the panel and looks for the next goal. Progress is read afresh from
 * the save and the licence manager each time, so events serve only as a signal.
 */
#include "management/missions/mission_system.h"

#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/checkout_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/licences/product_license_manager.h"
#include "management/sections/section_manager.h"
#include "platform/strings.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {
namespace {

/// Up to its last step, unless it is skipped altogether.
bool TutorialRunning() { return OnboardingManager::Running(); }

}  // namespace

int MissionSystem::CompletedCheckouts() { return SaveManager::Instance()->Progression->CompletedCheckoutCount; }

// Without a licence manager the count is 0, which leaves a goal of 1 or more unmet.
int MissionSystem::UnlockedLicenses() {
  const ProductLicenseManager* licences = ProductLicenseManager::Find();
  return licences ? licences->UnlockedLicenseCount() : 0;
}

int MissionSystem::SectionsBought() { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }

bool MissionSystem::CompletedCheckoutObjective() const { return CompletedCheckouts() >= m_CheckoutObjectiveGoal; }
bool MissionSystem::CompletedLicenseObjective() const { return UnlockedLicenses() >= m_LicenseObjectiveGoal; }
// This goal has no count behind it, only a saved flag that OnShelfObjectiveCompleted sets.
bool MissionSystem::CompletedShelfObjective() const {
  return SaveManager::Instance()->Onboarding->CompletedShelfObjective;
}
bool MissionSystem::CompletedSectionObjective() const { return SectionsBought() >= m_SecitonObjectiveGoal; }

void MissionSystem::Start() {
  // Hidden whatever the scene left active, because OnObjectiveCompleted takes the first active
  // panel for the current goal.
  for (const auto* panel :
       {&m_CheckoutObjectiveCanvas, &m_LicenseObjectiveCanvas, &m_ShelfObjectiveCanvas, &m_SecitonObjectiveCanvas}) {
    if (*panel) (*panel)->SetActive(false);
  }
  if (TutorialRunning()) {
    if (OnboardingManager* tutorial = OnboardingManager::Find()) {
      m_WaitForTutorial = tutorial->onOnboardingCompleted.Add(this, &MissionSystem::LookForNewObjective);
    }
  }
  // While the tutorial runs this returns at once, and the subscription above makes the call again
  // when it is completed.
  LookForNewObjective();
}

void MissionSystem::LookForNewObjective() {
  if (TutorialRunning()) return;
  m_Goal.Cancel();
  // The order of the branches is the order of the goals, and those already met are passed over.
  // With the default goals, a save with 12 checkouts, 1 licence and no display bought goes
  // straight to the display goal.
  if (!CompletedCheckoutObjective()) {
    m_CheckoutObjectiveCanvas->SetActive(true);
    m_CheckoutObjectiveCounter->SetText(Concat(CompletedCheckouts(), "/", m_CheckoutObjectiveGoal));
    if (auto* checkouts = CheckoutManager::Find()) {
      m_Goal = checkouts->onCheckoutCompleted.Add(this, &MissionSystem::OnCheckoutCompleted);
    }
  } else if (!CompletedLicenseObjective()) {
    m_LicenseObjectiveCanvas->SetActive(true);
    m_LicenseObjectiveCounter->SetText(Concat(UnlockedLicenses(), "/", m_LicenseObjectiveGoal));
    if (auto* licences = ProductLicenseManager::Find()) {
      m_Goal = licences->onLicensePurchased.Add(this, &MissionSystem::OnLicensePurchased).Until(licences->onDisabled);
    }
  } else if (!CompletedShelfObjective()) {
    m_ShelfObjectiveCanvas->SetActive(true);
    m_ShelfObjectiveCounter->SetText(Concat("0/", m_ShelfObjectiveGoal));
    if (auto* displays = DisplayManager::Find()) {
      m_Goal = displays->onPurchasedDisplay.Add(this, &MissionSystem::OnShelfObjectiveCompleted);
    }
  } else if (CompletedSectionObjective()) {
    // With all goals met there is nothing left to show, so the whole object is switched off.
    Object().SetActive(false);
  } else {
    m_SecitonObjectiveCanvas->SetActive(true);
    m_SecitonObjectiveCounter->SetText(Concat(SectionsBought(), "/", m_SecitonObjectiveGoal));
    if (auto* sections = SectionManager::Find()) {
      m_Goal = sections->onSectionPurchased.Add(this, &MissionSystem::OnSectionPurchased).Until(sections->onDisabled);
    }
  }
}

void MissionSystem::OnCheckoutCompleted() {
  m_CheckoutObjectiveCounter->SetText(Concat(CompletedCheckouts(), "/", m_CheckoutObjectiveGoal));
  // Cancelled as soon as the goal is reached, while the panel still shows. Otherwise an 11th
  // checkout during the delay would pass the test again and start a second delay.
  if (CheckIfObjectiveCompleted(m_CheckoutObjectiveGoal, CompletedCheckouts(), *m_CheckoutObjectiveCounter)) {
    m_Goal.Cancel();
  }
}

void MissionSystem::OnLicensePurchased(int) {
  m_LicenseObjectiveCounter->SetText(Concat(UnlockedLicenses(), "/", m_LicenseObjectiveGoal));
  if (CheckIfObjectiveCompleted(m_LicenseObjectiveGoal, UnlockedLicenses(), *m_LicenseObjectiveCounter)) {
    m_Goal.Cancel();
  }
}

void MissionSystem::OnShelfObjectiveCompleted() {
  m_ShelfObjectiveCounter->SetText(Concat("1/", m_ShelfObjectiveGoal));
  m_Goal.Cancel();
  // Has to be set before the delay ends, since OnObjectiveCompleted reads it to decide whether the
  // panel goes.
  SaveManager::Instance()->Onboarding->CompletedShelfObjective = true;
  CheckIfObjectiveCompleted(m_ShelfObjectiveGoal, 1, *m_ShelfObjectiveCounter);
}

void MissionSystem::OnSectionPurchased(int) {
  // Only the section goal, while it is the one showing, follows the purchases.
  if (!m_SecitonObjectiveCanvas || !m_SecitonObjectiveCanvas->ActiveSelf()) return;
  // An earlier goal that is still unmet keeps a purchase from being counted here.
  if (!CompletedCheckoutObjective() || !CompletedLicenseObjective() || !CompletedShelfObjective()) return;
  m_SecitonObjectiveCounter->SetText(Concat(SectionsBought(), "/", m_SecitonObjectiveGoal));
  if (CheckIfObjectiveCompleted(m_SecitonObjectiveGoal, SectionsBought(), *m_SecitonObjectiveCounter)) {
    m_Goal.Cancel();
  }
}

// Reaching the goal exactly is enough: 10 of 10 completes, 9 of 10 changes nothing. The result
// tells the caller whether to stop listening.
bool MissionSystem::CheckIfObjectiveCompleted(int goal, int current, Text& counterText) {
  if (current < goal) return false;
  counterText.SetColor(m_CompletedObjectiveTextColor);
  Tween::After(*this, m_CompletedObjectiveLifetime, [this] { OnObjectiveCompleted(); }).On(Clock::Real);
  return true;
}

void MissionSystem::OnObjectiveCompleted() {
  const std::pair<Ref<SceneObject>*, bool> panels[] = {
      {&m_CheckoutObjectiveCanvas, CompletedCheckoutObjective()},
      {&m_LicenseObjectiveCanvas, CompletedLicenseObjective()},
      {&m_ShelfObjectiveCanvas, CompletedShelfObjective()},
      {&m_SecitonObjectiveCanvas, CompletedSectionObjective()},
  };
  // Stops at the first active panel, as one goal shows at a time. A panel whose goal is not met
  // stays up, and the search below settles on the first unmet goal.
  for (const auto& [panel, completed] : panels) {
    if (*panel && (*panel)->ActiveSelf()) {
      (*panel)->SetActive(!completed);
      break;
    }
  }
  LookForNewObjective();
}

}  // namespace aisle
