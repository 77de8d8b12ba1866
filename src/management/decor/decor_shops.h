#pragma once

#include <string>
#include <vector>

#include "core/money/money_manager.h"
#include "goods/market/sales_ui_element.h"
#include "platform/color.h"
#include "platform/event.h"
#include "platform/rendering/material.h"
#include "platform/rendering/texture.h"
#include "platform/scene/template.h"

namespace aisle {

class DropDown;
class Image;
class InputField;
class InteriorVisualManager;
class MarketShoppingCart;
class DecorViewer;
struct DecorDefinition;

/// What tells the three decor shops apart.
struct DecorKind {
  SalesType type;
  const char* ownedPrefix;  ///< The owned flag of item N is this followed by N.
  const char* choiceKey;    ///< The ID of the item in use.
  const DecorDefinition* (*find)(int id);
  std::vector<int> (*ids)();
  Sprite (*icon)(int id);
  void (InteriorVisualManager::*apply)(TexturePtr, TexturePtr, TexturePtr, TexturePtr);
  MaterialPtr InteriorVisualManager::*material;  ///< The surface that it dresses.

  static const DecorKind kWallpaper;
  static const DecorKind kFloor;
  static const DecorKind kCeiling;
};

/// A card of a decor shop: the item's picture, name and cost, and a buy button that becomes a select button once the
/// item is owned. Owning and choosing are kept in the save file, each under a key of its own.
class DecorSaleItem : public SalesUIElement {
 public:
  // Set by the template.
  Ref<Image> m_ProductIcon;
  Ref<Text> m_ProductAmountText;
  Ref<SceneObject> buyButton;
  Ref<SceneObject> selectButton;
  Ref<SceneObject> m_InUseMarker;  ///< Takes the select button's place on the item in use.
  /// A price-change marker, as on the market's cards; decor costs never change, so the card only ever hides it.
  Ref<Image> m_PriceChangeIndicator;
  Sprite m_IncreasedPriceArrow;
  Sprite m_DecreasedPriceArrow;
  Color m_IncreasedPriceColor = Color::Hex(0xD9443A);
  Color m_DecreasedPriceColor = Color::Hex(0x1F8A4C);

  int id = -1;
  float price = 0;

  /// What a free item, the store's own look, shows in the cost's place.
  static constexpr const char* kIncludedText = "Included";
  /// What a bought item shows there.
  static constexpr const char* kOwnedText = "Owned";

  /// Bought, or free: a free item is the look that the store comes with.
  bool Owned() const;
  /// It is the saved choice of its surface.
  bool Chosen() const;
  /// The surface shows it: the saved choice, or with none saved, the item whose map the surface already holds.
  bool InUse() const;

  /// Buys it, without putting it up.
  void Buy();
  /// Puts it up, and remembers the choice. Without the interior manager, nothing happens.
  void Select();
  /// Shows the select button in the buy button's place.
  void UpdateButton();
  /// Shows whether it is the item in use.
  void ShowChoice();
  /// The buy button can be pressed while the balance covers the price.
  void UpdateBuyable(float amount = 0, MoneyManager::TransitionType type = {});
  /// Decor costs do not move with the market.
  void CostChanged(const std::vector<int>& products);
  void OnPriceManagerDisabled();

  const DecorKind& Kind() const { return m_Kind; }

 protected:
  explicit DecorSaleItem(const DecorKind& kind) : m_Kind(kind) {}
  void SetupCard(int productID, DecorViewer& viewer);

  Ref<DecorViewer> m_ProductViewer;

 private:
  void Start() override;
  void OnDestroy() override;

  const DecorKind& m_Kind;
  Subscription m_CostChanges;
  Subscription m_MoneyChanges;
};

/// The list of a decor shop: a card for every item of its kind, at every store level. It is never searched or
/// filtered: the search and filter parts that it shares with the market's lists stay unused.
class DecorViewer : public Component {
 public:
  enum class FilterType { NAME, STORAGE_TYPE, PRODUCT_TYPE };
  struct FilteredItem {
    Ref<DecorSaleItem> Product;
    bool FilteredByName = false;
    bool FilteredByStorageType = false;
    bool FilteredByProductType = false;

    bool Filtered() const { return FilteredByName || FilteredByStorageType || FilteredByProductType; }
  };

  // Set by the scene.
  Ref<SceneObject> m_Content;  ///< The cards' parent.
  Template m_CardTemplate;
  Ref<SceneObject> m_WindowTab;
  Ref<InputField> m_SearchBar;
  Ref<DropDown> m_StorageTypeDropdown;
  Ref<DropDown> m_ProductTypeDropdown;
  Ref<SceneObject> m_NoProductIndicator;
  Ref<MarketShoppingCart> m_ShoppingCart;

  const std::vector<Ref<DecorSaleItem>>& Cards() const { return m_Cards; }

  void SpawnUnlockedProducts();
  /// After a choice: every card shows whether it is the one in use.
  void ShowChoice() const;

 protected:
  virtual DecorSaleItem* SpawnCard(int id) = 0;
  virtual const DecorKind& Kind() const = 0;

  std::vector<Ref<DecorSaleItem>> m_Cards;
  int m_CurrentStorageTypeFilter = 0;
  int m_CurrentProductTypeFilter = 0;
  std::vector<FilteredItem> m_FilteredProducts;
};

class WallViewer;
class FloorViewer;
class CeilingViewer;

class WallpaperSaleItem final : public DecorSaleItem {
 public:
  WallpaperSaleItem() : DecorSaleItem(DecorKind::kWallpaper) {}
  void Setup(int productID, WallViewer& productViewer);
  void SetWallpaper() { Select(); }
};

class FloorSaleItem final : public DecorSaleItem {
 public:
  FloorSaleItem() : DecorSaleItem(DecorKind::kFloor) {}
  void Setup(int productID, FloorViewer& productViewer);
  void SetFloor() { Select(); }
};

class CeilingSaleItem final : public DecorSaleItem {
 public:
  CeilingSaleItem() : DecorSaleItem(DecorKind::kCeiling) {}
  void Setup(int productID, CeilingViewer& productViewer);
  void SetCeiling() { Select(); }
};

/// Builds its cards when it starts.
class WallViewer final : public DecorViewer {
 public:
  Ref<SceneObject>& m_WallpaperContent() { return m_Content; }
  const std::vector<Ref<DecorSaleItem>>& m_WallpapersSalesItems() const { return m_Cards; }

 private:
  void Start() override { SpawnUnlockedProducts(); }
  DecorSaleItem* SpawnCard(int id) override;
  const DecorKind& Kind() const override { return DecorKind::kWallpaper; }
};

/// Builds its cards when it starts.
class FloorViewer final : public DecorViewer {
 public:
  Ref<SceneObject>& m_FloorContent() { return m_Content; }
  const std::vector<Ref<DecorSaleItem>>& m_FloorSalesItems() const { return m_Cards; }

 private:
  void Start() override { SpawnUnlockedProducts(); }
  DecorSaleItem* SpawnCard(int id) override;
  const DecorKind& Kind() const override { return DecorKind::kFloor; }
};

/// Builds its cards when it wakes.
class CeilingViewer final : public DecorViewer {
 public:
  Ref<SceneObject>& m_FloorContent() { return m_Content; }
  const std::vector<Ref<DecorSaleItem>>& m_CeilingSaleItems() const { return m_Cards; }

 private:
  void Awake() override { SpawnUnlockedProducts(); }
  DecorSaleItem* SpawnCard(int id) override;
  const DecorKind& Kind() const override { return DecorKind::kCeiling; }
};

}  // namespace aisle
