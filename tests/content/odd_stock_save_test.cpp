#include <fstream>

#include "app/game.h"
#include "core/flow/game_keys.h"
#include "core/save/save_manager.h"
#include "goods/boxes/box.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/licences/product_license_manager.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

constexpr const char* kPose = R"("Transform":{"Position":{"x":3.2,"y":0,"z":4.6}})";

/// The stock of a save that no game of ours wrote: each odd record is logged and left out or cut to what can be, and
/// everything else loads as it was saved.
TEST(SavedStock, OddRecordsAreLoggedAndTheRestLoads) {
  // One line of the file for each record.
  // clang-format off
  const std::string save = Concat(
      R"({"Progression":{"MysteryBox":true,"UnlockedLicenses":[1,77],)",
      // A good box, one of an unknown product, one holding far more than it takes, and one of a negative count.
      R"("BoxDatas":[{"Size":2,)", kPose, R"(,"ProductID":1,"ProductCount":5},)",
      R"({"Size":2,)", kPose, R"(,"ProductID":4040,"ProductCount":3},)",
      R"({"Size":2,)", kPose, R"(,"ProductID":1,"ProductCount":2000000000,"IsOpen":true},)",
      R"({"Size":2,)", kPose, R"(,"ProductID":1,"ProductCount":-9}],)",
      R"("FurnitureBoxDatas":[{"Size":6,)", kPose, R"(,"FurnitureID":555}],)",
      R"("DisplayedProductData":{"1":-40,"2":2147483647},)",
      // A shelf of eight slots saved with three entries, one an unknown product and one far too many units; a display
      // of unknown furniture; and one without a furniture ID, which its five entries make furniture 2.
      R"("DisplayDatas":[{"FurnitureID":1,)", kPose,
      R"(,"DisplaySlots":[{"Products":{"1":3}},{"Products":{"9999":4}},{"Products":{"2":100000}}]},)",
      R"({"FurnitureID":31337,)", kPose, R"(,"DisplaySlots":[]},)",
      R"({"FurnitureID":-1,)", kPose, R"(,"DisplaySlots":[{},{},{},{},{}]}],)",
      // A rack slot of an unknown box type, one with more boxes than it takes, and a rack of unknown furniture.
      R"("RackDatas":[{"FurnitureID":8,)", kPose, R"(,"RackSlots":[)",
      R"({"ProductID":1,"BoxID":99,"RackedBoxDatas":[{"Size":2,"ProductID":1,"ProductCount":12}]},)",
      R"({"ProductID":1,"BoxID":3,"RackedBoxDatas":[)",
      R"({"Size":2,"ProductID":1,"ProductCount":12},{"Size":2,"ProductID":1,"ProductCount":12},)",
      R"({"Size":2,"ProductID":1,"ProductCount":12},{"Size":2,"ProductID":1,"ProductCount":12},)",
      R"({"Size":2,"ProductID":1,"ProductCount":12},{"Size":2,"ProductID":1,"ProductCount":12}]}]},)",
      R"({"FurnitureID":-20,)", kPose, R"(,"RackSlots":[]}]}})");
  // clang-format on

  const TempFolder folder;
  std::ofstream(folder.Path() / "save.json") << save;
  std::vector<std::string> errors;
  Game game({.dataFolder = folder.Path(), .logWatcher = [&](LogLevel level, std::string_view line) {
               if (level == LogLevel::Error) errors.emplace_back(line);
             }});
  Scenes::Load(GameKeys::Scene_GamePlay);
  for (float left = 0.3f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
  const auto logged = [&](std::string_view words) {
    return std::ranges::count_if(errors, [&](const std::string& line) { return line.find(words) != line.npos; });
  };

  // Boxes: the unknown product's box is empty, the others keep what fits their product.
  const auto& progression = *SaveManager::Instance()->Progression;
  ASSERT_EQ(progression.BoxDatas.size(), 4u);
  EXPECT_EQ(progression.BoxDatas[0]->ProductCount, 5);
  EXPECT_EQ(progression.BoxDatas[1]->ProductID, -1);
  EXPECT_EQ(logged("unknown product 4040"), 1);
  EXPECT_EQ(progression.BoxDatas[2]->ProductCount, IDManager::Instance()->ProductSO(1)->GridLayoutInBox.productCount);
  EXPECT_EQ(progression.BoxDatas[3]->ProductID, -1);
  EXPECT_EQ(Scenes::Root().ComponentsBelow<Box>().size() >= 4, true);
  EXPECT_TRUE(progression.FurnitureBoxDatas.empty());

  // Displays: the shelf has its eight slots, the known entries as saved or cut to a slot's capacity.
  const auto& displays = *DisplayManager::Instance();
  ASSERT_EQ(displays.Displays().size(), 2u);
  Display& shelf = *displays.Displays()[0];
  ASSERT_EQ(shelf.DisplaySlots().size(), 8u);
  EXPECT_EQ(shelf.Data()->DisplaySlots.size(), 8u);
  EXPECT_EQ(shelf.DisplaySlots()[0]->Data()->FirstItemCount(), 3);
  EXPECT_EQ(shelf.DisplaySlots()[1]->ProductID(), 0);
  EXPECT_EQ(shelf.DisplaySlots()[2]->Data()->FirstItemCount(),
            IDManager::Instance()->ProductSO(2)->GridLayoutInStorage.productCount);
  EXPECT_EQ(displays.Displays()[1]->ID(), 2);
  EXPECT_EQ(logged("Can't spawn furniture with id: 31337"), 1);
  EXPECT_EQ(progression.DisplayDatas.size(), 2u);

  // Displayed counts are never negative, nor beyond what a sum can hold.
  for (const auto& [id, count] : progression.DisplayedProductData) EXPECT_GE(count, 0) << id;

  // Racks: the slot of an unknown box type is emptied, the overfull one cut to its box type's count.
  const auto& racks = *RackManager::Instance();
  ASSERT_EQ(racks.Racks().size(), 1u);
  const auto slots = racks.Racks()[0]->RackSlots();
  ASSERT_GE(slots.size(), 2u);
  EXPECT_FALSE(slots[0]->HasBox());
  EXPECT_EQ(slots[1]->Data()->BoxCount(), IDManager::Instance()->BoxSO(3)->GridLayout.boxCount);
  EXPECT_EQ(slots[1]->Boxes().size(), static_cast<size_t>(slots[1]->Data()->BoxCount()));

  // Licences: the known one is owned, the unknown one is logged.
  const auto& licences = *ProductLicenseManager::Instance();
  EXPECT_TRUE(licences.IsLicenseUnlocked(1));
  EXPECT_FALSE(licences.UnlockedProducts().empty());
  EXPECT_GE(logged("ProductLicenseSO with id: 77"), 1);

  // And the store saves again, and what it saves loads with no other word than the licence that it still owns.
  SaveManager::Instance()->Save();
  errors.clear();
  Scenes::Load(GameKeys::Scene_GamePlay);
  for (float left = 0.3f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
  EXPECT_EQ(errors, std::vector<std::string>{"Couldn't find any ProductLicenseSO with id: 77"});
  EXPECT_EQ(DisplayManager::Instance()->Displays().size(), 2u);
}

}  // namespace
}  // namespace aisle
