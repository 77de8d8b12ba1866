/*
 * Grows a store by touch and loads it again: a shop section, the storage room with one of its
 * sections, and a floor are bought at the computer, then walked into and checked. PlayGrowing
 * first plants money and a store level in the save, since a new game has to earn them. The
 * purchases need the desktop open, while the walls come down only after the player has left it, so
 * the walk comes last. Observe takes one snapshot just before the save and one after the restart,
 * and the two are compared.
 */
#include <cmath>

#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_manager.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "management/decor/decor_shops.h"
#include "management/decor/interior_visual_manager.h"
#include "management/doors/door.h"
#include "management/lights/store_lights.h"
#include "management/sections/section_manager.h"
#include "management/sections/section_rows.h"
#include "management/sections/storage_doors.h"
#include "platform/navigation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// The lookup can give null for an unknown name, so the check names the app before the window is
// used.
SceneObject& Window(Driver& play, std::string_view app) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName(app);
  play.Expect(window != nullptr, "the desktop has the app ", app);
  return window->Object();
}

// Rows are told apart by their type, so one app's window can be searched for its own kind. The
// list must not be empty when front is called. The reference is to the row in the scene, not to
// the local list.
template <class Row>
Row& FirstRow(Driver& play, std::string_view app) {
  const auto rows = Window(play, app).ComponentsBelow<Row>();
  play.Expect(!rows.empty(), "the ", app, " app offers a row");
  return *rows.front();
}

float Balance() { return MoneyManager::Find()->Money(); }

// DeltaAngle brings the angle into the signed range: a yaw given as 266 degrees comes out as -94.
float StreetDoorYaw() { return DeltaAngle(0, ToEuler(Scenes::FindFirst<StorageDoor>()->Object().LocalRotation()).y); }
Vec3 StreetDoorEuler() { return ToEuler(Scenes::FindFirst<StorageDoor>()->Object().LocalRotation()); }

/// What the player grew, to be found again after a restart.
struct Grown {
  float balance;
  Vec3 streetDoor;
  int floor;  ///< The ID of the floor whose map the floor shows; 0 for none.
};

int FloorShown() {
  // Floors are recognised by the identity of their texture, not by a saved ID, so this tells what
  // the player really sees.
  const TexturePtr shown = InteriorVisualManager::Find()->floorMaterial->GetTexture("_BaseMap");
  for (const Floor* floor : IDManager::Find()->Floors()) {
    if (floor->BaseMap == shown) return floor->ID;
  }
  return 0;
}

// Reads the live scene, so call it only once the store has loaded and the purchases have taken
// effect.
Grown Observe() { return {Balance(), StreetDoorEuler(), FloorShown()}; }

