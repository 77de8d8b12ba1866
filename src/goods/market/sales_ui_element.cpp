/*
 * Shows the name, unit price, count and total of something on sale, and turns count edits into a
 * new total. The count lives in a shared ItemQuantity line, not in the element, so a cart row and
 * the cart's order can work on the same object. Products and furniture pass through the line-based
 * Setup, which ends by refreshing the total; decor sets two texts and has no line of its own.
 */
#include "goods/market/sales_ui_element.h"

#include <algorithm>
#include <charconv>

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "goods/pricing/price_manager.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace aisle {

namespace {

// Null for products and furniture, which are not decor.
const DecorDefinition* DecorOf(SalesType type, int id) {
  const auto& ids = *IDManager::Instance();
  if (type == SalesType::WALLPAPER) return ids.WallpaperSO(id);
  if (type == SalesType::FLOOR) return ids.FloorSO(id);
  if (type == SalesType::CEILING) return ids.CeilingSO(id);
  return nullptr;
}

/// 0 unless the whole text is a number.
int ReadCount(const std::string& text) {
  int count = 0;
  const char* end = text.data() + text.size();
  // "12a" stops at the letter and gives 0. A number too large for an int also gives 0, because
  // from_chars then leaves count untouched.
  return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

}  // namespace

int UnitsPerBox(int productID) { return IDManager::Instance()->ProductSO(productID)->GridLayoutInBox.productCount; }

float OrderCost(SalesType type, int id, int count) {
  if (type != SalesType::PRODUCT) return IDManager::Instance()->FurnitureSO(id)->Cost * static_cast<float>(count);
  // Products are ordered by the box: 2 boxes of 12 units at 1.50 cost 36.00. Furniture is priced
  // by the piece.
  return PriceManager::Instance()->CurrentCost(id) * static_cast<float>(count) * static_cast<float>(UnitsPerBox(id));
}

void SalesUIElement::Setup(int id, SalesType type) {
  auto line = std::make_shared<ItemQuantity>();
  line->Products[id] = 1;
  // Must come before the texts below: it writes brand and name together and the price of a box,
  // which a product's catalogue card replaces with separate texts and the price of a unit.
  Setup(std::move(line), type);
  if (type != SalesType::PRODUCT) return;

  const ProductSO& product = *IDManager::Instance()->ProductSO(id);
  m_ProductBrandText->SetText(product.ProductBrand);
  m_ProductNameText->SetText(product.ProductName);
  m_UnitPriceText->SetText(Extensions::ToMoneyText(PriceManager::Instance()->CurrentCost(id)));
}

void SalesUIElement::Setup(std::shared_ptr<ItemQuantity> line, SalesType type) {
  m_ProductQuantity = std::move(line);
  m_ProductID = m_ProductQuantity->FirstItemID();
  m_SalesType = type;
  if (type == SalesType::PRODUCT) {
    const ProductSO& product = *IDManager::Instance()->ProductSO(m_ProductID);
    m_ProductNameText->SetText(product.ProductBrand + " " + product.ProductName);
    m_UnitPriceText->SetText(Extensions::ToMoneyText(OrderCost(type, m_ProductID, 1)));
  } else if (type == SalesType::SHELF) {
    const FurnitureSO& furniture = *IDManager::Instance()->FurnitureSO(m_ProductID);
    m_ProductNameText->SetText(furniture.ItemName);
    m_UnitPriceText->SetText(Extensions::ToMoneyText(furniture.Cost));
  }
  UpdateTotalPrice();
}

void SalesUIElement::Setup(SalesType type, int id) {
  const DecorDefinition* decor = DecorOf(type, id);
  if (!decor) return;
  m_ProductNameText->SetText(decor->WallpaperName);
  m_UnitPriceText->SetText(Extensions::ToMoneyText(decor->Cost));
}

void SalesUIElement::UpdateTotalPrice() {
  // Written without notifying, so that this refresh does not set off the field's own change
  // listeners.
  m_ItemCountInput->SetTextWithoutNotify(std::to_string(ItemCount()));
  // For other types the total keeps its last value, which is 0 at first.
  if (m_SalesType == SalesType::PRODUCT || m_SalesType == SalesType::SHELF) {
    m_TotalPrice = OrderCost(m_SalesType, m_ProductID, ItemCount());
  }
  m_TotalPriceText->SetText(Extensions::ToMoneyText(m_TotalPrice));
}

void SalesUIElement::OnItemCountChangedByButtons(int amount) {
  if (amount == 0) return;
  // The count stays between 1 and the largest: pressing minus at 1 leaves 1.
  m_ProductQuantity->SetFirstItemCount(std::clamp(ItemCount() + amount, 1, kLargestCount));
  UpdateTotalPrice();
}

void SalesUIElement::OnItemCountChangedByInput(const std::string& text) {
  if (const int count = ReadCount(text); count > 0)
    m_ProductQuantity->SetFirstItemCount(std::min(count, kLargestCount));
  // Runs even when the text was rejected, so that "abc" or "0" in the field is replaced by the
  // count still in force.
  UpdateTotalPrice();
}

}  // namespace aisle
