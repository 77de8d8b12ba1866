/*
 * Turns an order into boxes stacked in one column over the delivery point, or over this object
 * when no point is set. A single counter runs through the product lines and then the furniture
 * lines, so the furniture boxes begin where the product boxes end. A line whose ID is not found in
 * the catalogue is skipped and takes no place in the column.
 */
#include "goods/delivery/delivery_manager.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"

#include "goods/furniture/furniture_box.h"

namespace aisle {
namespace {

/// More boxes than this in one line come from a damaged cart; they would bury the delivery point.
constexpr int kMostBoxesInALine = 100;

int BoxesIn(const ItemQuantity& line) {
  const int count = line.FirstItemCount();
  if (count <= kMostBoxesInALine) return count;
  Log::Error("A delivery line asked for ", count, " boxes of ", line.FirstItemID(), "; it brings ", kMostBoxesInALine);
  return kMostBoxesInALine;
}

}  // namespace

void DeliveryManager::Delivery(const CartData& order) {
  const Vec3 point = m_DeliveryPosition ? m_DeliveryPosition->Position() : Object().Position();
  auto& generator = *BoxGenerator::Instance();
  // The next place in the column: with a space of 0.5, place 0 is the point itself and place 3 is
  // 1.5 above it.
  int n = 0;
  for (const auto& line : order.ProductInCarts) {
    const ProductSO* product = IDManager::Instance()->ProductSO(line->FirstItemID());
    if (!product) continue;
    for (int k = BoxesIn(*line); k > 0; --k) {
      Box* box = generator.SpawnBox(*product, point + kUp * (space * static_cast<float>(n)), Quat{}, &Object());
      if (box) box->Setup(product->ID, true);
      // Counted even when no box came, so a failed spawn leaves a gap and the later boxes keep
      // their heights.
      ++n;
    }
  }
  for (const auto& line : order.FurnituresInCarts) {
    const FurnitureSO* furniture = IDManager::Instance()->FurnitureSO(line->FirstItemID());
    if (!furniture) continue;
    for (int k = BoxesIn(*line); k > 0; --k) {
      const Vec3 at = point + kUp * (space * static_cast<float>(n));
      if (FurnitureBox* box = generator.SpawnBox(furniture, at, Quat{}, Object())) box->Setup(furniture->ID, true);
      ++n;
    }
  }
}

}  // namespace aisle
