#pragma once

#include "core/save/element_records.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace aisle {

/// The record of a piece with slots, built from where it stands: each slot's own record, in slot order.
template <class PieceRecord, class Slot, class SlotRecord>
std::shared_ptr<PieceRecord> RecordOfSlots(const SceneObject& piece, int furnitureID,
                                           const std::vector<Ref<Slot>>& slots,
                                           RecordList<SlotRecord> PieceRecord::*slotRecords) {
  auto record = std::make_shared<PieceRecord>();
  for (const Ref<Slot>& slot : slots) ((*record).*slotRecords).push_back(slot->Data());
  record->Transform = {piece.Position(), piece.Rotation()};
  record->FurnitureID = furnitureID;
  return record;
}

/// Hands each slot its entry of a piece's record, matched by index. A record from a damaged or older save may not fit:
/// the slots that it lacks keep empty records of their own, and entries for slots that the piece does not have are
/// dropped, so that the saved record always describes what stands.
template <class Slot, class SlotRecord>
void ApplySlotRecords(const char* kind, int furnitureID, RecordList<SlotRecord>& records,
                      const std::vector<Ref<Slot>>& slots) {
  const size_t count = slots.size();
  if (records.size() != count) {
    Log::Warning("A ", kind, " record of furniture ", furnitureID, " has ", records.size(), " slot entries for ", count,
                 " slots");
  }
  records.resize(std::min(records.size(), count));
  for (size_t i = 0; i < count; ++i) {
    if (i < records.size() && records[i]) {
      slots[i]->SetData(records[i]);
      continue;
    }
    slots[i]->SetData(std::make_shared<SlotRecord>());
    if (i < records.size()) {
      records[i] = slots[i]->Data();
    } else {
      records.push_back(slots[i]->Data());
    }
  }
}

}  // namespace aisle
