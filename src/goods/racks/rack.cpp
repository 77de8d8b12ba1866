/*
 * Takes a rack between standing in place and being carried, and keeps its save record in step.
 * SetData binds a record, poses the rack and passes the slot records down to the slots.
 * StartPlacingMode takes the rack and its slots out of RackManager; Place writes the new pose and
 * lists the slots again. Registering the rack itself is left to whoever calls Place.
 */
#include "goods/racks/rack.h"

#include "goods/boxes/box.h"
#include "goods/furniture/slot_records.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"

namespace aisle {

std::shared_ptr<RackData> Rack::Data() {
  if (m_RackData && !m_RackData->RackSlots.empty()) return m_RackData;
  FindSlots();
  m_RackData = RecordOfSlots(Object(), m_ID, m_RackSlots, &RackData::RackSlots);
  return m_RackData;
}

void Rack::SetData(std::shared_ptr<RackData> data) {
  m_RackData = std::move(data);
  Initialize();
}

void Rack::Initialize() {
  RackData& data = *m_RackData;
  Object().SetPose(data.Transform.Position, data.Transform.Rotation);
  // ApplySlotRecords works on m_RackSlots, so the slots have to be gathered first.
  FindSlots();
  ApplySlotRecords("rack", data.FurnitureID, data.RackSlots, m_RackSlots);
}

void Rack::FindSlots() { m_RackSlots = Object().ComponentsBelow<RackSlot>(Include::Inactive); }

std::vector<RackSlot*> Rack::RackSlots() const {
  std::vector<RackSlot*> slots;
  for (const Ref<RackSlot>& slot : m_RackSlots) slots.push_back(slot);
  return slots;
}

void Rack::EnableBoxColliders(bool enable) {
  for (const Ref<RackSlot>& slot : m_RackSlots) slot->EnableBoxColliders(enable);
}

void Rack::StartPlacingMode() {
  // The rack and its slots both have to be unlisted: GetRackSlotThatHasSpaceFor walks the racks,
  // while GetRackSlotThatHas reads the slot index, so a carried rack left in either could still be
  // handed out.
  RackManager::Instance()->RemoveRack(*this);
  BeginMove();
  RemoveFromRackManagerWhileCarrying();
  EnableBoxColliders(false);
}

void Rack::Place() {
  Data()->Transform = {Object().Position(), Object().Rotation()};
  AddBackToRackManagerAfterPlaced();
  EnableBoxColliders(true);
}

// The boxes go with the rack. Their records leave the save with the rack's, so no count is kept of them elsewhere.
void Rack::Despawn() {
  if (auto* racks = RackManager::Find()) racks->RemoveRack(*this);
  MovablePiece::Despawn();
}

void Rack::RemoveFromRackManagerWhileCarrying() {
  for (const Ref<RackSlot>& slot : m_RackSlots) slot->RemoveFromRackManagerWhileCarrying();
}

void Rack::AddBackToRackManagerAfterPlaced() {
  for (const Ref<RackSlot>& slot : m_RackSlots) slot->AddBackToRackManagerAfterPlaced();
}

void Rack::AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add) {
  if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(renderers, add);
}

bool Rack::HoldingInteract() {
  StartPlacingMode();
  return true;
}

void Rack::OnUnboxed() {
  Object().SetParent(&RackManager::Instance()->Object());
  RackManager::Instance()->AddRack(*this);
}

void Rack::OnDespawn() { m_RackData = nullptr; }

}  // namespace aisle
