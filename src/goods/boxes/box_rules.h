#pragma once

#include <optional>

#include "core/catalogue/definitions.h"
#include "core/enums.h"
#include "core/save/element_records.h"

namespace aisle {

class Box;

/// What the box mode refuses, and why, for each of its three moves. Each gives the warning to raise, or nothing when
/// the move may go ahead; the checks run in the order in which the player is told of them.
namespace box_rules {

/// A unit of the box's product onto a slot of a display of `slotType` that is labelled for `slotProductID`.
std::optional<InteractionWarningType> RefusePlacing(const ProductSO& product, DisplayType slotType, int slotProductID,
                                                    bool slotHasUnits, bool slotFull);
/// A unit of `slotProduct` back into the box.
std::optional<InteractionWarningType> RefuseTaking(const ProductSO& slotProduct, const Box& box);
/// The box onto a rack slot.
std::optional<InteractionWarningType> RefuseRacking(const RackSlotData& slot, bool slotFull, const BoxData& box,
                                                    int boxID);

}  // namespace box_rules
}  // namespace aisle
