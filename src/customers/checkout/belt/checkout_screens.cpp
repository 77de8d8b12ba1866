/*
 * Fills the texts of the scanned-product list and of the cash register. CheckoutScreen::AddProduct
 * looks for a row with the unit's product ID and either raises its count or spawns and sets up a
 * new CheckoutItem. Rows work out their own totals, while the sum of the sale is read from
 * Checkout::TotalPrice after each change to the list. The register's amount setters only format
 * what they are given.
 */
#include "customers/checkout/belt/checkout_screens.h"

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "customers/checkout/checkout.h"
#include "platform/pool.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

void Show(const Ref<Text>& text, float amount) {
  if (text) text->SetText(Extensions::ToMoneyText(amount, text->FontSize()));
}

}  // namespace

void CheckoutItem::Setup(const aisle::Product& product) {
  const int id = product.ProductSO() ? product.ProductSO()->ID : 0;
  m_Product = ItemQuantity(id, product.Price());
  UpdateUI(true);
}

// The row keeps the price it was set up with, whatever price a later unit carries: at 2.50 and a
// count of 3, its total is 7.50.
void CheckoutItem::AddProduct(const aisle::Product& product) {
  if (!product.ProductSO() || product.ProductSO()->ID != m_Product.FirstItemID()) {
    return Log::Warning("Product type miss-match on Checkout Item");
  }
  m_Product.SetFirstItemCount(m_Product.FirstItemCount() + 1);
  UpdateUI(false);
}

// Only setup writes the name and unit price; count and total are written on every call that finds
// the product.
void CheckoutItem::UpdateUI(bool setup) {
  const ProductSO* kind = m_Product.HasLabel() ? IDManager::Instance()->ProductSO(m_Product.FirstItemID()) : nullptr;
  if (!kind) return Log::Error("Product is null on Checkout Item");
  const float price = m_Product.ProductPrice.ValueOr(m_Product.FirstItemID(), 0.f);
  if (setup) {
    Log::Info("m_Product", kind->ProductName);
    Log::Info("m_Product", m_ProductNameText ? m_ProductNameText->Object().Name() : "");
    if (m_ProductNameText) m_ProductNameText->SetText(kind->ProductName);
    Show(m_PriceText, price);
  }
  if (m_UnitCountText) m_UnitCountText->SetText(std::to_string(m_Product.FirstItemCount()));
  Show(m_TotalText, price * static_cast<float>(m_Product.FirstItemCount()));
}

void CheckoutScreen::AddProduct(const Product& product) {
  const int id = product.ProductSO() ? product.ProductSO()->ID : 0;
  const auto row = std::ranges::find_if(m_CheckoutItems, [&](const Ref<CheckoutItem>& item) {
    return item && item->Product().FirstItemID() == id;
  });
  if (row != m_CheckoutItems.end()) {
    (*row)->AddProduct(product);
  } else if (auto* item = Pool::Spawn<CheckoutItem>(m_CheckoutItem, m_ContentParent.Get())) {
    item->Setup(product);
    m_CheckoutItems.emplace_back(*item);
  }
  // Runs even when no row could be spawned, as the sale's total does not depend on the list.
  UpdateTotalPrice();
}

// The total shown afterwards is whatever the Checkout still holds, so emptying the list does not
// bring it to zero by itself.
void CheckoutScreen::Clear() {
  for (const auto& item : std::exchange(m_CheckoutItems, {})) {
    if (item) Pool::Despawn(*item);
  }
  UpdateTotalPrice();
}

void CheckoutScreen::UpdateTotalPrice() { Show(m_TotalPriceText, m_Checkout ? m_Checkout->TotalPrice() : 0.f); }

void CashRegisterScreen::SetTotalText(float amount) { Show(m_TotalText, amount); }
void CashRegisterScreen::SetReceivedText(float amount) { Show(m_ReceivedText, amount); }
void CashRegisterScreen::SetCorrectChangeText(float amount) { Show(m_CorrectChangeText, amount); }
void CashRegisterScreen::SetChangeText(float amount) { Show(m_ChangeText, amount); }
void CashRegisterScreen::SetChangeTextColor(Color color) {
  if (m_ChangeText) m_ChangeText->SetColor(color);
}

}  // namespace aisle
