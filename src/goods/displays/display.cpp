/*
 * Takes a display through its life: a record is applied to it, it is picked up, set down and at
 * last despawned. The slots hold the units and labels, and the display finds them below its root
 * and passes its calls on to them. While it is carried, neither the display nor its slots are
 * listed by the manager. Place puts only the slots back into the product index; the display itself
 * is registered by the caller, as DisplayInteraction does.
 */
#include "goods/displays/display.h"

#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/furniture/slot_records.h"
#include "goods/furniture/furniture_placer.h"
#include "platform/random.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

std::shared_ptr<DisplayData> Display::Data() {
  // A record without slot entries counts as none and is built anew; once it has entries, later
  // calls return the same one.
  if (m_DisplayData && !m_DisplayData->DisplaySlots.empty()) return m_DisplayData;
  FindSlots();
  m_DisplayData = RecordOfSlots(Object(), m_ID, m_DisplaySlots, &DisplayData::DisplaySlots);
  return m_DisplayData;
}

// The record must not be null, since Initialize reads it at once. It is shared and not copied, so
// the pose that Place writes reaches whoever else holds it.
void Display::SetData(std::shared_ptr<DisplayData> data) {
  m_DisplayData = std::move(data);
  Initialize();
}

void Display::Initialize() {
  DisplayData& data = *m_DisplayData;
  Object().SetPose(data.Transform.Position, data.Transform.Rotation);
  FindSlots();
  ApplySlotRecords("display", data.FurnitureID, data.DisplaySlots, m_DisplaySlots);
}

void Display::FindSlots() { m_DisplaySlots = Object().ComponentsBelow<DisplaySlot>(Include::Inactive); }

DisplaySlot* Display::RandomSlot() const {
  const int count = static_cast<int>(m_DisplaySlots.size());
  if (count == 0) return nullptr;
  if (count == 1) return m_DisplaySlots.front();
  // With 4 slots this gives index 0, 1 or 2. A single slot is returned above, because its range
  // would be 0 to 0.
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
  // Goes through Data(), since a display that was never given a record has none to write the pose
  // to yet.
  Data()->Transform = {Object().Position(), Object().Rotation()};
  AddBackToDisplayManagerAfterPlaced();
  EnablePriceTagColliders(true);
  EnableLabelColliders(true);
}

// What stood on it goes with it, and the displayed counts go down with it at once: a save taken while it shrinks must
// not count units that no list holds any more.
void Display::Despawn() {
  if (auto* displays = DisplayManager::Find()) displays->RemoveDisplay(*this);
  // The slots may not have been looked up yet: apart from here, only Data and SetData do that.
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

// A pooled display that kept its record would return it from Data() in its next life, and Place
// would then write the new pose over the old display's.
void Display::OnDespawn() { m_DisplayData = nullptr; }

}  // namespace aisle
