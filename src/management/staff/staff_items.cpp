/*
 * Runs the staff app's rows for hiring and firing cashiers and restockers. On start, a row
 * subscribes to the requirements it hasn't met and to the balance, then Setup writes its texts and
 * asks the roster whether the person is hired. Each event rewrites its requirement and applies the
 * hire rule to the button again; a requirement's handler is removed once it is met. Hiring and
 * firing go through the employee manager, whose answer decides which button shows. The setup
 * pointer must be set before the row starts, as nearly every step reads it.
 */
#include "management/staff/staff_items.h"

#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/employee_manager.h"
#include "goods/racks/rack_manager.h"
#include "management/sections/section_manager.h"
#include "platform/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

// Null without a save manager; the callers then count nothing as done and treat the requirement as
// unmet.
ProgressionContainer* Progression() {
  SaveManager* saves = SaveManager::Find();
  return saves ? saves->Progression.get() : nullptr;
}

bool StoragePurchased() {
  SaveManager* saves = SaveManager::Find();
  return saves && saves->Storage->Purchased;
}

int RackCount() {
  const ProgressionContainer* progression = Progression();
  return progression ? static_cast<int>(progression->RackDatas.size()) : 0;
}

bool CanAfford(float cost) {
  const MoneyManager* money = MoneyManager::Find();
  return money && money->HasMoney(cost);
}

}  // namespace

// What both rows share.

void StaffItem::Start() {
  // Comes before Setup, whose update calls remove the handler of a requirement that is already
  // met.
  WatchRequirements();
  if (auto* level = StoreLevelManager::Find(); level && !ReachedRequiredLevel()) {
    level->onLevelChanged.Add(this, &StaffItem::UpdateRequiredStoreLevel);
  }
  if (auto* money = MoneyManager::Find()) money->onMoneyTransition.Add(this, &StaffItem::MoneyChanged);
  Setup();
}

// Swaps the two buttons, then applies the rule, so a hire button that reappears after a firing
// matches the present balance.
void StaffItem::SetHired(bool hired) {
  m_Hired = hired;
  if (m_HireButton) m_HireButton->Object().SetActive(!hired);
  if (m_FireButton) m_FireButton->Object().SetActive(hired);
  ApplyHireRule();
}

bool StaffItem::ReachedRequiredLevel() const {
  const ProgressionContainer* progression = Progression();
  return progression && progression->CurrentStoreLevel >= Definition().RequiredStoreLevel;
}

void StaffItem::MoneyChanged(float /*amount*/, MoneyManager::TransitionType /*type*/) { ApplyHireRule(); }

void StaffItem::UpdateRequiredStoreLevel(bool /*levelUp*/) {
  // Ignores the argument and reads the saved level, so Setup can call it with false just to write
  // the text. With level 5 required, a rise from 4 to 5 turns the text to the completed colour and
  // ends the listening.
  const bool reached = ReachedRequiredLevel();
  ShowRequirement(m_RequiredStoreLevelText.Get(), Concat("Required store level: ", Definition().RequiredStoreLevel),
                  reached);
  ApplyHireRule();
  if (auto* level = StoreLevelManager::Find(); level && reached) {
    level->onLevelChanged.Remove(this, &StaffItem::UpdateRequiredStoreLevel);
  }
}

void StaffItem::ApplyHireRule() {
  // Calls the derived row's rule, which reads its conditions afresh each time, so it doesn't
  // depend on which handlers are still added.
  if (m_HireButton) m_HireButton->SetInteractable(HireRule());
}

void StaffItem::SetFacts(Text* name, const std::string& employeeName) {
  if (name) name->SetText(employeeName);
  if (m_DailyWageText) m_DailyWageText->SetText(Concat("Daily wage: ", Definition().DailyWage));
  if (m_HiringCostText) m_HiringCostText->SetText(Concat("Hiring cost: ", Definition().HiringCost));
}

void StaffItem::ShowRequirement(Text* text, std::string caption, bool met) const {
  if (!text) return;
  text->SetText(std::move(caption));
  text->SetColor(met ? m_CompletedRequirementColor : m_IncompletedRequirementColor);
}

// A cashier's row.

bool CashierItem::CompletedCheckout() const {
  const ProgressionContainer* progression = Progression();
  return progression && progression->CompletedCheckoutCount >= m_CashierSetup->CheckoutGoalToUnlock;
}

bool CashierItem::HireRule() const {
  return CompletedCheckout() && ReachedRequiredLevel() && CanAfford(m_CashierSetup->HiringCost);
}

void CashierItem::WatchRequirements() {
  // A goal already reached needs no handler.
  if (auto* counters = CheckoutManager::Find(); counters && !CompletedCheckout()) {
    counters->onCheckoutCompleted.Add(this, &CashierItem::UpdateCheckoutObjective);
  }
}

void CashierItem::Setup() {
  SetFacts(m_CashierName.Get(), m_CashierSetup->CashierName);
  UpdateCheckoutObjective();
  UpdateRequiredStoreLevel(false);
  const auto* roster = EmployeeManager::Find();
  // Last, because the roster's answer picks the button to show; without a roster the row counts as
  // not hired.
  SetHired(roster && roster->IsCashierHired(m_CashierSetup->ID));
}

