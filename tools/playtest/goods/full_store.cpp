/*
 * Reads the running game's catalogue to learn which products each display kind takes and how many
 * slots it has, then deals those products out over the slots of single pieces.
 */
#include "playtest/goods/full_store.h"

#include "core/catalogue/id_manager.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "platform/pool.h"

namespace aisle::playtest {

void Row(std::vector<Piece>& pieces, int id, Vec3 first, Vec3 step, int count, float yaw) {
  for (int i = 0; i < count; ++i) pieces.push_back({id, {first + step * static_cast<float>(i), yaw}});
}

std::map<int, Kind> Goods(Driver& play) {
  using namespace furniture;
  std::map<int, Kind> goods;
  const IDManager& ids = *IDManager::Find();
  for (const int id : {kWallShelf, kCompactShelf, kWideShelf, kSmallFridge, kLargeFridge, kFreezer, kCrate}) {
    const auto* display = dynamic_cast<const DisplaySO*>(ids.FurnitureSO(id));
    play.Expect(display != nullptr, "furniture ", id, " is a display");
    // The slot count comes from a live copy of the prefab, spawned 50 units below the origin and
    // given back to the pool once counted.
    SceneObject* sample = Pool::Spawn(display->FurniturePrefab, Vec3(0, -50, 0), {});
    goods[id].slots = sample->ComponentsBelow<DisplaySlot>(Include::Inactive).size();
    Pool::Despawn(*sample);
    for (const ProductSO* product : ids.Products()) {
      if (product->ProductDisplayType == display->DisplayType) {
        goods[id].products.emplace_back(product->ID, product->GridLayoutInStorage.productCount);
      }
    }
    play.Expect(!goods[id].products.empty(), "some product goes on furniture ", id);
  }
  return goods;
}

std::vector<std::pair<int, int>> SlotsOf(const Kind& kind, size_t piece) {
  std::vector<std::pair<int, int>> slots;
  // With 5 products, piece 0 takes indices 0, 3, 1, 4, 2 and piece 1 starts at 2; the modulo needs
  // a non-empty product list.
  for (size_t i = 0; i < kind.slots; ++i) slots.push_back(kind.products[(i * 3 + piece * 2) % kind.products.size()]);
  return slots;
}

}  // namespace aisle::playtest
