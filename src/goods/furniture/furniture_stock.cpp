/*
 * Adds a box record to the save manager's list or removes it by pointer, and does nothing when
 * there is no save manager.
 */
#include "goods/furniture/furniture_stock.h"

#include "core/save/save_manager.h"

namespace aisle::furniture_stock {

void ListBox(std::shared_ptr<FurnitureBoxData> box) {
  if (auto* saves = SaveManager::Find()) saves->Progression->FurnitureBoxDatas.push_back(std::move(box));
}

void UnlistBox(const std::shared_ptr<FurnitureBoxData>& box) {
  if (auto* saves = SaveManager::Find()) std::erase(saves->Progression->FurnitureBoxDatas, box);
}

}  // namespace aisle::furniture_stock
