#pragma once

#include "goods/market/sales_ui_element.h"
#include "platform/ui.h"

namespace aisle {

/// A row of the market: what a cart line or a sales card needs of one, without looks.
inline void BuildRow(SceneObject& root, SalesUIElement& row) {
  row.m_ProductNameText = root.AddChild("Name").Add<Text>();
  row.m_ProductBrandText = root.AddChild("Brand").Add<Text>();
  row.m_UnitPriceText = root.AddChild("Unit price").Add<Text>();
  row.m_TotalPriceText = root.AddChild("Total").Add<Text>();
  row.m_ItemCountInput = root.AddChild("Count").Add<InputField>();
}

}  // namespace aisle
