/*
 * Points the manager at the lists inside the saved progression on waking, then has the saved boxes
 * built again in the scene. From then on the adds, removals and display counts here write straight
 * into the save data, with no copy to bring back. A record whose box the generator cannot build is
 * taken out of its list.
 */
#include "goods/inventory/inventory_manager.h"

#include "core/save/save_manager.h"
#include "goods/boxes/box_generator.h"

namespace aisle {
namespace {

template <class Record>
void RemoveRecord(RecordList<Record>& list, const std::shared_ptr<Record>& record) {
  if (const auto found = std::ranges::find(list, record); found != list.end()) list.erase(found);
}

}  // namespace

void InventoryManager::Awake() {
  ProgressionContainer& progression = *SaveManager::Instance()->Progression;
  m_Boxes = &progression.BoxDatas;
  m_ShelfBoxes = &progression.FurnitureBoxDatas;
  m_DisplayedProducts = &progression.DisplayedProductData;

  // With no generator in the scene the records stay in the lists as they were loaded.
  if (m_Boxes->empty() && m_ShelfBoxes->empty()) return;
  auto* spawner = BoxGenerator::Instance();
  if (!spawner) return;
  auto& generator = *spawner;
  // A copy: each box that comes back is already in the list, and must not be added again.
  const RecordList<BoxData> boxes = *m_Boxes;
  for (const auto& box : boxes) {
    if (!generator.SpawnBox(box->Transform.Position, box->Transform.Rotation, box)) RemoveRecord(*m_Boxes, box);
  }
  const RecordList<FurnitureBoxData> shelfBoxes = *m_ShelfBoxes;
  for (const auto& box : shelfBoxes) {
    // Tested first, because the error message of the next branch reads the furniture's name.
    if (!box->Furniture()) {
      RemoveRecord(*m_ShelfBoxes, box);
    } else if (!generator.SpawnBox(box->Transform.Position, box->Transform.Rotation, box)) {
      Log::Error("The box of ", box->Furniture()->FurnitureName(), " cannot be made; it is dropped from the save");
      RemoveRecord(*m_ShelfBoxes, box);
    }
  }
}

// Null and records already listed are ignored. The comparison is by pointer, so two records with
// equal contents are both kept.
void InventoryManager::AddBox(std::shared_ptr<BoxData> box) {
  if (box && std::ranges::find(*m_Boxes, box) == m_Boxes->end()) m_Boxes->push_back(std::move(box));
}

void InventoryManager::AddBox(std::shared_ptr<FurnitureBoxData> box) {
  if (box && std::ranges::find(*m_ShelfBoxes, box) == m_ShelfBoxes->end()) m_ShelfBoxes->push_back(std::move(box));
}

void InventoryManager::RemoveBox(const std::shared_ptr<BoxData>& box) { RemoveRecord(*m_Boxes, box); }

void InventoryManager::RemoveBox(const std::shared_ptr<FurnitureBoxData>& box) { RemoveRecord(*m_ShelfBoxes, box); }

void InventoryManager::AddProductToDisplay(const ItemQuantity& quantity) {
  (*m_DisplayedProducts)[quantity.FirstItemID()] += quantity.FirstItemCount();
}

void InventoryManager::RemoveProductFromDisplay(const ItemQuantity& quantity) {
  const int id = quantity.FirstItemID();
  const int taken = quantity.FirstItemCount();
  // Points at the stored count itself, so the changes below land in the map.
  int* const counted = m_DisplayedProducts->Find(id);
  if (!counted) {
    Log::Error("Can't remove a product that doesn't exist inside inventory");
    return;
  }
  int& count = *counted;
  // With 5 counted, taking 2 leaves 3; taking 7 warns that only 5 were removed and leaves 0.
  if (taken < count) {
    count -= taken;
    return;
  }
  if (taken != count) Log::Warning("Removed only ", count, " products since that's the count in inventory");
  // The entry stays at 0 rather than being erased: IsProductDisplayed still finds it, while
  // DisplayedProducts passes over it.
  count = 0;
}

bool InventoryManager::IsProductDisplayed(int productID) const { return m_DisplayedProducts->contains(productID); }

std::vector<int> InventoryManager::DisplayedProducts() const {
  std::vector<int> displayed;
  for (const auto& [id, count] : *m_DisplayedProducts) {
    if (count > 0) displayed.push_back(id);
  }
  return displayed;
}

}  // namespace aisle
