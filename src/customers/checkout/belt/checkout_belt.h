#pragma once

#include <vector>

#include "core/save/element_records.h"
#include "goods/products/product.h"
#include "platform/scene/component.h"

namespace aisle {

class Checkout;

/// The units of the sale that wait to be scanned. Its object lies in the middle of the first cell; lines count along
/// its +Z, away from the scanner, and columns along its -X.
class CheckoutBelt : public Component {
 public:
  // Set by the template.
  Ref<Checkout> m_Checkout;
  float m_GridSize = 0.1f;
  Vec2i m_LineSize{};           ///< Columns and lines.
  int m_VisibleLineLength = 0;  ///< A unit that reaches beyond this many lines is hidden, and cannot be tapped.

  /// In the order in which they were laid.
  const std::vector<Ref<Product>>& Products() const { return m_Products; }

  /// Front line first. Units for which no cell is left stay off the belt.
  void PlaceProducts(ItemQuantity cart);
  void ProductScanned(Product& product);
  void ClearBelt();

 private:
  void Awake() override { GenerateGrid(); }

  void GenerateGrid();
  Vec3 GetLocalProductPosition(Vec2i base, Vec2i size) const;
  bool Fits(Vec2i base, Vec2i size) const;
  void FillCell(Vec2i cell, ItemQuantity& cart);
  void Lay(const ProductSO& kind, Vec2i base, float price);
  void SetOccupied(Product& product, bool occupied);
  void ShowIfInView(Product& product) const;
  void CheckSlidingProducts();
  void SlideProducts(int lines);

  std::vector<std::vector<CheckoutBeltGrid>> m_Grid;  ///< By column, then line.
  std::vector<Ref<Product>> m_Products;
};

}  // namespace aisle
