/*
 * Photographs a shop furnished with each display in kPlacings, all full, and then its storage
 * rack. The displays are not placed in play: the goods are worked out in a running game, written
 * into its save during a restart, and loaded by continuing. The rack is filled live instead, then
 * saved and reloaded before its photograph. kPlacings drives the goods, the save entries, the
 * check on the number of displays and the camera, so a new display needs only a row there.
 */
#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/physics.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// Every kind of display, where a shop that has grown might keep it. Yaw 0 shows the front to -Z.
struct Placing {
  // Must belong to a display and appear once in the table. It is the key of the goods map, so a
  // second row with the same ID would add its slots to the first one's list.
  int furnitureID;
  const char* photo;
  plan::Spot spot;
  float lookHeight;
};

const Placing kPlacings[] = {
    {1, "stocked-wall-shelf", {{3.2f, 0, 7.7f}, 0}, 1.0f},
    {3, "stocked-wide-shelf", {{3.0f, 0, 4.7f}, 0}, 0.9f},
    {2, "stocked-compact-shelf", {{8.55f, 0, 3.6f}, 90}, 1.0f},
    {5, "stocked-large-fridge", {{6.6f, 0, 7.55f}, 0}, 1.1f},
    {4, "stocked-small-fridge", {{0.45f, 0, 4.9f}, -90}, 1.1f},
    {6, "stocked-chest-freezer", {{5.9f, 0, 6.2f}, 0}, 0.4f},
    {7, "stocked-produce-crate", {{3.0f, 0, 6.0f}, 180}, 0.6f},
};

/// Fills each display's slots to the brim with the products of its type, in turn, as a shopkeeper would have.
void StockTheSave(const std::filesystem::path& file, const std::map<int, std::vector<std::pair<int, int>>>& goods) {
  EditSave(file, [&](nlohmann::json& progress) {
    nlohmann::json displays = nlohmann::json::array();
    nlohmann::json counts = nlohmann::json::object();
    for (const Placing& placing : kPlacings) {
      nlohmann::json slots = nlohmann::json::array();
      // Throws when a display has no goods, so the map has to be built from the same table.
      for (const auto& [product, units] : goods.at(placing.furnitureID)) {
        slots.push_back(SavedSlot(product, units));
        // Summed over all slots and displays, because one product can fill several: two slots of
        // 12 units of product 3 give "3": 24.
        counts[std::to_string(product)] = counts.value(std::to_string(product), 0) + units;
      }
      displays.push_back(
          {{"Transform",
            {{"Position", SavedVector(placing.spot.position)}, {"Rotation", SavedRotation(placing.spot.Rotation())}}},
           {"DisplaySlots", slots},
           {"FurnitureID", placing.furnitureID}});
    }
    // Both entries are replaced whole. Displays that the new game had saved are dropped, which is
    // why the chapter can expect exactly as many as there are placings.
    progress["DisplayDatas"] = displays;
    progress["DisplayedProductData"] = counts;
  });
}

/// For each display kind, what each of its slots takes: products of its type in turn, each slot full.
std::map<int, std::vector<std::pair<int, int>>> GoodsForEachDisplay(Driver& play) {
  std::map<int, std::vector<std::pair<int, int>>> goods;
  const IDManager& ids = *IDManager::Find();
  for (const Placing& placing : kPlacings) {
    const auto* display = dynamic_cast<const DisplaySO*>(ids.FurnitureSO(placing.furnitureID));
    play.Expect(display != nullptr, "furniture ", placing.furnitureID, " is a display");
    std::vector<const ProductSO*> fitting;
    for (const ProductSO* product : ids.Products()) {
      if (product->ProductDisplayType == display->DisplayType) fitting.push_back(product);
    }
    play.Expect(!fitting.empty(), "some product goes on a ", display->ItemName);
    // The number of slots is read from a real copy of the prefab, spawned 50 m down, out of sight,
    // and returned at once. Inactive slots count too.
    SceneObject* sample = Pool::Spawn(display->FurniturePrefab, Vec3(0, -50, 0), {});
    const size_t slots = sample->ComponentsBelow<DisplaySlot>(Include::Inactive).size();
    Pool::Despawn(*sample);
    for (size_t i = 0; i < slots; ++i) {
      // Starting at the furniture ID makes displays of one type begin with different products, and
      // the remainder wraps round. With ID 3 and four fitting products, slot 0 takes index 3 and
      // slot 1 index 0.
      const ProductSO* product = fitting[(i + placing.furnitureID) % fitting.size()];
      goods[placing.furnitureID].emplace_back(product->ID, product->GridLayoutInStorage.productCount);
    }
  }
  return goods;
}

