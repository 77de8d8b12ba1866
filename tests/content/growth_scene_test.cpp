/*
 * Runs the shipped scenes against saves written from the menu and checks what the store has built
 * once it has loaded. The saves have to be in place before the gameplay scene is entered, because
 * the test expects them to be applied by that load. Floors are compared by texture: the one that
 * the shared floor material carries against the one that the catalogue lists for an id.
 */
#include "app/game.h"
#include "core/catalogue/id_manager.h"
#include "core/flow/game_keys.h"
#include "core/menus/main_menu_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "management/decor/decor_shops.h"
#include "management/decor/interior_visual_manager.h"
#include "management/sections/section_manager.h"
#include "support/shipped_game.h"

namespace aisle {
namespace {

/// The shipped scenes, on a data folder of their own.
struct GrowthScenes : ShippedGame {
  static TexturePtr FloorMap() { return The<InteriorVisualManager>().floorMaterial->GetTexture("_BaseMap"); }
  static TexturePtr FloorLook(int id) { return The<IDManager>().FloorSO(id)->BaseMap; }
};

TEST_F(GrowthScenes, TheStoreHasAnAreaForEverySectionForSaleAndBuildsItsDecorShopsAsItLoads) {
  Enter(GameKeys::Scene_Menu);
  // With the step at StepCount, past the last lesson, the store loads with no lesson under way.
  The<SaveManager>().Onboarding->Step = OnboardingManager::StepCount;
  The<SaveManager>().Save();
  SaveBridge::Save("Floor3", true);
  SaveBridge::Save("ActualFloor", 3);
  Enter(GameKeys::Scene_GamePlay);
  EXPECT_EQ(The<SectionManager>().m_Sections.size(), The<IDManager>().Sections().size());
  EXPECT_EQ(The<StorageSectionManager>().m_StorageSections.size(), The<IDManager>().StorageSections().size());
  EXPECT_EQ(FloorMap(), FloorLook(3)) << "the saved floor is down before the computer is ever used";
  // Inactive objects count too, since the computer that holds these cards has not been opened.
  const auto cards = Scenes::Root().ComponentsBelow<DecorSaleItem>(Include::Inactive);
  EXPECT_EQ(cards.size(), The<IDManager>().Wallpapers().size() + The<IDManager>().Floors().size() +
                              The<IDManager>().Ceilings().size());
}

TEST_F(GrowthScenes, ANewGameFromTheMenuPutsTheDefaultDecorBack) {
  Enter(GameKeys::Scene_Menu);
  auto* interior = Scenes::FindFirst<InteriorVisualManager>();
  ASSERT_NE(interior, nullptr) << "the menu's backdrop has the store's interior";
  // Read before the material is changed, as this is the look that NewGame has to bring back.
  const TexturePtr plain = FloorMap();
  interior->floorMaterial->SetTexture("_BaseMap", FloorLook(3));
  SaveBridge::Save("Floor3", true);
  The<MainMenuManager>().NewGame();
  EXPECT_EQ(interior->floorMaterial->GetTexture("_BaseMap"), plain);
  EXPECT_FALSE(SaveBridge::KeyExists("Floor3"));
}

}  // namespace
}  // namespace aisle
