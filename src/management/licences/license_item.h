#pragma once

#include "core/catalogue/definitions.h"
#include "core/money/money_manager.h"
#include "platform/scene.h"

namespace aisle {

class Button;
class Text;

/// A licence that the store may buy: its cost, its level, the products it brings, and a buy button.
class LicenseItem : public Component {
 public:
  // Set by the scene.
  Ref<Text> m_LicenseName;
  Ref<Text> m_ProductItem;         ///< The first product.
  Template m_ProductItemTemplate;  ///< A further product's label.
  Ref<Text> m_CostText;
  Ref<SceneObject> m_ProductListContent;
  float m_ProductTypeTextSize = 1;  ///< Nothing reads it.
  Ref<Text> m_RequiredLevelText;
  Color m_ReachedRequiredStoreLevelColor, m_NotReachedRequiredStoreLevelColor;
  Ref<Button> m_PurchaseButton;
  Ref<Text> m_PurchaseButtonText;

  int LicenseID() const { return m_licenseID; }
  bool m_AvailableStoreLevel() const;
  bool Purchased() const { return m_Purchased; }

  void Setup(int licenseID);
  void SpawnProductsList();
  void CheckIfReachedRequiredLevel(bool = false);
  void UpdatePurchaseButton(float = 0, MoneyManager::TransitionType = {});
  void Purchase();

 private:
  void OnDespawn() override;

  float m_Cost = 0;
  int m_licenseID = -1;
  const ProductLicenseSO* m_ProductLicense = nullptr;
  bool m_Purchased = false;
  std::vector<Ref<SceneObject>> m_ProductLabels;
  Subscription m_LevelSubscription, m_MoneySubscription;
};

/// The licences app: a row for every licence that is not owned yet.
class LicensesTab : public Component {
 public:
  // Set by the scene.
  Template m_LicenseItemTemplate;
  Ref<SceneObject> m_LicensesContent;
  Ref<SceneObject> m_PurchasedAllText;

  const std::vector<Ref<LicenseItem>>& LicenseItems() const { return m_LicenseItems; }

  void OnPurchasedLicense(int id);
  void CheckLicenseCount();

 private:
  void Start() override;

  std::vector<Ref<LicenseItem>> m_LicenseItems;
};

}  // namespace aisle
