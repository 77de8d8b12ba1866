/*
 * Checks the shops for wallpaper and flooring against real save files: what is for sale, what a
 * purchase costs, what a choice puts on the walls or floor, and what survives a reload. Restart is
 * the centre of it: it tears down the running game and builds another on the same folder, so a
 * test can save, restart and look again. Looks are told apart by texture identity, so the textures
 * and materials belong to the fixture and outlast a restart.
 */
#include "backend/json/json_files.h"
#include "core/save/save_bridge.h"
#include "management/decor/decor_shops.h"
#include "management/decor/interior_visual_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Makes a new texture at each call. The pixels don't matter, because the tests compare the
// pointers.
TexturePtr Plain() {
  return MakeTexture({1, 1}, [] { return Bitmap({1, 1}); });
}

// Four separate textures, so a map that lands in the wrong material slot is noticed.
struct Looks {
  TexturePtr base = Plain(), normal = Plain(), occlusion = Plain(), height = Plain();
};

// Works for wallpapers and floors alike, as both have the same field names, WallpaperName
// included.
template <class Decor>
const Decor* Item(int id, float cost, const Looks& looks) {
  Decor decor;
  decor.ID = id;
  decor.Cost = cost;
  decor.WallpaperName = "Look " + std::to_string(id);
  decor.BaseMap = looks.base;
  decor.NormalMap = looks.normal;
  decor.AmbientOclussionMap = looks.occlusion;
  decor.HeightMap = looks.height;
  return Define(std::move(decor));
}

template <class Card>
Template CardTemplate() {
  return Template("Card", [](SceneObject& root) {
    auto& card = root.Add<Card>();
    card.m_ProductNameText = root.AddChild("Name").Add<Text>();
    card.m_UnitPriceText = root.AddChild("Cost").Add<Text>();
    card.m_ProductIcon = root.AddChild("Icon").Add<Image>();
    card.buyButton = root.AddChild("Buy");
    // The use button and the marker start hidden and the buy button shown, so a different state in
    // a test was set by the card.
    card.selectButton = root.AddChild("Use").SetActive(false);
    card.m_InUseMarker = root.AddChild("In use").SetActive(false);
  });
}

class DecorShops : public testing::Test {
 protected:
  /// Ends the running game, if any, and loads the saved one with the shops built as the store builds them.
  void Restart(float money = 1000) {
    // The core managers go first because they were built on the app. The folder is not touched, so
    // files saved by the last game are there for the next one.
    m_Core.reset();
    m_App.reset();
    m_App.emplace(m_Folder.Path());
    // The stores and the bridge are set up between the app and the core managers, so that the
    // managers find the saved game when they are built.
    InstallJsonStores({.waitForDisk = false});
    SaveBridge::Initialise();
    // Definitions last as long as their run.
    const std::vector<const Wallpaper*> walls = {Item<Wallpaper>(1, 0, plaster), Item<Wallpaper>(2, 300, brick)};
    // The type is qualified because the fixture's own Floor function hides it inside this class.
    const std::vector<const aisle::Floor*> floors = {Item<aisle::Floor>(1, 0, defaults),
                                                     Item<aisle::Floor>(2, 500, oak)};
    m_Core.emplace(*m_App, Catalogue{.m_Wallpapers = walls, .m_Floors = floors});
    // Replaces whatever balance was loaded, so a test starts each run with a known sum.
    m_Core->Progress().Money = money;
    m_App->Build([&](SceneObject& root) {
      interior = root.AddChild("Interior").Add<InteriorVisualManager>();
      // The materials and default maps are assigned before the step below, in which a saved choice
      // is put up again.
      interior->wallMaterial = wall;
      interior->floorMaterial = floor;
      interior->defaultWallpaperBaseMap = defaults.base;
      interior->defaultFloorBaseMap = defaults.base;
      wallShop = root.AddChild("Walls").Add<WallViewer>();
      wallShop->m_Content = root.AddChild("Wall cards");
      wallShop->m_CardTemplate = CardTemplate<WallpaperSaleItem>();
      floorShop = root.AddChild("Floors").Add<FloorViewer>();
      floorShop->m_Content = root.AddChild("Floor cards");
      floorShop->m_CardTemplate = CardTemplate<FloorSaleItem>();
    });
    m_App->Step();
  }
  // Uses at(), so a missing card throws instead of reading past the end.
  DecorSaleItem& Wall(int i) const { return *wallShop->Cards().at(i); }
  DecorSaleItem& Floor(int i) const { return *floorShop->Cards().at(i); }

  TempFolder m_Folder;
  std::optional<TestApp> m_App;
  std::optional<CoreManagers> m_Core;
  // Must stay above the two materials, whose initialisers read defaults.base.
  Looks defaults, plaster, brick, oak;
  MaterialPtr wall = MakeMaterial({.baseMap = defaults.base});
  MaterialPtr floor = MakeMaterial({.baseMap = defaults.base});
  Ref<InteriorVisualManager> interior;
  Ref<WallViewer> wallShop;
  Ref<FloorViewer> floorShop;
};

