#include "goods/displays/display.h"

#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/furniture/furniture_placer.h"
#include "platform/random.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

std::shared_ptr<DisplayData> Display::Data() {
  if (m_DisplayData && !m_DisplayData->DisplaySlots.empty()) return m_DisplayData;
  FindSlots();
  auto data = std::make_shared<DisplayData>();
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) data->DisplaySlots.push_back(slot->Data());
  data->Transform = {Object().Position(), Object().Rotation()};
  data->FurnitureID = m_ID;
  m_DisplayData = data;
  return m_DisplayData;
}

void Display::SetData(std::shared_ptr<DisplayData> data) {
  m_DisplayData = std::move(data);
  Initialize();
}

void Display::Initialize() {
  DisplayData& data = *m_DisplayData;
  Object().SetPose(data.Transform.Position, data.Transform.Rotation);
  FindSlots();
  // A record is matched to the slots by index. One from a damaged or older save may not fit: the slots that it lacks
  // keep empty records of their own, and entries for slots that this display does not have are dropped, so that the
  // saved record always describes what stands.
  const size_t slots = m_DisplaySlots.size();
  if (data.DisplaySlots.size() != slots) {
    Log::Warning("A display record of furniture ", data.FurnitureID, " has ", data.DisplaySlots.size(),
                 " slot entries for ", slots, " slots");
  }
  data.DisplaySlots.resize(std::min(data.DisplaySlots.size(), slots));
  for (size_t i = 0; i < slots; ++i) {
    if (i < data.DisplaySlots.size() && data.DisplaySlots[i]) {
      m_DisplaySlots[i]->SetData(data.DisplaySlots[i]);
    } else {
      m_DisplaySlots[i]->SetData(std::make_shared<ItemQuantity>());
      if (i < data.DisplaySlots.size()) {
        data.DisplaySlots[i] = m_DisplaySlots[i]->Data();
      } else {
        data.DisplaySlots.push_back(m_DisplaySlots[i]->Data());
      }
    }
  }
}

void Display::FindSlots() { m_DisplaySlots = Object().ComponentsBelow<DisplaySlot>(Include::Inactive); }

DisplaySlot* Display::RandomSlot() const {
  const int count = static_cast<int>(m_DisplaySlots.size());
  if (count == 0) return nullptr;
  if (count == 1) return m_DisplaySlots.front();
  return m_DisplaySlots[Random::Range(0, count - 1)];
}

void Display::EnablePriceTagColliders(bool enable) {
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) slot->EnablePriceTagCollider(enable);
}

void Display::EnableLabelColliders(bool enable) {
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) slot->EnableLabelCollider(enable);
}

void Display::StartPlacingMode() {
  DisplayManager::Instance()->RemoveDisplay(*this);
  BeginMove();
  RemoveFromDisplayManagerWhileCarrying();
  EnablePriceTagColliders(false);
  EnableLabelColliders(false);
  // Customers on their way to one of its slots hear of it, and look elsewhere.
  if (auto* player = PlayerInteraction::Find()) player->onDisplayMoved(this);
}

void Display::Place() {
  Data()->Transform = {Object().Position(), Object().Rotation()};
  AddBackToDisplayManagerAfterPlaced();
  EnablePriceTagColliders(true);
  EnableLabelColliders(true);
}

// What stood on it goes with it, and the displayed counts go down with it at once: a save taken while it shrinks must
// not count units that no list holds any more.
void Display::Despawn() {
  if (auto* displays = DisplayManager::Find()) displays->RemoveDisplay(*this);
  FindSlots();
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) slot->Clear();
  MovablePiece::Despawn();
}

void Display::RemoveFromDisplayManagerWhileCarrying() {
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) slot->RemoveFromDisplayManagerWhileCarrying();
}

void Display::AddBackToDisplayManagerAfterPlaced() {
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) slot->AddBackToDisplayManagerAfterPlaced();
}

std::vector<DisplaySlot*> Display::LabeledEmptySlots(int productID) const {
  std::vector<DisplaySlot*> slots;
  for (const Ref<DisplaySlot>& slot : m_DisplaySlots) {
    if (slot->ProductID() == productID && !slot->HasProduct()) slots.push_back(slot);
  }
  return slots;
}

bool Display::HoldingInteract() {
  StartPlacingMode();
  return true;
}

void Display::OnUnboxed() {
  Object().SetParent(&DisplayManager::Instance()->Object());
  DisplayManager::Instance()->AddDisplay(*this);
}

void Display::OnDespawn() { m_DisplayData = nullptr; }

}  // namespace aisle
