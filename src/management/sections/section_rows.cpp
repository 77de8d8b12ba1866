/*
 * Sells the shop's and the storage room's sections, a row for each. A tab fills its list from the
 * catalogue past the entries already bought, and its rows listen to balance, store level and
 * purchases to recolour themselves and switch their buttons. Buying charges the balance and has
 * the section manager raise the saved level; the manager's event then makes the remaining rows
 * check again and the tab remove the row whose ID is the new level. The two kinds of row differ in
 * the catalogue list, saved count and manager behind them. Storage rows appear once the room is
 * bought.
 */
#include "management/sections/section_rows.h"

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "management/sections/section_manager.h"
#include "platform/log.h"
#include "platform/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace aisle {

// A row.

bool SectionRow::m_ReachedRequiredStoreLevel() const {
  // A missing manager or definition counts as an unmet requirement, so the row can't be bought.
  const auto* level = StoreLevelManager::Find();
  return m_Section && level && level->CurrentLevel() >= m_Section->RequiredStoreLevel;
}

// Compares a count of purchases: with RequiredSectionID 2, one section bought fails and two pass;
// 0 is met from the start.
bool SectionRow::m_ReachedRequiredSection() const { return m_Section && Bought() >= m_Section->RequiredSectionID; }

bool SectionRow::Affordable() const {
  const auto* money = MoneyManager::Find();
  return money && money->HasMoney(m_Cost);
}

// Expects empty subscription lists, as OnDespawn leaves them: the assignments below replace the
// lists without calling Cancel on what they held.
void SectionRow::Setup(int sectionID) {
  m_sectionID = sectionID;
  m_Section = Definition(sectionID);
  if (m_SectionName) m_SectionName->SetText("Section " + std::to_string(sectionID + 1));
  // A section without a definition gets a price of 0 but stays unsellable, since both requirement
  // checks fail on a null m_Section.
  m_Cost = m_Section ? m_Section->Cost : 0;
  if (m_CostText) m_CostText->SetText(Extensions::ToMoneyText(m_Cost));
  if (Text* level = LevelTextLabel()) {
    level->SetText("Required store level: " + std::to_string(m_Section ? m_Section->RequiredStoreLevel : 0));
  }
  if (Text* section = SectionTextLabel()) {
    // The number shown is one above the ID, as in the name: RequiredSectionID 1 reads as section
    // 2. At 0 the label and its marker are hidden; a reused row needs the call with true to show
    // them again.
    const int required = m_Section ? m_Section->RequiredSectionID : 0;
    section->Object().SetActive(required > 0);
    if (m_RequiredSectionText) m_RequiredSectionText->Object().SetActive(required > 0);
    if (required > 0) section->SetText(SectionRequirementText(required + 1));
  }
  // The events below report only later changes, so the first colours and button state are worked
  // out here.
  CheckRequirements();

  if (auto* level = StoreLevelManager::Find()) {
    m_LevelSubscriptions = {level->onLevelChanged.Add(this, &SectionRow::OnStoreLevelChanged),
                            level->onDisabled.Add(this, &SectionRow::OnStoreLevelDisabled)};
  }
  if (Event<int>* purchased = PurchaseEvent()) {
    m_SectionSubscriptions = {purchased->Add(this, &SectionRow::OnSectionPurchased),
                              SectionsDisabledEvent()->Add(this, &SectionRow::OnSectionsDisabled)};
  }
  if (auto* money = MoneyManager::Find()) {
    m_MoneySubscriptions = {money->onMoneyTransition.Add(this, &SectionRow::UpdatePurchaseButton),
                            money->onDisabled.Add(this, &SectionRow::OnMoneyManagerDisabled)};
  }
}

// The colours go to the two marker texts, even in a growth row, whose wording sits in labels of
// its own.
void SectionRow::CheckRequirements() {
  const auto colour = [this](bool met) {
    return met ? m_ReachedRequiredStoreLevelColor : m_NotReachedRequiredStoreLevelColor;
  };
  if (m_RequiredLevelText) m_RequiredLevelText->SetColor(colour(m_ReachedRequiredStoreLevel()));
  if (m_RequiredSectionText) m_RequiredSectionText->SetColor(colour(m_ReachedRequiredSection()));
  UpdatePurchaseButton();
}

// Serves both as the money handler and as a plain call, so it ignores its arguments and asks for
// the balance afresh.
void SectionRow::UpdatePurchaseButton(float /*amount*/, MoneyManager::TransitionType /*type*/) {
  if (m_PurchaseButton) {
    m_PurchaseButton->SetInteractable(Affordable() && m_ReachedRequiredStoreLevel() && m_ReachedRequiredSection());
  }
  // A greyed button says why: the cost turns to the unmet colour when the balance falls short.
  if (m_CostText) m_CostText->SetColor(Affordable() ? m_AffordableCostColor : m_NotReachedRequiredStoreLevelColor);
}

