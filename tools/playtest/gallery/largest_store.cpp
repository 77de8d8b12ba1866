// The store at its largest: every section and the whole storage room bought, every area furnished and stocked, a look
// chosen for each surface; photographed with the lights on and off, and the storage room with its doors.

#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "management/lights/store_lights.h"
#include "management/sections/storage_doors.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "playtest/scenarios/finance_save.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"
#include "playtest/goods/full_store.h"

namespace aisle::playtest {
namespace {

using namespace furniture;

using nlohmann::json;

/// Where a shopkeeper who has bought everything keeps the displays: the starting shop as it came, gondolas in the
/// middle, fridges and freezers along the far walls, crates of produce in the last section.
std::vector<Piece> Layout() {
  std::vector<Piece> pieces = {{kWallShelf, {{3.2f, 0, 7.7f}, 0}},
                               {kWallShelf, {{5.4f, 0, 7.7f}, 0}},
                               {kLargeFridge, {{7.4f, 0, 7.55f}, 0}}};
  // The first section: compact shelves down its middle, back to back.
  Row(pieces, kCompactShelf, {11.0f, 0, 2.6f}, {0, 0, 1.3f}, 4, 90);
  Row(pieces, kCompactShelf, {11.6f, 0, 2.6f}, {0, 0, 1.3f}, 4, -90);
  // The second: two gondolas of wide shelves.
  Row(pieces, kWideShelf, {2.2f, 0, 9.7f}, {3.0f, 0, 0}, 4, 0);
  Row(pieces, kWideShelf, {2.2f, 0, 10.4f}, {3.0f, 0, 0}, 4, 180);
  // The third: small fridges along the wall it shares with the fifth's corner, facing the shop.
  Row(pieces, kSmallFridge, {16.5f, 0, 2.2f}, {0, 0, 1.1f}, 4, -90);
  Row(pieces, kSmallFridge, {16.5f, 0, 7.0f}, {0, 0, 1.1f}, 4, -90);
  // The fourth: chest freezers in a line.
  Row(pieces, kFreezer, {3.0f, 0, 14.0f}, {2.8f, 0, 0}, 5, 0);
  // The fifth: large fridges along the far side wall.
  Row(pieces, kLargeFridge, {23.45f, 0, 1.8f}, {0, 0, 1.9f}, 7, 90);
  // The last: wall shelves along the back wall, crates of produce before them.
  Row(pieces, kWallShelf, {1.5f, 0, 20.55f}, {2.2f, 0, 0}, 10, 0);
  Row(pieces, kCrate, {4.0f, 0, 18.0f}, {1.8f, 0, 0}, 8, 0);
  return pieces;
}

/// Everything bought; the displays stand stocked, the storage room is lined with racks, and each surface has a look.
void GrowTheSave(Driver& play, const std::map<int, Kind>& goods, const std::vector<int>& licences,
                 const json& prices, int look) {
  EditWholeSave(play.Settings().dataFolder / "save.json", [&](json& save) {
    json& progress = save["Progression"];
    progress["Money"] = 60000;
    progress["CurrentStoreLevel"] = 25;
    progress["CompletedCheckoutCount"] = 400;
    progress["UnlockedLicenses"] = licences;
    save["Price"]["PricesSetByPlayer"] = prices;
    progress["StoreUpgradeLevel"] = static_cast<int>(plan::kShopSections.size());
    save["Storage"] = {{"Purchased", true}, {"StorageLevel", static_cast<int>(plan::kStorageSections.size())}};
    save["Onboarding"]["CompletedShelfObjective"] = true;
    for (const char* prefix : {"Wallpaper", "Floor", "Ceiling"}) save[prefix + std::to_string(look)] = true;
    save["ActualWallpaper"] = look;
    save["ActualFloor"] = look;
    save["ActualCelling"] = look;

    json displays = json::array();
    json counts = json::object();
    std::map<int, size_t> ofKind;
    for (const Piece& piece : Layout()) {
      json slots = json::array();
      for (const auto& [product, units] : SlotsOf(goods.at(piece.furnitureID), ofKind[piece.furnitureID]++)) {
        slots.push_back(SavedSlot(product, units));
        counts[std::to_string(product)] = counts.value(std::to_string(product), 0) + units;
      }
      displays.push_back(
          {{"Transform",
            {{"Position", SavedVector(piece.spot.position)}, {"Rotation", SavedRotation(piece.spot.Rotation())}}},
           {"DisplaySlots", slots},
           {"FurnitureID", piece.furnitureID}});
    }
    progress["DisplayDatas"] = displays;
    progress["DisplayedProductData"] = counts;

    // The storage room's own rack, copied down both long walls of the grown room.
    json& racks = progress["RackDatas"];
    json empty;
    for (const json& rack : racks) {
      if (rack["Transform"]["Position"]["x"].get<float>() < 0) empty = rack;
    }
    if (empty.is_null()) return;
    for (int i = 0; i < 4; ++i) {
      for (const auto& [x, yaw] : {std::pair{-7.55f, 90.f}, std::pair{-0.85f, -90.f}}) {
        json rack = empty;
        const plan::Spot spot{{x, 0, 7.0f + 3.6f * static_cast<float>(i)}, yaw};
        rack["Transform"] = {{"Position", SavedVector(spot.position)}, {"Rotation", SavedRotation(spot.Rotation())}};
        racks.push_back(rack);
      }
    }
  });
}

/// Fills most slots of the storage room's racks with closed boxes of one product each, as deliveries racked by the
/// shopkeeper would be, leaving a few gaps.
void StockTheStorageRacks(Driver& play) {
  const auto& products = IDManager::Find()->Products();
  size_t next = 0;
  for (const auto& rack : RackManager::Find()->Racks()) {
    if (rack->Object().Position().x > 0) continue;
    for (RackSlot* slot : rack->RackSlots()) {
      if (++next % 5 == 0) continue;
      const ProductSO& product = *products[(next * 7) % products.size()];
      while (!slot->Full()) {
        Box* box = BoxGenerator::Instance()->SpawnBox(product, slot->Object().Position(), slot->Object().Rotation());
        play.Expect(box != nullptr, "a box of ", product.ProductName, " can be made");
        box->Setup(product.ID, true);
        if (auto* body = box->Object().Get<RigidBody>()) body->SetKinematic(true);
        box->SetRacked(true);
        slot->AddBox(box->BoxID(), *box);
      }
    }
  }
  play.Wait(0.6f);
}

const StoreView kViews[] = {views::kEntrance, views::kFromTheBack, views::kAcross, views::kFridges, views::kProduce};

void PhotographTheLargestStore(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  const auto goods = Goods(play);
  std::vector<int> licences;
  for (const ProductLicenseSO* licence : IDManager::Find()->m_ProductLicenses) licences.push_back(licence->ID);
  // Every product priced by the shopkeeper at a fair markup, so that every tag shows its price.
  json prices = json::array();
  for (const ProductSO* product : IDManager::Find()->Products()) {
    prices.push_back({{"ProductID", product->ID}, {"Price", RoundToCents(product->BasePrice * 1.3f)}});
  }
  me.Save();
  play.Restart([&] { GrowTheSave(play, goods, licences, prices, 4); });
  me.ContinueGame();
  me.WaitUntilFree();
  play.Expect(DisplayManager::Find()->Displays().size() == Layout().size(), "every display stands");

  me.Approach(play.Find<LightSwitch>());
  me.Press(InputActionID::USE);
  play.Wait(0.3f);
  for (const StoreView& view : kViews) {
    me.WalkTo(view.stand);
    me.AimAt(view.lookAt);
    play.Wait(0.3f);
    play.Photograph(Concat("largest-store-", view.name));
  }
  me.WalkTo({3.2f, 0, 0.8f});
  me.AimAt({14, 1.2f, 18});
  play.Photograph("largest-store-lights-on");

  play.Say("the storage room, its racks stocked, its street door and its door to the shop");
  StockTheStorageRacks(play);
  me.WalkTo({4.4f, 0, 3.4f});
  me.AimAt({-1.5f, 1.1f, 3.4f});
  play.Photograph("storage-door-to-the-shop");
  me.WalkTo({-4.2f, 0, 1.2f});
  me.AimAt({-4.2f, 1.2f, 20});
  play.Photograph("largest-storage-room");
  me.WalkTo({-3.0f, 0, 9.0f});
  me.AimAt({-5.4f, 1.1f, 0});
  play.Photograph("storage-street-door");
  me.WalkTo({-5.4f, 0, -3.0f});
  me.AimAt({-5.4f, 1.2f, 1});
  play.Photograph("storage-street-door-outside");

  me.Approach(play.Find<LightSwitch>());
  me.Press(InputActionID::USE);
  play.Wait(0.3f);
  me.WalkTo({3.2f, 0, 0.8f});
  me.AimAt({14, 1.2f, 18});
  play.Photograph("largest-store-lights-off");
}

const Register<GalleryChapter> kLargestStore({.name = "largest-store", .play = PhotographTheLargestStore});

}  // namespace
}  // namespace aisle::playtest
