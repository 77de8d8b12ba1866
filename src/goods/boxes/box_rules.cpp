#include "goods/boxes/box_rules.h"

#include "goods/boxes/box.h"

namespace aisle::box_rules {

std::optional<InteractionWarningType> RefusePlacing(const ProductSO& product, DisplayType slotType, int slotProductID,
                                                    bool slotHasUnits, bool slotFull) {
  if (product.ProductDisplayType != slotType) return InteractionWarningType::PRODUCT_PLACEMENT_DISPLAY_TYPE;
  // An empty slot labelled for another product is relabelled by the unit.
  if (slotHasUnits && slotProductID != product.ID) return InteractionWarningType::PRODUCTS_MUSTBE_SAME;
  if (slotFull) return InteractionWarningType::FULL_DISPLAY;
  return std::nullopt;
}

std::optional<InteractionWarningType> RefuseTaking(const ProductSO& slotProduct, const Box& box) {
  if (box.Product() && box.Product() != &slotProduct) return InteractionWarningType::PRODUCTS_MUSTBE_SAME;
  if (box.Full()) return InteractionWarningType::FULL_BOX;
  if (slotProduct.GridLayoutInBox.boxSize != box.Size()) return InteractionWarningType::BOX_DOESNT_MATCH;
  return std::nullopt;
}

// Empty boxes go onto any slot of their type, but not among boxes that hold another product, and a slot of empty boxes
// under a label takes a box of any product.
std::optional<InteractionWarningType> RefuseRacking(const RackSlotData& slot, bool slotFull, const BoxData& box,
                                                    int boxID) {
  const bool otherProduct = slot.ProductID != kNoID && slot.TotalProductCount() > 0 && slot.ProductID != box.ProductID;
  const bool amongUnlabelledEmpties = slot.BoxCount() > 0 && slot.ProductID == kNoID && box.ProductID != kNoID;
  if (otherProduct || amongUnlabelledEmpties) return InteractionWarningType::PRODUCTS_MUSTBE_SAME;
  if (slot.BoxID != kNoID && slot.BoxID != boxID) return InteractionWarningType::BOX_DOESNT_MATCH;
  if (slotFull) return InteractionWarningType::FULL_RACK;
  return std::nullopt;
}

}  // namespace aisle::box_rules
