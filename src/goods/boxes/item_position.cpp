/*
 * Splits an item's index into column, row and layer to find its place; both overloads pass their
 * layout's fields to one helper.
 */
#include "goods/boxes/item_position.h"

namespace aisle::ItemPosition {
namespace {

Vec3 At(Vec3 first, Vec3 spacing, Vec2i placement, int i) {
  const int row = placement.x;
  // These early returns also keep the divisions and remainders below from dividing by zero.
  if (row == 0) return first;
  const int layer = row * placement.y;
  if (layer == 0) return {first.x - spacing.x * static_cast<float>(i % row), first.y, first.z};
  // Whole rows and layers: the divisions are meant to drop the remainder.
  const int height = i / layer;
  // With a placement of {3, 2} a layer holds 6, so item 10 gets height 1, depth 4 / 3 = 1 and
  // column 1.
  const int depth = (i % layer) / row;
  return {first.x - spacing.x * static_cast<float>(i % row), first.y + spacing.y * static_cast<float>(height),
          first.z + spacing.z * static_cast<float>(depth)};
}

}  // namespace

Vec3 GetPosition(const ProductGridLayout& layout, int i) {
  return At(layout.firstObjectPosition, layout.spacing, layout.productPlacement, i);
}

Vec3 GetPosition(const BoxGridLayout& layout, int i) {
  return At(layout.firstBoxPosition, layout.spacing, layout.itemPlacement, i);
}

}  // namespace aisle::ItemPosition