TEST_F(DecorShops, EveryItemIsForSaleAndBuyingDoesNotPutItUp) {
  // The balance equals the price of wallpaper 2, so buying it leaves 300 - 300 = 0, and the floor
  // at 500 is then out of reach.
  Restart(300);
  ASSERT_EQ(wallShop->Cards().size(), 2u);
  EXPECT_EQ(Wall(1).m_ProductNameText->GetText(), "Look 2");
  EXPECT_TRUE(Wall(1).buyButton->ActiveSelf());
  EXPECT_FALSE(Wall(1).selectButton->ActiveSelf());

  Wall(1).Buy();
  EXPECT_FLOAT_EQ(m_Core->Progress().Money, 0) << "a cost equal to the balance is paid";
  // Ownership is saved under the kind of item followed by its ID. The false passed here is what
  // comes back when nothing was saved.
  EXPECT_TRUE(SaveBridge::Load<bool>("Wallpaper2", false));
  EXPECT_FALSE(Wall(1).buyButton->ActiveSelf());
  EXPECT_TRUE(Wall(1).selectButton->ActiveSelf());
  EXPECT_EQ(Wall(1).m_UnitPriceText->GetText(), DecorSaleItem::kOwnedText);
  EXPECT_EQ(wall->GetTexture("_BaseMap"), defaults.base) << "owned, not chosen";

  Floor(1).Buy();
  EXPECT_FALSE(SaveBridge::Load<bool>("Floor2", false)) << "without the money nothing changes";
  EXPECT_TRUE(Floor(1).buyButton->ActiveSelf());
}

TEST_F(DecorShops, AChoiceTakesAllFourMapsAndComesBackAfterALoad) {
  Restart();
  Floor(1).Buy();
  Floor(1).Select();
  EXPECT_EQ(floor->GetTexture("_BaseMap"), oak.base);
  EXPECT_EQ(floor->GetTexture("_BumpMap"), oak.normal);
  EXPECT_EQ(floor->GetTexture("_OcclusionMap"), oak.occlusion);
  EXPECT_EQ(floor->GetTexture("_ParallaxMap"), oak.height);
  EXPECT_TRUE(Floor(1).m_InUseMarker->ActiveSelf());
  EXPECT_FALSE(Floor(1).selectButton->ActiveSelf()) << "the item in use needs no button";
  EXPECT_EQ(SaveBridge::Load<int>("ActualFloor", 0), 2);
  EXPECT_EQ(wall->GetTexture("_BaseMap"), defaults.base) << "the walls are another surface";
  // The choice has to be saved here, since Restart drops the running game.
  m_Core->save->Save();

  // A new material with the default map, so that oak on it after the restart must come from the
  // save and cannot be left over from before.
  floor = MakeMaterial({.baseMap = defaults.base});
  Restart();
  EXPECT_EQ(floor->GetTexture("_BaseMap"), oak.base) << "put up again as the shop is built";
  EXPECT_FALSE(Floor(1).buyButton->ActiveSelf());
  EXPECT_TRUE(Floor(1).m_InUseMarker->ActiveSelf());

  interior->SetDefaultTextures();
  EXPECT_EQ(floor->GetTexture("_BaseMap"), defaults.base);
}

TEST_F(DecorShops, TheFreeLookTheStoreComesWithIsOwnedAndInUseUntilAnotherIsChosen) {
  Restart();
  EXPECT_FALSE(Floor(0).buyButton->ActiveSelf()) << "nothing to buy for nothing";
  EXPECT_EQ(Floor(0).m_UnitPriceText->GetText(), DecorSaleItem::kIncludedText);
  // Floor 1 was defined with the same base texture that the floor material starts with, which
  // makes it count as in use. Wallpaper 1 uses plaster while the walls show the default map, so it
  // does not.
  EXPECT_TRUE(Floor(0).m_InUseMarker->ActiveSelf()) << "the floor shows it, though nothing was chosen";
  EXPECT_FALSE(Floor(0).selectButton->ActiveSelf());
  EXPECT_FALSE(Wall(0).m_InUseMarker->ActiveSelf()) << "the walls show another map than the free wallpaper's";
  EXPECT_TRUE(Wall(0).selectButton->ActiveSelf());
  EXPECT_FALSE(Floor(1).m_InUseMarker->ActiveSelf());

  Floor(1).Buy();
  Floor(1).Select();
  EXPECT_FALSE(Floor(0).m_InUseMarker->ActiveSelf());
  EXPECT_TRUE(Floor(0).selectButton->ActiveSelf()) << "the free look can be put back";
  Floor(0).Select();
  EXPECT_EQ(floor->GetTexture("_BaseMap"), defaults.base);
  // Going back to the free look is saved as a choice like any other, under its ID 1, and not by
  // clearing the entry.
  EXPECT_EQ(SaveBridge::Load<int>("ActualFloor", 0), 1);
  EXPECT_TRUE(Floor(0).m_InUseMarker->ActiveSelf());
  EXPECT_TRUE(Floor(1).selectButton->ActiveSelf());
}

}  // namespace
}  // namespace aisle
