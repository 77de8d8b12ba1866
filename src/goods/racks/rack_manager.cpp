/*
 * Answers where a product can be fetched and where a box of it can go. The index maps a product ID
 * to the slots labelled with it; slots enter and leave it themselves as their label changes or
 * their rack is carried. A listed slot may be empty, so fetching also tests for units.
 */
#include "goods/racks/rack_manager.h"

#include "goods/racks/rack_slot.h"

namespace aisle {

void RackManager::Start() { LoadPieces(SaveManager::Instance()->Progression->RackDatas); }

void RackManager::AddRack(Rack& rack) {
  Register(rack);
  OnRackCountChanged();
}

void RackManager::RemoveRack(Rack& rack) {
  Unregister(rack);
  OnRackCountChanged();
}

void RackManager::AddRackSlot(int productID, RackSlot& slot) {
  if (productID <= 0) return;
  std::vector<Ref<RackSlot>>& slots = m_RackSlots[productID];
  if (std::ranges::count(slots, &slot, &Ref<RackSlot>::Get) == 0) slots.emplace_back(slot);
}

void RackManager::RemoveRackSlot(int productID, RackSlot& slot) {
  auto* slots = m_RackSlots.Find(productID);
  if (!slots) return;
  std::erase_if(*slots, [&](const Ref<RackSlot>& listed) { return listed.Get() == &slot; });
  // An emptied entry is erased, so ProductsInRacks names only products that still have a slot
  // listed.
  if (slots->empty()) m_RackSlots.erase(productID);
}

RackSlot* RackManager::GetRackSlotThatHas(int productID) const {
  const auto* slots = m_RackSlots.Find(productID);
  if (!slots) return nullptr;
  const auto found = std::ranges::find_if(*slots, [](const Ref<RackSlot>& slot) { return slot->HasProduct(); });
  return found == slots->end() ? nullptr : found->Get();
}

// Slots already labelled with the product are tried on every rack first, so one with room on the
// second rack beats an unused slot on the first.
RackSlot* RackManager::GetRackSlotThatHasSpaceFor(int productID, int /*boxID*/) const {
  for (const Ref<Rack>& rack : Racks()) {
    for (RackSlot* slot : rack->RackSlots()) {
      if (slot->Data()->ProductID == productID && !slot->Full()) return slot;
    }
  }
  for (const Ref<Rack>& rack : Racks()) {
    for (RackSlot* slot : rack->RackSlots()) {
      if (slot->CurrentBoxID() == -1 && !slot->HasBox()) return slot;
    }
  }
  return nullptr;
}

std::vector<int> RackManager::ProductsInRacks() const {
  std::vector<int> products;
  for (const auto& [id, slots] : m_RackSlots) products.push_back(id);
  return products;
}

}  // namespace aisle
