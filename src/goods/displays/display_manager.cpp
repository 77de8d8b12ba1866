/*
 * Registers displays and answers where a product is on show, from an index of product IDs and the
 * slots kept for them. The slots enter and leave the index themselves, when their product changes
 * and when their display is carried. A product is dropped from the index with its last slot, so a
 * non-empty index means that some slot is listed, though it may hold no units. The search for
 * labelled empty slots walks the registered displays instead of the index.
 */
#include "goods/displays/display_manager.h"

#include "goods/displays/display_slot.h"
#include "platform/random.h"

namespace aisle {
namespace {

/// The furniture of a record that names none, by its number of slots.
int FurnitureBySlotCount(size_t slots) {
  constexpr size_t kLongShelfSlots = 8;
  constexpr size_t kShortShelfSlots = 5;
  if (slots == kLongShelfSlots) return 1;
  if (slots == kShortShelfSlots) return 2;
  return 3;
}

}  // namespace

void DisplayManager::Start() { LoadPieces(SaveManager::Instance()->Progression->DisplayDatas); }

void DisplayManager::MendRecord(DisplayData& record) {
  // An ID of -1 means that the record names no furniture: 8 slots then give 1, 5 give 2, and any
  // other number gives 3.
  if (record.FurnitureID == -1) record.FurnitureID = FurnitureBySlotCount(record.DisplaySlots.size());
}

void DisplayManager::AddDisplay(Display& display) { Register(display); }

void DisplayManager::RemoveDisplay(Display& display) { Unregister(display); }

void DisplayManager::AddDisplaySlot(int productID, DisplaySlot& slot) {
  if (productID <= 0) return;
  std::vector<Ref<DisplaySlot>>& slots = m_DisplayedProducts[productID];
  // A slot listed twice would have its units counted twice by GetDisplayedProductCount.
  if (std::ranges::count(slots, &slot, &Ref<DisplaySlot>::Get) == 0) slots.emplace_back(slot);
}

void DisplayManager::RemoveDisplaySlot(int productID, DisplaySlot& slot) {
  auto* slots = m_DisplayedProducts.Find(productID);
  if (!slots) return;
  std::erase_if(*slots, [&](const Ref<DisplaySlot>& listed) { return listed.Get() == &slot; });
  // This destroys the list that slots points to, so it must stay the last step.
  if (slots->empty()) m_DisplayedProducts.erase(productID);
}

// The pointer leads into the index itself, and removing the product's last slot destroys the list.
// Callers that change slots while they go through them need the other overload, which returns a
// list of their own.
const std::vector<Ref<DisplaySlot>>* DisplayManager::GetDisplaySlots(int productID) const {
  return m_DisplayedProducts.Find(productID);
}

std::vector<DisplaySlot*> DisplayManager::GetDisplaySlots(int productID, bool hasProduct) const {
  std::vector<DisplaySlot*> slots;
  if (const auto* listed = GetDisplaySlots(productID)) {
    for (const Ref<DisplaySlot>& slot : *listed) {
      if (!hasProduct || slot->HasProduct()) slots.push_back(slot);
    }
  }
  return slots;
}

std::vector<DisplaySlot*> DisplayManager::GetLabeledEmptyDisplaySlots(int productID) const {
  std::vector<DisplaySlot*> slots;
  for (const Ref<Display>& display : Displays())
    std::ranges::copy(display->LabeledEmptySlots(productID), std::back_inserter(slots));
  return slots;
}

DisplaySlot* DisplayManager::GetRandomDisplaySlot() const {
  if (Displays().empty()) return nullptr;
  // Two draws, first a display and then one of its slots, so a slot of a small display comes up
  // more often than one of a large display.
  return Random::Pick(Displays())->RandomSlot();
}

DisplaySlot* DisplayManager::GetRandomFilledDisplay() const {
  if (m_DisplayedProducts.empty()) return nullptr;
  const auto& slots = m_DisplayedProducts.front().second;
  return slots.empty() ? nullptr : slots.front().Get();
}

int DisplayManager::GetDisplayedProductCount(int productID) const {
  int count = 0;
  if (const auto* listed = GetDisplaySlots(productID)) {
    // Labelled empty slots are listed too and add nothing: slots with 6, 0 and 3 units give 9.
    for (const Ref<DisplaySlot>& slot : *listed) count += slot->Data()->FirstItemCount();
  }
  return count;
}

}  // namespace aisle