// Tests the conditions again, whatever the button last showed. AreaLeft() comes before the charge
// because UpgradeStore() returns silently once every area is open.
void SectionRow::Purchase() {
  if (!Affordable() || !m_ReachedRequiredStoreLevel() || !m_ReachedRequiredSection()) return;
  if (!AreaLeft()) return Log::Error("No area is left to open for section ", m_sectionID, "; nothing is charged");
  // The money handlers stay: the transition below is heard with the old level.
  if (StoreLevelManager::Find()) Unsubscribe(m_LevelSubscriptions);
  // Upgrade() raises the purchase event, which this row, just sold, no longer needs to hear.
  if (PurchaseEvent()) Unsubscribe(m_SectionSubscriptions);
  MoneyManager::Instance()->MoneyTransition(-m_Cost, MoneyManager::TransitionType::UPGRADE_COSTS);
  // Has to stay last: the event can make the tab despawn this row, and OnDespawn sets m_Cost to 0,
  // so a charge made after it would take nothing.
  Upgrade();
}

void SectionRow::OnStoreLevelChanged(bool levelUp) {
  if (levelUp) CheckRequirements();
}

// The manager raises the level before the event, so Bought() already counts the new section here.
void SectionRow::OnSectionPurchased(int /*level*/) { CheckRequirements(); }

void SectionRow::OnStoreLevelDisabled() { Unsubscribe(m_LevelSubscriptions); }
void SectionRow::OnSectionsDisabled() { Unsubscribe(m_SectionSubscriptions); }
void SectionRow::OnMoneyManagerDisabled() { Unsubscribe(m_MoneySubscriptions); }

// Purchase, a manager's disabled event and OnDespawn can all reach the same list; clearing it
// makes a repeated call do nothing.
void SectionRow::Unsubscribe(std::vector<Subscription>& subscriptions) {
  for (const Subscription& subscription : subscriptions) subscription.Cancel();
  subscriptions.clear();
}

void SectionRow::OnDespawn() {
  Unsubscribe(m_LevelSubscriptions);
  Unsubscribe(m_SectionSubscriptions);
  Unsubscribe(m_MoneySubscriptions);
  m_Section = nullptr;
  m_sectionID = 0;
  m_Cost = 0;
}

// The two kinds.

const SectionDefinition* GrowthSectionItem::Definition(int id) const { return IDManager::Instance()->SectionSO(id); }
int GrowthSectionItem::Bought() const { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }
void GrowthSectionItem::Upgrade() const {
  if (auto* sections = SectionManager::Instance()) sections->UpgradeStore();
}
bool GrowthSectionItem::AreaLeft() const {
  // No manager counts as no area left, which stops Purchase before it charges.
  const auto* sections = SectionManager::Find();
  return sections && sections->AreaLeft();
}
Event<int>* GrowthSectionItem::PurchaseEvent() const {
  // On null, Setup skips both section subscriptions, so it asks for the disabled event only when
  // there is a manager.
  auto* sections = SectionManager::Find();
  return sections ? &sections->onSectionPurchased : nullptr;
}
Event<>* GrowthSectionItem::SectionsDisabledEvent() const {
  auto* sections = SectionManager::Find();
  return sections ? &sections->onDisabled : nullptr;
}
std::string GrowthSectionItem::SectionRequirementText(int section) const {
  return "Required section: " + std::to_string(section);
}

const SectionDefinition* StorageSectionItem::Definition(int id) const { return IDManager::Instance()->StorageSO(id); }
int StorageSectionItem::Bought() const { return SaveManager::Instance()->Storage->StorageLevel; }
void StorageSectionItem::Upgrade() const {
  if (auto* sections = StorageSectionManager::Instance()) sections->UpgradeStore();
}
bool StorageSectionItem::AreaLeft() const {
  const auto* sections = StorageSectionManager::Find();
  return sections && sections->AreaLeft();
}
Event<int>* StorageSectionItem::PurchaseEvent() const {
  auto* sections = StorageSectionManager::Find();
  return sections ? &sections->onStorageSectionPurchased : nullptr;
}
Event<>* StorageSectionItem::SectionsDisabledEvent() const {
  auto* sections = StorageSectionManager::Find();
  return sections ? &sections->onDisabled : nullptr;
}
std::string StorageSectionItem::SectionRequirementText(int section) const {
  return "Required section " + std::to_string(section);
}

// The lists.

void SectionRowList::Fill(const std::vector<int>& ids, int bought) {
  // Skips by position, not by ID: with five entries and two bought, indexes 2 to 4 get rows. If
  // all are bought, the loop makes none and CheckCount shows the text. Old rows aren't cleared, so
  // a second call would list the sections twice.
  for (int i = std::max(bought, 0); i < static_cast<int>(ids.size()); ++i) {
    auto* row = Pool::Spawn<SectionRow>(m_RowTemplate, m_Content.Get());
    if (!row) continue;
    row->Setup(ids[i]);
    m_Rows.emplace_back(*row);
  }
  CheckCount();
}

