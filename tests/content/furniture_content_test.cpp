/*
 * Checks the decorative furniture of the shipped data, the boxes that furniture comes in, and how
 * a save's furniture is restored. The first test makes objects straight from the templates, with
 * only the catalogue loaded. The second needs the whole game, because the saved records become
 * pieces only once the gameplay scene has been loaded and has run some frames.
 */
#include <fstream>

#include "app/game.h"
#include "backend/json/json_files.h"
#include "backend/sdl/window.h"
#include "content/catalogue/game_data.h"
#include "content/templates/goods/furniture/furniture_templates.h"
#include "core/flow/game_keys.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/navigation.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(FurnitureContent, EveryDecorativePieceIsMovableAndEverySizeHasAFurnitureBox) {
  TestApp app;
  InstallJsonDataFiles(ProgramFolder() / "data");
  ASSERT_TRUE(GameData::Load());
  int decorations = 0;
  for (const FurnitureSO* definition : GameData::Get().m_Furnitures) {
    SceneObject& object = definition->FurniturePrefab.Instantiate(nullptr);
    // The catalogue also lists definitions whose templates carry no Furniture component; those are
    // passed over here.
    if (auto* piece = object.Get<Furniture>()) {
      ++decorations;
      EXPECT_EQ(piece->ID(), definition->ID) << definition->ItemName;
      ASSERT_TRUE(piece->PlacingMode()) << definition->ItemName;
      EXPECT_FALSE(piece->PlacingMode()->PhysicalColliders().empty()) << definition->ItemName;
      EXPECT_TRUE(object.Get<NavObstacle>()) << definition->ItemName;
      EXPECT_TRUE(definition->FurnitureIcon) << definition->ItemName;
      EXPECT_GT(definition->Cost, 0) << definition->ItemName;
    }
  }
  // Without a least number, the test would pass even if no template had the component and nothing
  // was checked.
  EXPECT_GE(decorations, 4);

  // Kept in a variable, because the search below returns an iterator into this list.
  const auto boxes = FurnitureBoxTemplates();
  for (int size = 0; size < kEnumCount<BoxSize>; ++size) {
    const auto named = std::ranges::find(boxes, FurnitureBoxTemplateName(BoxSize(size)), &Template::Name);
    ASSERT_NE(named, boxes.end()) << size;
    auto* box = named->Instantiate(nullptr).Get<FurnitureBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Size(), BoxSize(size));
    // A box fresh from its template holds no furniture yet, which -1 marks; a real ID here would
    // belong to every box of that size.
    EXPECT_EQ(box->Data()->FurnitureID, -1);
  }
}

/// Pieces that cannot be made are left out with an error line; the others stand where they were saved.
TEST(FurnitureContent, ASaveWithUnknownPiecesLoadsTheOthers) {
  const TempFolder folder;
  // Four records, of which only 51 is furniture that the catalogue has. The bad IDs stand before
  // and after it, so giving up at the first failure would lose the good piece.
  std::ofstream(folder.Path() / "save.json") << R"({"Progression":{"FurnitureDatas":[)"
                                                R"({"FurnitureID":999},)"
                                                R"({"FurnitureID":51,"Transform":{"Position":{"x":2,"y":0,"z":5}}},)"
                                                R"({"FurnitureID":-4},)"
                                                R"({"FurnitureID":2147483647}]}})";
  std::vector<std::string> errors;
  Game game({.dataFolder = folder.Path(), .logWatcher = [&](LogLevel level, std::string_view line) {
               if (level == LogLevel::Error) errors.emplace_back(line);
             }});
  Scenes::Load(GameKeys::Scene_GamePlay);
  for (float left = 0.2f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);

  const auto* manager = FurnitureManager::Find();
  ASSERT_TRUE(manager);
  // Stops the test unless exactly one piece stands, as the next lines read the first.
  ASSERT_EQ(manager->Pieces().size(), 1u);
  EXPECT_EQ(manager->Pieces()[0]->ID(), 51);
  EXPECT_TRUE(Near(manager->Pieces()[0]->Object().Position(), {2, 0, 5}));
  // The records shrink from four to one as well, so they stay in step with the pieces that stand.
  EXPECT_EQ(manager->Records().size(), 1u);
  // Counts only the lines about spawning, one for each of the three bad IDs, so that an unrelated
  // error does not upset the number.
  EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.starts_with("Can't spawn"); }), 3);
}

}  // namespace
}  // namespace aisle