void CashierItem::UpdateCheckoutObjective() {
  const ProgressionContainer* progression = Progression();
  // The count isn't capped at the goal: with a goal of 50, a row set up after 57 checkouts reads
  // 57/50. One that reaches the goal while listening stays at 50/50, as its handler then goes.
  const int done = progression ? progression->CompletedCheckoutCount : 0;
  const bool met = CompletedCheckout();
  ShowRequirement(m_CheckoutObjectiveText.Get(),
                  Concat("Required checkouts: ", done, "/", m_CashierSetup->CheckoutGoalToUnlock), met);
  ApplyHireRule();
  if (auto* counters = CheckoutManager::Find(); counters && met) {
    counters->onCheckoutCompleted.Remove(this, &CashierItem::UpdateCheckoutObjective);
  }
}

// The row shows what the roster did: a hire that it refused leaves the row for hiring.
void CashierItem::Hire() {
  auto* roster = EmployeeManager::Instance();
  // Checks the rule again, so a call that doesn't come from the button is held to it too.
  if (!roster || !HireRule()) return;
  roster->HireCashier(m_CashierSetup->ID, m_CashierSetup->HiringCost);
  SetHired(roster->IsCashierHired(m_CashierSetup->ID));
}

void CashierItem::Fire() {
  auto* roster = EmployeeManager::Instance();
  if (!roster) return;
  roster->FireCashier(m_CashierSetup->ID);
  // Asks the roster instead of assuming success, so the fire button stays if the cashier is still
  // employed.
  SetHired(roster->IsCashierHired(m_CashierSetup->ID));
}

// A restocker's row.

bool RestockerItem::PurchasedRack() const { return RackCount() >= m_RestockerSetup->RackGoalToUnlock; }

bool RestockerItem::HireRule() const {
  // Beyond what a cashier needs, a restocker needs the storage room itself; the level of its
  // sections plays no part.
  return PurchasedRack() && ReachedRequiredLevel() && CanAfford(m_RestockerSetup->HiringCost) && StoragePurchased();
}

void RestockerItem::WatchRequirements() {
  // Watches the room and the racks separately, since either can be met first and each handler is
  // removed on its own.
  if (auto* storage = StorageSectionManager::Find(); storage && !StoragePurchased()) {
    storage->onStoragePurchased.Add(this, &RestockerItem::UpdateStorageObjective);
  }
  if (auto* racks = RackManager::Find(); racks && !PurchasedRack()) {
    racks->OnRackCountChanged.Add(this, &RestockerItem::UpdateRackObjective);
  }
}

void RestockerItem::Setup() {
  SetFacts(m_RestockerName.Get(), m_RestockerSetup->RestockerName);
  UpdateStorageObjective();
  UpdateRackObjective();
  UpdateRequiredStoreLevel(false);
  const auto* roster = EmployeeManager::Find();
  SetHired(roster && roster->IsRestockerHired(m_RestockerSetup->ID));
}

// The storage room may have been bought while the app was closed.
void RestockerItem::OnEnable() {
  // Before Start there is nothing to refresh, as Setup will write this text itself.
  if (Started()) UpdateStorageObjective();
}

void RestockerItem::UpdateStorageObjective() {
  // Reads the saved flag, which StorageTab::Purchase sets before it raises the event. In the other
  // order the text would stay at 0/1 and the handler would remain.
  const bool bought = StoragePurchased();
  ShowRequirement(m_StorageObjectiveText.Get(), Concat("Required storage: ", bought ? "1/1" : "0/1"), bought);
  ApplyHireRule();
  if (auto* storage = StorageSectionManager::Find(); storage && bought) {
    storage->onStoragePurchased.Remove(this, &RestockerItem::UpdateStorageObjective);
  }
}

void RestockerItem::UpdateRackObjective() {
  // Rewrites the count on each change until the goal is met, then stops listening.
  const bool met = PurchasedRack();
  ShowRequirement(m_RackObjectiveText.Get(),
                  Concat("Required rack: ", RackCount(), "/", m_RestockerSetup->RackGoalToUnlock), met);
  ApplyHireRule();
  if (auto* racks = RackManager::Find(); racks && met)
    racks->OnRackCountChanged.Remove(this, &RestockerItem::UpdateRackObjective);
}

void RestockerItem::Hire() {
  auto* roster = EmployeeManager::Instance();
  // Covers the balance, level, racks and storage room in one test before the roster is asked.
  if (!roster || !HireRule()) return;
  roster->HireRestocker(m_RestockerSetup->ID, m_RestockerSetup->HiringCost);
  SetHired(roster->IsRestockerHired(m_RestockerSetup->ID));
}

void RestockerItem::Fire() {
  auto* roster = EmployeeManager::Instance();
  if (!roster) return;
  roster->FireRestocker(m_RestockerSetup->ID);
  // As with the cashier, the roster's state after the call decides which button shows.
  SetHired(roster->IsRestockerHired(m_RestockerSetup->ID));
}

}  // namespace aisle
