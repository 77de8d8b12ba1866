#include "goods/licences/product_license_manager.h"

#include <algorithm>

#include "core/catalogue/id_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"

namespace aisle {
namespace {

void AppendProducts(const ProductLicenseSO& licence, std::vector<int>& products) {
  for (const ProductSO* product : licence.Products) products.push_back(product->ID);
}

}  // namespace

int ProductLicenseManager::UnlockedLicenseCount() const { return static_cast<int>(m_UnlockedLicenses->size()) - 1; }

bool ProductLicenseManager::IsLicenseUnlocked(int id) const {
  return std::find(m_UnlockedLicenses->begin(), m_UnlockedLicenses->end(), id) != m_UnlockedLicenses->end();
}

void ProductLicenseManager::PurchaseLicense(int licenseID) {
  m_UnlockedLicenses->push_back(licenseID);
  UpdateUnlockedProducts();
  onLicensePurchased(licenseID);
}

// The lists are made on waking rather than on starting, so that the market, the pricing model and the customers can
// read them when they start, whatever order the scene builds them in.
void ProductLicenseManager::Awake() {
  std::vector<int>& saved = SaveManager::Instance()->Progression->UnlockedLicenses;
  if (saved.empty()) {
    for (const ProductLicenseSO* licence : m_DefaultUnlockedLicenses) m_OwnUnlockedLicenses.push_back(licence->ID);
    saved = m_OwnUnlockedLicenses;
  }
  // From here on the saved list is the live one, so a purchase reaches the next save without copying.
  m_UnlockedLicenses = &saved;

  StoreLevelManager* level = StoreLevelManager::Instance();
  const int currentLevel = level ? level->CurrentLevel() : 0;
  for (const ProductLicenseSO* licence : m_Licenses) {
    AppendProducts(*licence, m_AllProducts);
    if (licence->RequiredPlayerLevel <= currentLevel) AppendProducts(*licence, m_ProductsExpectedByLevel);
  }
  UpdateUnlockedProducts();
}

void ProductLicenseManager::Start() {
  StoreLevelManager* level = StoreLevelManager::Instance();
  if (level) level->onLevelChanged.Add(this, &ProductLicenseManager::UpdateExpectedProducts).Until(level->onDisabled);
}

void ProductLicenseManager::OnDisable() { onDisabled(); }

void ProductLicenseManager::UpdateUnlockedProducts() {
  m_UnlockedProducts.clear();
  const IDManager& ids = *IDManager::Instance();
  for (const int id : *m_UnlockedLicenses) {
    // An ID that no licence carries (a save of another version) gives no products; the catalogue logs it.
    if (const ProductLicenseSO* licence = ids.ProductLicenseSO(id)) AppendProducts(*licence, m_UnlockedProducts);
  }
}

void ProductLicenseManager::UpdateExpectedProducts(bool levelUp) {
  if (!levelUp) return;
  const int level = StoreLevelManager::Instance()->CurrentLevel();
  for (const ProductLicenseSO* licence : m_Licenses) {
    if (licence->RequiredPlayerLevel == level) AppendProducts(*licence, m_ProductsExpectedByLevel);
  }
}

}  // namespace aisle
