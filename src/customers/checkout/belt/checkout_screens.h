#pragma once

#include <vector>

#include "core/save/element_records.h"
#include "platform/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace aisle {

class Checkout;
class Product;
class Text;

/// One line of the product screen.
class CheckoutItem : public Component {
 public:
  // Set by the template.
  Ref<Text> m_ProductNameText;
  Ref<Text> m_UnitCountText;
  Ref<Text> m_PriceText;
  Ref<Text> m_TotalText;

  const ItemQuantity& Product() const { return m_Product; }
  void SetProduct(ItemQuantity product) { m_Product = std::move(product); }

  void Setup(const aisle::Product& product);
  void AddProduct(const aisle::Product& product);
  void UpdateUI(bool setup);

 private:
  ItemQuantity m_Product;
};

/// Lists what has been scanned, and shows the running total.
class CheckoutScreen : public Component {
 public:
  // Set by the template.
  Template m_CheckoutItem;  ///< Carries a `CheckoutItem`.
  Ref<SceneObject> m_ContentParent;
  Ref<Text> m_TotalPriceText;
  Ref<Checkout> m_Checkout;

  const std::vector<Ref<CheckoutItem>>& Items() const { return m_CheckoutItems; }

  void AddProduct(const Product& product);
  void Clear();
  void UpdateTotalPrice();

 private:
  void Start() override { UpdateTotalPrice(); }

  std::vector<Ref<CheckoutItem>> m_CheckoutItems;
};

/// The register's display, for a cash sale.
class CashRegisterScreen : public Component {
 public:
  // Set by the template.
  Ref<Text> m_TotalText;
  Ref<Text> m_ReceivedText;
  Ref<Text> m_CorrectChangeText;
  Ref<Text> m_ChangeText;

  void SetTotalText(float amount);
  void SetReceivedText(float amount);
  void SetCorrectChangeText(float amount);
  void SetChangeText(float amount);
  void SetChangeTextColor(Color color);
};

/// Marks the register's model.
class CashRegister : public Component {};

}  // namespace aisle
