#pragma once

#include "core/catalogue/definitions.h"
#include "core/localization/localization_manager.h"
#include "core/singleton.h"
#include "platform/event.h"

namespace aisle {

/// The licences that the store owns, and the product lists that follow from them: the products of the owned
/// licences, of all licences, and of every licence that the store level allows. None of them drops duplicates.
class ProductLicenseManager : public Singleton<ProductLicenseManager>, public ILicenseList {
 public:
  // Set by the scene.
  Definitions<ProductLicenseSO> m_Licenses;  ///< The first is the starting licence.
  Definitions<ProductLicenseSO> m_DefaultUnlockedLicenses;

  Event<int> onLicensePurchased;  ///< With the licence's ID.
  Event<> onDisabled;

  const std::vector<int>& UnlockedProducts() const { return m_UnlockedProducts; }
  const std::vector<int>& AllPoducts() const { return m_AllProducts; }
  const std::vector<int>& ProductsExpectedByLevel() const { return m_ProductsExpectedByLevel; }
  const std::vector<int>& UnlockedWalls() const { return m_UnlockedWalls; }
  const Definitions<ProductLicenseSO>& Licenses() const { return m_Licenses; }
  const Definitions<ProductLicenseSO>& AllLicenses() const override { return m_Licenses; }
  /// The starting licence is not counted.
  int UnlockedLicenseCount() const;
  bool IsLicenseUnlocked(int id) const;
  /// The price has been charged already.
  void PurchaseLicense(int licenseID);

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void UpdateUnlockedProducts();
  void UpdateExpectedProducts(bool levelUp);

  std::vector<int> m_OwnUnlockedLicenses;
  std::vector<int>* m_UnlockedLicenses = &m_OwnUnlockedLicenses;  ///< The saved list once started.
  std::vector<int> m_UnlockedProducts;
  std::vector<int> m_UnlockedWalls;
  std::vector<int> m_AllProducts;
  std::vector<int> m_ProductsExpectedByLevel;
};

}  // namespace aisle
