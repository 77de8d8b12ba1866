#pragma once

#include <vector>

#include "core/catalogue/definitions.h"
#include "goods/market/sales_ui_element.h"
#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/template.h"

namespace aisle {

class DropDown;
class Image;
class MarketShoppingCart;
class ProductViewer;

/// A product's card in the market: its icon, the units in a box, the price of a unit, and a marker when the market's
/// cost changed this morning.
class SalesItem : public SalesUIElement {
 public:
  // Set by the template.
  Ref<Image> m_ProductIcon;
  Ref<Text> m_ProductAmountText;
  Ref<Image> m_PriceChangeIndicator;  ///< Tinted with the colour of the change; its arrow is a child.
  Ref<Text> m_PriceChangeArrow;
  std::string m_IncreasedPriceArrow = "trending_up";  ///< Pictograms, by name.
  std::string m_DecreasedPriceArrow = "trending_down";
  Color m_IncreasedPriceColor;
  Color m_DecreasedPriceColor;

  const ProductSO& Product() const;
  const std::string& ProductName() const { return Product().ProductName; }
  const std::string& ProductBrand() const { return Product().ProductBrand; }
  DisplayType StorageType() const { return Product().ProductDisplayType; }
  ProductSO::ProductCategory ProductType() const { return Product().Category; }
  ProductViewer* Viewer() const { return m_ProductViewer; }
  bool ShowsCostChange() const;

  void Setup(int productID, ProductViewer& viewer);
  void AddToCart();
  void CostChanged();
  void CostChanged(const std::vector<int>& productIDs);
  void LoadCostChangesData();
  void OnPriceManagerDisabled();

 private:
  void Start() override;

  Ref<ProductViewer> m_ProductViewer;
  Subscription m_CostChanges;
};

/// The market's page of products: a card for each product of the owned licences, with a search and two filters.
class ProductViewer : public Component {
 public:
  enum class FilterType { NAME, STORAGE_TYPE, PRODUCT_TYPE };
  /// Why a card is hidden.
  struct FilteredItem {
    Ref<SalesItem> Product;
    bool FilteredByName = false;
    bool FilteredByStorageType = false;
    bool FilteredByProductType = false;

    bool Filtered() const { return FilteredByName || FilteredByStorageType || FilteredByProductType; }
  };

  // Set by the scene. Option 0 of each drop-down stands for no filter; the others are the names of the values.
  Ref<SceneObject> m_ProductsContent;
  Template m_SalesItemTemplate;  ///< A card, with a `SalesItem`.
  Ref<InputField> m_SearchBar;
  Ref<DropDown> m_StorageTypeDropdown;
  Ref<DropDown> m_ProductTypeDropdown;
  Ref<SceneObject> m_NoProductIndicator;
  Ref<MarketShoppingCart> m_ShoppingCart;

  MarketShoppingCart* ShoppingCart() const { return m_ShoppingCart; }
  const std::vector<Ref<SalesItem>>& SalesItems() const { return m_SalesItems; }

  void SpawnUnlockedProducts();
  void UpdateUnlockedProducts(int licenseID);
  void Search(const std::string& text);
  void FilterByStorageType(int option);
  void FilterByProductType(int option);
  void AddFilter(SalesItem& card, FilterType filter);
  void RemoveFilter(SalesItem& card, FilterType filter);
  /// Null while the card is shown.
  FilteredItem* IsFiltered(const SalesItem& card);

 private:
  void Start() override;

  SalesItem* SpawnCard(int productID);
  /// By the option's text, which is the name of a value, or no filter for option 0.
  void Filter(DropDown* dropDown, int option, int& remembered, FilterType filter,
              const std::function<std::string(const SalesItem&)>& valueOf);
  void ShowNoProductIndicator();

  std::vector<Ref<SalesItem>> m_SalesItems;
  int m_CurrentStorageTypeFilter = 0;
  int m_CurrentProductTypeFilter = 0;
  std::vector<FilteredItem> m_FilteredProducts;
};

}  // namespace aisle
