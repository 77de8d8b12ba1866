/*
 * Fills the rows of the licence list and sells from them. LicensesTab::Start spawns a row for each
 * offered licence that is still locked, and Setup fills it and subscribes it to money and level
 * changes, which refresh its button. Purchase takes the money and tells the licence manager, whose
 * event leads the tab to drop the row. Rows and labels come from the pool, so OnDespawn has to
 * give back what Setup took.
 */
#include "management/licences/license_item.h"

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/store/store_level_manager.h"
#include "goods/licences/product_license_manager.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/ui.h"

namespace aisle {

bool LicenseItem::m_AvailableStoreLevel() const {
  const StoreLevelManager* level = StoreLevelManager::Find();
  return m_ProductLicense && level && level->CurrentLevel() >= m_ProductLicense->RequiredPlayerLevel;
}

void LicenseItem::Setup(int licenseID) {
  m_licenseID = licenseID;
  m_ProductLicense = IDManager::Instance()->ProductLicenseSO(licenseID);
  // OnDespawn leaves this flag as it was, so a row reused from the pool would otherwise start out
  // as purchased.
  m_Purchased = false;
  if (!m_ProductLicense) return;
  m_LicenseName->SetText(m_ProductLicense->LicenseName());
  m_Cost = m_ProductLicense->PurchasingCost;
  m_CostText->SetText(Extensions::ToMoneyText(m_Cost));
  m_RequiredLevelText->SetText(Concat("Level: ", m_ProductLicense->RequiredPlayerLevel));
  SpawnProductsList();
  // Sets the colour and the button now, since the subscriptions below report only later changes.
  CheckIfReachedRequiredLevel();

  auto& money = *MoneyManager::Instance();
  m_MoneySubscription = money.onMoneyTransition.Add(this, &LicenseItem::UpdatePurchaseButton).Until(money.onDisabled);
  auto& level = *StoreLevelManager::Instance();
  m_LevelSubscription =
      level.onLevelChanged.Add(this, &LicenseItem::CheckIfReachedRequiredLevel).Until(level.onDisabled);
}

void LicenseItem::SpawnProductsList() {
  const auto& products = m_ProductLicense->Products;
  for (size_t i = 0; i < products.size(); ++i) {
    // The first product goes into the label that belongs to the row, and the others get pooled
    // ones. Only those are kept in m_ProductLabels, so three products leave two labels to despawn.
    if (i == 0) {
      m_ProductItem->SetText(products[i]->ComplexName(m_ProductItem->FontSize()));
      continue;
    }
    auto* label = Pool::Spawn<Text>(m_ProductItemTemplate, m_ProductListContent.Get());
    if (!label) continue;
    label->SetText(products[i]->ComplexName(label->FontSize()));
    m_ProductLabels.emplace_back(label->Object());
  }
}

void LicenseItem::CheckIfReachedRequiredLevel(bool) {
  m_RequiredLevelText->SetColor(m_AvailableStoreLevel() ? m_ReachedRequiredStoreLevelColor
                                                        : m_NotReachedRequiredStoreLevelColor);
  UpdatePurchaseButton();
}

void LicenseItem::UpdatePurchaseButton(float, MoneyManager::TransitionType) {
  if (!m_PurchaseButton) return;
  if (m_Purchased) {
    m_PurchaseButton->SetInteractable(false);
    if (m_PurchaseButtonText) m_PurchaseButtonText->SetText("PURCHASED");
    return;
  }
  m_PurchaseButton->SetInteractable(MoneyManager::Instance()->HasMoney(m_Cost) && m_AvailableStoreLevel());
}

// Checks money and level itself instead of relying on the button's state. The licence manager is
// told last, because its event can despawn this row while the call is still running.
void LicenseItem::Purchase() {
  if (m_Purchased || !m_ProductLicense || !MoneyManager::Instance()->HasMoney(m_Cost) || !m_AvailableStoreLevel()) {
    return;
  }
  // Goes up before the money moves, so a second call stops at the check above. With both
  // subscriptions cancelled, the sale does not refresh the button through them, hence the direct
  // call below.
  m_Purchased = true;
  m_LevelSubscription.Cancel();
  m_MoneySubscription.Cancel();
  MoneyManager::Instance()->MoneyTransition(-m_Cost, MoneyManager::TransitionType::UPGRADE_COSTS);
  UpdatePurchaseButton();
  // The tab hears of it and takes this row away.
  ProductLicenseManager::Instance()->PurchaseLicense(m_licenseID);
}

void LicenseItem::OnDespawn() {
  for (const auto& label : m_ProductLabels) {
    if (label) Pool::Despawn(*label);
  }
  m_ProductLabels.clear();
  m_LevelSubscription.Cancel();
  m_MoneySubscription.Cancel();
  m_ProductLicense = nullptr;
}

void LicensesTab::Start() {
  const ProductLicenseManager& licences = *ProductLicenseManager::Instance();
  const auto& all = licences.Licenses();
  // The starting licence, first in the list, is never offered.
  for (size_t i = 1; i < all.size(); ++i) {
    if (licences.IsLicenseUnlocked(all[i]->ID)) continue;
    auto* row = Pool::Spawn<LicenseItem>(m_LicenseItemTemplate, m_LicensesContent.Get());
    if (!row) continue;
    row->Setup(all[i]->ID);
    m_LicenseItems.emplace_back(row);
  }
  CheckLicenseCount();
  auto& manager = *ProductLicenseManager::Instance();
  manager.onLicensePurchased.Add(this, &LicensesTab::OnPurchasedLicense).Until(manager.onDisabled);
}

void LicensesTab::OnPurchasedLicense(int id) {
  const auto found = std::find_if(m_LicenseItems.begin(), m_LicenseItems.end(),
                                  [id](const Ref<LicenseItem>& row) { return row && row->LicenseID() == id; });
  if (found == m_LicenseItems.end()) return;
  // The row is fetched before the erase, which invalidates the iterator.
  LicenseItem& row = **found;
  m_LicenseItems.erase(found);
  Pool::Despawn(row);
  CheckLicenseCount();
}

void LicensesTab::CheckLicenseCount() {
  // Also covers a store that owns everything on Start, when no row was spawned.
  if (m_LicenseItems.empty() && m_PurchasedAllText) m_PurchasedAllText->SetActive(true);
}

}  // namespace aisle
