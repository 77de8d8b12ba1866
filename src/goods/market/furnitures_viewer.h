#pragma once

#include <vector>

#include "goods/market/sales_ui_element.h"
#include "platform/scene/template.h"

namespace aisle {

class FurnituresViewer;
class Image;
class MarketShoppingCart;

/// A piece of furniture's card in the market.
class FurnitureSalesItem : public SalesUIElement {
 public:
  Ref<Image> m_ProductIcon;  ///< Set by the template.

  FurnituresViewer* Viewer() const { return m_ShelvesViewer; }

  void Setup(int furnitureID, FurnituresViewer& viewer);
  void AddToCart();

 private:
  Ref<FurnituresViewer> m_ShelvesViewer;
};

/// The market's page of furniture: a card for every piece in the catalogue.
class FurnituresViewer : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_ProductsContent;
  Template m_SalesItemTemplate;  ///< A card, with a `FurnitureSalesItem`.
  Ref<MarketShoppingCart> m_ShoppingCart;

  MarketShoppingCart* ShoppingCart() const { return m_ShoppingCart; }
  const std::vector<Ref<FurnitureSalesItem>>& SalesItems() const { return m_ShelvesSalesItems; }

  void SpawnFurnitures();

 private:
  void Start() override { SpawnFurnitures(); }

  std::vector<Ref<FurnitureSalesItem>> m_ShelvesSalesItems;
};

}  // namespace aisle