void PlayGrowing(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  // Writes the file that the next step edits. The edit is handed to Restart because it must not
  // touch the save of a running game.
  me.Save();
  play.Restart([&] {
    EditSave(play.Settings().dataFolder / "save.json", [](nlohmann::json& progress) {
      progress["Money"] = 5000;
      progress["CurrentStoreLevel"] = 9;
    });
  });
  me.ContinueGame();
  me.WaitUntilFree();
  const Vec3 inSection = plan::OnGround(plan::kShopSections[0].Centre());
  // A closed section can give no path at all, or one that stops short of it; more than half a
  // metre short counts as closed. The empty case is tested first because back needs at least one
  // point.
  play.Expect(Navigation::FindPath(plan::kCustomerDoor.position, inSection).empty() ||
                  glm::distance(Navigation::FindPath(plan::kCustomerDoor.position, inSection).back(), inSection) > 0.5f,
              "the first section is closed off before it is bought");

  SitDown(play, me);
  play.TapText("Growth");
  play.Wait(0.3f);
  const float before = Balance();
  play.Tap(FirstRow<GrowthSectionItem>(play, "Growth").m_PurchaseButton->Object());
  play.Expect(SaveManager::Find()->Progression->StoreUpgradeLevel == 1, "the first section is bought");
  play.ExpectNear(Balance(), before - 350, 0.01, "the section's cost is booked");
  const auto rows = Window(play, "Growth").ComponentsBelow<GrowthSectionItem>();
  play.Expect(rows.size() == 5, "the bought section leaves the list");
  // After the purchase rows[0] is the next section in turn and rows[1] the one behind it, which
  // must refuse the tap.
  play.TapDisabled(rows[1]->m_PurchaseButton->Object());
  play.Expect(SaveManager::Find()->Progression->StoreUpgradeLevel == 1, "a section waits for the one before it");
  CloseApp(play, "Growth");

  play.TapText("Storage");
  play.Wait(0.3f);
  play.TapText("Buy the storage room");
  play.Expect(SaveManager::Find()->Storage->Purchased, "the storage room is bought");
  play.Tap(FirstRow<StorageSectionItem>(play, "Storage").m_PurchaseButton->Object());
  play.Expect(SaveManager::Find()->Storage->StorageLevel == 1, "a storage section is bought");
  CloseApp(play, "Storage");

  play.TapText("Decor");
  play.Wait(0.3f);
  play.TapText("Floors");
  play.Wait(0.2f);
  const auto floors = Window(play, "Decor").ComponentsBelow<FloorSaleItem>();
  // The second floor is chosen below, so there must be at least two.
  play.Expect(floors.size() >= 2, "the floor shop lists its floors");
  play.Tap(*floors[1]->buyButton);
  play.Tap(*floors[1]->selectButton);
  CloseApp(play, "Decor");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  // The walls come down after the player leaves the computer. Then walk into every new room, through the doors that
  // opened by themselves.
  play.Wait(3.5f);
  me.WalkTo(inSection);
  me.WalkTo(plan::OnGround(plan::kStorageSections[0].Centre()));
  me.WalkTo(plan::OnGround(plan::kStorageRoom.Centre()));
  me.WalkTo({plan::kStorageStreetDoor.min + 0.8f, 0, -2});
  me.WalkTo({3, 0, 4});

  auto& lights = play.Find<StoreLightManager>();
  // The switch toggles: the first press turns the lights on and the second turns them off, which
  // is how the store is saved.
  me.Approach(play.Find<LightSwitch>());
  me.Press(InputActionID::USE);
  play.Expect(lights.TurnOn(), "the switch turns the lights on");
  me.Press(InputActionID::USE);
  play.Expect(!lights.TurnOn(), "and off again");

  // The alley gate opens by touch as well as by its key.
  auto& gate = play.Find<Door>();
  me.Use(gate.m_Leaf->Find("Grip"));
  play.Expect(gate.open, "a tap on the alley gate opens it");
  play.Expect(gate.txt->GetText() == "Close E", "the gate's prompt says how to close it");
  play.TapKey(Key::E);
  play.Wait(0.1f);
  play.Expect(!gate.open, "E closes it again");

  play.ExpectNear(StreetDoorYaw(), -94, 0.5, "the storage door stands open");
  const Grown grown = Observe();
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  const Grown again = Observe();
  play.ExpectNear(again.balance, grown.balance, 0.001, "the balance is as it was");
  // Compares Euler angles as plain numbers, in degrees. It does not wrap, so 180 and -180 would
  // count as far apart.
  play.Expect(glm::distance(again.streetDoor, grown.streetDoor) < 0.01f,
              "the storage door stands as it stood after the purchase");
  // Names the floor's ID instead of comparing the two snapshots, since two zeros would be equal as
  // well.
  play.Expect(grown.floor == 2 && again.floor == 2, "the chosen floor is down, and down again after the load");
  play.Expect(!Scenes::FindFirst<StoreLightManager>()->TurnOn(), "a loaded store has its lights off");
  // Walks in again after the load, to show that the openings come back from the save and not just
  // the numbers.
  me.WalkTo(inSection);
  me.WalkTo(plan::OnGround(plan::kStorageSections[0].Centre()));
}

const Register<Scenario> kGrowing({.name = "growing",
                                   .summary = "buy a section, the storage room and a floor, walk in, and load it again",
                                   .play = PlayGrowing});

}  // namespace
}  // namespace aisle::playtest
