#pragma once

#include <memory>
#include <string>

#include "core/enums.h"
#include "core/save/element_records.h"
#include "platform/scene/component.h"

namespace aisle {

class InputField;
class Text;

int UnitsPerBox(int productID);
/// What `count` boxes of a product, or pieces of furniture, cost today.
float OrderCost(SalesType type, int id, int count);

/// Something on sale: a card of a shop, or a row of the cart.
class SalesUIElement : public Component {
 public:
  /// Keeps sums of counts far from overflowing.
  static constexpr int kLargestCount = 1'000'000;

  // Set by the template. A decor card needs only the name and the unit price.
  Ref<Text> m_ProductNameText;
  Ref<Text> m_ProductBrandText;
  Ref<Text> m_UnitPriceText;
  Ref<Text> m_TotalPriceText;
  Ref<InputField> m_ItemCountInput;

  /// A catalogue card.
  void Setup(int id, SalesType type);
  /// A cart row, which edits that very line.
  void Setup(std::shared_ptr<ItemQuantity> line, SalesType type);
  /// A decor card.
  void Setup(SalesType type, int id);

  /// Of a product or a piece of furniture.
  int ItemID() const { return m_ProductID; }
  int ItemCount() const { return m_ProductQuantity->FirstItemCount(); }
  SalesType ItemType() const { return m_SalesType; }

  void UpdateTotalPrice();
  virtual void OnItemCountChangedByButtons(int amount);
  virtual void OnItemCountChangedByInput(const std::string& text);

 protected:
  int m_ProductID = 0;
  std::shared_ptr<ItemQuantity> m_ProductQuantity = std::make_shared<ItemQuantity>();
  float m_TotalPrice = 0;
  SalesType m_SalesType = SalesType::PRODUCT;
};

}  // namespace aisle
