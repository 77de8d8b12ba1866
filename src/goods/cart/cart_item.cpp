/*
 * Lets a row change its count through the base class, then trims it to what the cart can hold and
 * has the cart total itself again.
 */
#include "goods/cart/cart_item.h"

#include "core/money/money_format.h"
#include "goods/cart/market_shopping_cart.h"
#include "platform/ui/text.h"

namespace aisle {

void CartItem::Setup(std::shared_ptr<ItemQuantity> line, MarketShoppingCart& cart, SalesType type) {
  m_ShoppingCart = cart;
  SalesUIElement::Setup(std::move(line), type);
}

void CartItem::OnItemCountChangedByButtons(int amount) {
  SalesUIElement::OnItemCountChangedByButtons(amount);
  KeepWithinTheLimit();
}

void CartItem::OnItemCountChangedByInput(const std::string& text) {
  SalesUIElement::OnItemCountChangedByInput(text);
  KeepWithinTheLimit();
}

void CartItem::KeepWithinTheLimit() {
  if (!m_ShoppingCart) return;
  if (m_ShoppingCart->CartMaxed(false)) {
    // The edit already counts in the cart: at 53 items with a limit of 50 and 12 in this row, the
    // excess of 3 leaves 9.
    m_ProductQuantity->SetFirstItemCount(ItemCount() - m_ShoppingCart->ExcessItemsCount());
    UpdateTotalPrice();
  }
  // Needed without a trim too, since the new count changes the order total and perhaps the
  // shipping.
  m_ShoppingCart->UpdateTotalPrice();
}

void CartItem::RemoveProductFromCart() {
  if (m_ShoppingCart) m_ShoppingCart->RemoveProduct(*m_ProductQuantity, m_SalesType);
}

void CartItem::UpdateUnitPrice() {
  m_UnitPriceText->SetText(Extensions::ToMoneyText(OrderCost(m_SalesType, m_ProductID, 1)));
  UpdateTotalPrice();
}

}  // namespace aisle
