#include "goods/racks/rack.h"

#include "goods/boxes/box.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"

namespace aisle {

std::shared_ptr<RackData> Rack::Data() {
  if (m_RackData && !m_RackData->RackSlots.empty()) return m_RackData;
  FindSlots();
  auto data = std::make_shared<RackData>();
  for (const Ref<RackSlot>& slot : m_RackSlots) data->RackSlots.push_back(slot->Data());
  data->Transform = {Object().Position(), Object().Rotation()};
  data->FurnitureID = m_ID;
  m_RackData = data;
  return m_RackData;
}

void Rack::SetData(std::shared_ptr<RackData> data) {
  m_RackData = std::move(data);
  Initialize();
}

void Rack::Initialize() {
  RackData& data = *m_RackData;
  Object().SetPose(data.Transform.Position, data.Transform.Rotation);
  FindSlots();
  // As for displays: by index, and a record that does not fit the rack is made to fit it.
  const size_t slots = m_RackSlots.size();
  if (data.RackSlots.size() != slots) {
    Log::Warning("A rack record of furniture ", data.FurnitureID, " has ", data.RackSlots.size(), " slot entries for ",
                 slots, " slots");
  }
  data.RackSlots.resize(std::min(data.RackSlots.size(), slots));
  for (size_t i = 0; i < slots; ++i) {
    if (i < data.RackSlots.size() && data.RackSlots[i]) {
      m_RackSlots[i]->SetData(data.RackSlots[i]);
      continue;
    }
    m_RackSlots[i]->SetData(std::make_shared<RackSlotData>());
    if (i < data.RackSlots.size()) {
      data.RackSlots[i] = m_RackSlots[i]->Data();
    } else {
      data.RackSlots.push_back(m_RackSlots[i]->Data());
    }
  }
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
