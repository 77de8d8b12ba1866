/*
 * Photographs the store's expansion and its decor as bought on the computer. The growth chapter
 * begins with a poor new store, then restarts the same game with plenty of money and buys the
 * sections and the storage room; the decor chapter goes through the looks for walls, floors and
 * ceilings. Both get their money by editing the save during a restart, so scene objects are looked
 * up again afterwards.
 */
#include "content/art/store_plan.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "management/decor/decor_shops.h"
#include "management/doors/door.h"
#include "management/lights/store_lights.h"
#include "management/sections/section_rows.h"
#include "platform/ui/button.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// A shopkeeper with money to spare and the top level, who has bought nothing yet.
void MakeRich(Driver& play, Shopper& me, bool alreadyPlaying = false) {
  // The growth chapter has a game running already and passes true, which keeps that game; the
  // decor chapter starts its own here.
  if (!alreadyPlaying) me.StartNewGame();
  me.WaitUntilFree();
  // The edit below needs a save file to work on.
  me.Save();
  play.Restart([&] {
    EditSave(play.Settings().dataFolder / "save.json", [](nlohmann::json& progress) {
      progress["Money"] = 60000;
      progress["CurrentStoreLevel"] = 25;
    });
  });
  me.ContinueGame();
  me.WaitUntilFree();
}

// The window is dereferenced unchecked, so the name must be that of an app the computer has.
SceneObject& Window(const Computer& computer, const char* name) {
  return computer.OperatingSystem()->GetAppWindowByName(name)->Object();
}

void CloseApp(Driver& play, const Computer& computer, const std::string& name) {
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/" + name + "/Title bar/Close " + name));
}

/// Presses the first row's buy button until no row is left.
template <class Row>
void BuyEveryRow(Driver& play, SceneObject& window) {
  // Rows are fetched anew on each pass, as a bought one leaves the list: with three rows, three
  // passes buy and the fourth finds none and returns. The limit of 10 ends the loop even if a tap
  // buys nothing, and would leave an eleventh row unbought.
  for (int bought = 0; bought < 10; ++bought) {
    const auto rows = window.ComponentsBelow<Row>();
    if (rows.empty()) return;
    play.Tap(rows.front()->m_PurchaseButton->Object());
    // Gives the list time to drop the bought row before it is read again.
    play.Wait(0.2f);
  }
}

/// A new store: the first section waits for its store level, the room for its money.
void PhotographTheNewStore(Driver& play, Shopper& me) {
  me.StartNewGame();
  me.WaitUntilFree();
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.Wait(2.5f);
  play.TapText("Growth");
  play.Wait(0.5f);
  play.Photograph("computer-growth-new-store");
  CloseApp(play, computer, "Growth");
  play.TapText("Storage");
  play.Wait(0.5f);
  play.Photograph("computer-storage-new-store");
  CloseApp(play, computer, "Storage");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

void PhotographGrowth(Driver& play) {
  Shopper me(play);
  PhotographTheNewStore(play, me);
  MakeRich(play, me, true);
  // Found after the restart in MakeRich; the reference used for the new store's pictures is no
  // longer good.
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.Wait(2.5f);

  play.TapText("Growth");
  play.Wait(0.5f);
  play.Photograph("computer-growth");
  BuyEveryRow<GrowthSectionItem>(play, Window(computer, "Growth"));
  play.Photograph("computer-growth-all-bought");
  CloseApp(play, computer, "Growth");

  play.TapText("Storage");
  play.Wait(0.5f);
  play.Photograph("computer-storage-locked");
  // The room itself comes first: its sections are bought from the rows below once it is owned.
  play.TapText("Buy the storage room");
  play.Wait(0.3f);
  play.Photograph("computer-storage");
  BuyEveryRow<StorageSectionItem>(play, Window(computer, "Storage"));
  play.Photograph("computer-storage-all-bought");
  CloseApp(play, computer, "Storage");

  play.TapText("Decor");
  play.Wait(0.5f);
  play.Photograph("computer-decor-walls");
  play.TapText("Floors");
  play.Wait(0.3f);
  play.Photograph("computer-decor-floors");
  play.TapText("Ceilings");
  play.Wait(0.3f);
  play.Photograph("computer-decor-ceilings");
  CloseApp(play, computer, "Decor");

  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  // The walls of the first areas come down, and their lights rise.
  me.WalkTo({8, 0, 6});
  me.AimAt({12, 1.4f, 11});
  // Short enough to catch the opening under way; the 12 seconds after the picture let it finish
  // before the walk to the gate.
  play.Wait(1.6f);
  play.Photograph("section-opening");
  play.Wait(12);

  auto& gate = play.Find<Door>();
  me.Approach(gate.m_Leaf->Find("Grip"));
  play.Photograph("alley-gate");
}

/// Every look of each surface, bought and put up on the computer.
void PhotographDecor(Driver& play) {
  Shopper me(play);
  MakeRich(play, me);
  auto& computer = play.Find<Computer>();
  for (int look = 0; look < 6; ++look) {
    me.Use(computer);
    play.Wait(2.5f);
    play.TapText("Decor");
    play.Wait(0.3f);
    for (const char* tab : {"Walls", "Floors", "Ceilings"}) {
      play.TapText(tab);
      play.Wait(0.2f);
      const auto cards = Window(computer, "Decor").ComponentsBelow<DecorSaleItem>();
      // A surface with fewer looks than the loop has passes keeps the last one put up, while the
      // other tabs go on.
      if (look >= static_cast<int>(cards.size())) continue;
      DecorSaleItem& card = *cards[look];
      if (card.buyButton->ActiveSelf()) play.Tap(*card.buyButton);
      // Asked separately rather than as an alternative to buying, so a look whose select button
      // appears on purchase is put up in the same pass.
      if (card.selectButton->ActiveSelf()) play.Tap(*card.selectButton);
    }
    CloseApp(play, computer, "Decor");
    me.Press(InputActionID::CANCEL);
    me.WaitUntilFree();
    // The same spot and aim for each look, so that the pictures can be compared; they are numbered
    // from 1, look 0 being "decor-1".
    me.WalkTo({1.0f, 0, 0.9f});
    me.AimAt({5.2f, 1.3f, 7.9f});
    play.Photograph("decor-" + std::to_string(look + 1));
  }
  // Every look owned, the last in use: the others offer to be put up again.
  me.Use(computer);
  play.Wait(2.5f);
  play.TapText("Decor");
  play.Wait(0.3f);
  play.Photograph("computer-decor-all-owned");
  CloseApp(play, computer, "Decor");
}

const Register<GalleryChapter> kGrowth({.name = "growth", .play = PhotographGrowth});
const Register<GalleryChapter> kDecor({.name = "decor", .play = PhotographDecor});

}  // namespace
}  // namespace aisle::playtest
