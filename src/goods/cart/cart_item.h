#pragma once

#include "goods/market/sales_ui_element.h"

namespace aisle {

class MarketShoppingCart;

/// A row of the order cart. It edits its saved line in place.
class CartItem : public SalesUIElement {
 public:
  const ItemQuantity& SalesItem() const { return *m_ProductQuantity; }
  const std::shared_ptr<ItemQuantity>& Line() const { return m_ProductQuantity; }
  MarketShoppingCart* ShoppingCart() const { return m_ShoppingCart; }

  void Setup(std::shared_ptr<ItemQuantity> line, MarketShoppingCart& cart, SalesType type);
  /// These two keep the cart within its limit.
  void OnItemCountChangedByButtons(int amount) override;
  void OnItemCountChangedByInput(const std::string& text) override;
  void RemoveProductFromCart();
  void UpdateUnitPrice();

 private:
  void OnDespawn() override { m_ShoppingCart = nullptr; }
  void KeepWithinTheLimit();

  Ref<MarketShoppingCart> m_ShoppingCart;
};

}  // namespace aisle