void SectionRowList::Remove(int id) {
  const auto found = std::ranges::find_if(m_Rows, [id](const Ref<SectionRow>& row) { return row && row->ID() == id; });
  if (found == m_Rows.end()) return;
  // Despawning reads the list entry, so it comes before the erase.
  Pool::Despawn(**found);
  m_Rows.erase(found);
  CheckCount();
}

void SectionRowList::CheckCount() const {
  if (m_Rows.empty() && m_PurchasedAllText) m_PurchasedAllText->SetActive(true);
}

namespace {

template <class Definition>
std::vector<int> IDsOf(const Definitions<Definition>& list) {
  std::vector<int> ids;
  // Keeps the catalogue's order, on which Fill depends when it skips the bought entries. Entries
  // must not be null.
  for (const Definition* entry : list) ids.push_back(entry->ID);
  return ids;
}

}  // namespace

// The growth tab.

void GrowthTab::Start() {
  m_GrowthSectionItems.Fill(IDsOf(IDManager::Instance()->Sections()),
                            SaveManager::Instance()->Progression->StoreUpgradeLevel);
  if (auto* sections = SectionManager::Find()) {
    const Subscription purchased = sections->onSectionPurchased.Add(this, &GrowthTab::OnPurchasedSection);
    // The handle is captured by value because the local one is gone when the event comes; Until
    // ends this handler on the same event.
    sections->onDisabled.Add(this, [purchased] { purchased.Cancel(); }).Until(sections->onDisabled);
  }
}

// The event carries the new level: going from 2 to 3 removes the row with ID 3.
void GrowthTab::OnPurchasedSection(int id) { m_GrowthSectionItems.Remove(id); }

// The storage tab.

bool StorageTab::m_PurcasedStorage() const { return SaveManager::Instance()->Storage->Purchased; }

void StorageTab::Start() {
  if (m_CostText) m_CostText->SetText(Extensions::ToMoneyText(m_Cost));
  UpdateUI();
  UpdatePurchaseButton();
  // Once the room is bought its price no longer matters, so the tab lists the sections and leaves
  // the money events alone.
  if (m_PurcasedStorage()) return CheckStorageSections();
  if (auto* money = MoneyManager::Find()) {
    m_MoneySubscriptions = {money->onMoneyTransition.Add(this, &StorageTab::UpdatePurchaseButton),
                            money->onDisabled.Add(this, &StorageTab::UnsubscribeMoneyManager)};
  }
}

void StorageTab::UpdateUI() const {
  const bool bought = m_PurcasedStorage();
  if (m_LockedUI) m_LockedUI->SetActive(!bought);
  if (m_UnlockedUI) m_UnlockedUI->SetActive(bought);
}

void StorageTab::UpdatePurchaseButton(float /*amount*/, MoneyManager::TransitionType /*type*/) {
  const auto* money = MoneyManager::Find();
  const bool affordable = money && money->HasMoney(m_Cost);
  if (m_PurchaseButton) m_PurchaseButton->SetInteractable(affordable);
  if (m_CostText) m_CostText->SetColor(affordable ? m_AffordableCostColor : m_UnaffordableCostColor);
}

void StorageTab::UnsubscribeMoneyManager() {
  for (const Subscription& subscription : m_MoneySubscriptions) subscription.Cancel();
  m_MoneySubscriptions.clear();
}

void StorageTab::Purchase() {
  auto* money = MoneyManager::Find();
  // The last test keeps a second call from charging again and from filling the list twice.
  if (!money || !money->HasMoney(m_Cost) || m_PurcasedStorage()) return;
  money->MoneyTransition(-m_Cost, MoneyManager::TransitionType::UPGRADE_COSTS);
  // Set before UpdateUI and the event below, since both the panels and the restocker's row read
  // this flag.
  SaveManager::Instance()->Storage->Purchased = true;
  if (m_Door) m_Door->SetLocalEuler(kOpenDoorEuler);
  CheckStorageSections();
  UpdateUI();
  UnsubscribeMoneyManager();
  if (auto* sections = StorageSectionManager::Find()) sections->onStoragePurchased();
}

void StorageTab::CheckStorageSections() {
  // Reached once in a session, from Start in a game with the room bought or else from Purchase.
  m_StorageSectionItems.Fill(IDsOf(IDManager::Instance()->StorageSections()),
                             SaveManager::Instance()->Storage->StorageLevel);
  if (auto* sections = StorageSectionManager::Find()) {
    m_SectionSubscriptions = {sections->onStorageSectionPurchased.Add(this, &StorageTab::OnPurchasedStorageSection),
                              sections->onDisabled.Add(this, &StorageTab::OnSectionManagerDisabled)};
  }
}

void StorageTab::OnPurchasedStorageSection(int id) { m_StorageSectionItems.Remove(id); }

void StorageTab::OnSectionManagerDisabled() {
  for (const Subscription& subscription : m_SectionSubscriptions) subscription.Cancel();
  m_SectionSubscriptions.clear();
}

}  // namespace aisle