/// Fills each slot of the shop's rack with closed boxes of another size, each full of its product, as a delivery racked
/// by the shopkeeper would be.
void StockTheShopsRack(Driver& play) {
  auto& racks = *RackManager::Find();
  play.Expect(!racks.Racks().empty(), "a rack stands in the shop");
  std::vector<const ProductSO*> bySize;
  for (const ProductSO* product : IDManager::Find()->Products()) {
    const auto sameSize = [&](const ProductSO* other) {
      return other->GridLayoutInBox.boxSize == product->GridLayoutInBox.boxSize;
    };
    // Keeps the first product of each box size, so bySize holds no size twice.
    if (std::ranges::none_of(bySize, sameSize)) bySize.push_back(product);
  }
  const auto slots = racks.Racks()[0]->RackSlots();
  // Stops at the shorter of the two lists: with fewer sizes than slots, the remaining slots get no
  // boxes, and no size is used twice.
  for (size_t i = 0; i < slots.size() && i < bySize.size(); ++i) {
    // Shifts the start by two and wraps: with five sizes, slot 0 takes index 2 and slot 3 index 0.
    const ProductSO& product = *bySize[(i + 2) % bySize.size()];
    RackSlot& slot = *slots[i];
    // Full() alone ends the loop, so each AddBox must bring the slot closer to it.
    while (!slot.Full()) {
      Box* box = BoxGenerator::Instance()->SpawnBox(product, slot.Object().Position(), slot.Object().Rotation());
      play.Expect(box != nullptr, "a box of ", product.ProductName, " can be made");
      box->Setup(product.ID, true);
      // A kinematic body is not moved by gravity or collisions, so the box stays where the slot
      // puts it.
      if (auto* body = box->Object().Get<RigidBody>()) body->SetKinematic(true);
      box->SetRacked(true);
      slot.AddBox(box->BoxID(), *box);
    }
  }
  play.Wait(0.6f);
}

void PhotographStockedDisplays(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  // Needs the catalogue and the pool, so it runs in this first game, before the restart.
  const auto goods = GoodsForEachDisplay(play);
  me.Save();
  // Save comes first because the edit changes an existing file; ContinueGame then loads the
  // result.
  play.Restart([&] { StockTheSave(play.Settings().dataFolder / "save.json", goods); });
  me.ContinueGame();
  me.WaitUntilFree();
  play.Expect(DisplayManager::Find()->Displays().size() == std::size(kPlacings), "every kind of display stands");

  for (const Placing& placing : kPlacings) {
    // The front is the display's local -Z turned by its yaw. For the compact shelf, at x 8.55 with
    // yaw 90, that is -X, so the player stands at x 6.65.
    const Vec3 front = placing.spot.Rotation() * -kForward;
    me.WalkTo(placing.spot.position + front * 1.9f);
    me.AimAt(placing.spot.position + Vec3(0, placing.lookHeight, 0));
    play.Wait(0.5f);
    play.Photograph(placing.photo);
  }
  me.WalkTo({6.6f, 0, 5.0f});
  me.AimAt({8.58f, 1.0f, 5.6f});
  play.Photograph("storage-rack-in-the-shop");
  // Racked and saved, the boxes come back where they stood.
  StockTheShopsRack(play);
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  me.WalkTo({6.9f, 0, 5.3f});
  me.AimAt({8.58f, 0.8f, 5.6f});
  play.Wait(0.5f);
  play.Photograph("stocked-storage-rack");
  me.WalkTo({4.6f, 0, 1.2f});
  me.AimAt({4.4f, 0.9f, 6.5f});
  play.Photograph("stocked-shop");
}

const Register<GalleryChapter> kStockedDisplays({.name = "stocked-displays", .play = PhotographStockedDisplays});

}  // namespace
}  // namespace aisle::playtest
