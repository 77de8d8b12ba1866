/*
 * Carries displays and racks about the shop, boxes and unboxes them, and clears shelf labels,
 * checking after the steps that the managers' registries and the saved records still agree. A
 * piece leaves its registry while it is carried and joins it again when set down, so the expected
 * counts depend on the moment they are read. The steps share one game and build on each other: one
 * lets the day's save fall in mid-move and restarts. The last edits the save file on disk and
 * loads it, to get shelf slots with known contents.
 */
#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "goods/displays/display.h"
#include "goods/displays/display_interaction.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/displays/label.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_interaction.h"
#include "goods/racks/rack_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr Vec3 kFreeFloor{3.2f, 0, 4.6f};    ///< Open floor in the starting shop, clear of the doorways.
constexpr Vec3 kStandInShop{3.2f, 0, 2.2f};  ///< Looking at it.
constexpr Vec3 kByTheRack{4.5f, 0, 2.6f};    ///< Looking at open floor beside the moved shelf.

// True during any interaction, so it tells that a piece is carried only once a move has been
// started.
bool Moving() { return PlayerInteraction::Find()->InInteraction(); }

float YawOfPiece(const SceneObject& object) { return YawOf(object.Forward()); }

/// Every placed display is listed once, and so is its record; the saved list is the registry's.
void ExpectDisplaysListed(Driver& play, size_t count) {
  const auto& displays = *DisplayManager::Find();
  const auto& saved = SaveManager::Find()->Progression->DisplayDatas;
  play.Expect(displays.Displays().size() == count, count, " displays stand");
  play.Expect(saved.size() == count, count, " display records are saved");
  // Equal sizes alone could hide a mistake: for displays A, B and C, the records A, A and B also
  // number three. Counting each display's own record finds both the double and the gap.
  for (const auto& display : displays.Displays()) {
    play.Expect(std::ranges::count(saved, display->Data()) == 1, display->Object().Name(), " is saved once");
  }
}

void SetDown(Driver& play, Shopper& me, Vec3 where) {
  me.AimAt(where);
  // Gives the piece time to follow the aim before Use confirms the place. If the spot is refused,
  // the piece stays in hand and the wait below runs out.
  play.Wait(0.6f);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the piece is set down", [] { return !Moving(); }, 3);
}

void MoveAShelf(Driver& play, Shopper& me) {
  play.Say("carry a wall shelf to the middle of the shop, turn it and set it down");
  me.WalkTo(kStandInShop);
  // The reference is to the display itself, so it stays usable after the shelf has left the
  // registry and joined it again, when its index may be another.
  Display& shelf = *DisplayManager::Find()->Displays()[0];
  const float yaw = YawOfPiece(shelf.Object());
  me.HoldUse(shelf);
  play.Expect(PlayerInteraction::Find()->Object().Get<DisplayInteraction>()->Enabled(), "the display's mode is on");
  play.Expect(me.Offered(InputActionID::CLOSE), "Close is offered while a display is moved");
  play.Expect(DisplayManager::Find()->Displays().size() == 2, "the shelf has left its registry while it is carried");
  // Goes back to a known spot, so that the aim at the free floor does not depend on where the
  // shelf was picked up.
  me.WalkTo(kStandInShop);
  me.AimAt(kFreeFloor);
  me.Press(InputActionID::SCROLLRIGHT);
  SetDown(play, me, kFreeFloor);
  // The place is compared loosely with the aim and without height, but the record below must match
  // the object to a thousandth. The record has to follow where the shelf really ended up.
  play.Expect(FlatDistance(shelf.Object().Position(), kFreeFloor) < 0.8f, "the shelf stands where it was aimed");
  play.Expect(std::abs(DeltaAngle(yaw, YawOfPiece(shelf.Object()))) > 45, "the shelf was turned");
  play.Expect(glm::distance(shelf.Data()->Transform.Position, shelf.Object().Position()) < 1e-3f,
              "its record has its new place");
  ExpectDisplaysListed(play, 3);
  const SceneObject* cover = PlayerInteraction::Find()->Object().Get<DisplayInteraction>()->AD_Loading_Screen;
  play.Expect(cover && cover->IsActive(), "a short break follows the setting down of a display");
  // Waits the break out, so that the next step does not begin under the cover.
  play.WaitUntil(
      "the break is over", [&] { return !cover->IsActive(); }, 3.5f);
}

// The game saves itself when the day's hours run out, whatever the player is doing.
void SaveInTheMiddleOfAMove(Driver& play, Shopper& me) {
  play.Say("carry a display as the day runs out and saves the game, restart, and find it where it stood");
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  // The last 1.5 percent of the day must be enough to pick up the display, walk and aim. The time
  // limit follows the game's own day length, so a longer day does not make the wait fail.
  play.WaitUntil(
      "the day is nearly over", [&] { return clock.DayPercentage() > 0.985f; }, clock.m_DayDurationInRealtime * 60);
  Display& fridge = *DisplayManager::Find()->Displays()[1];
  // Both positions are copied before the pickup, because the objects they come from do not survive
  // the restart.
  const Vec3 stood = fridge.Object().Position();
  const Vec3 moved = DisplayManager::Find()->Displays()[0]->Object().Position();
  me.HoldUse(fridge);
  me.WalkTo(kStandInShop);
  me.AimAt(kFreeFloor + Vec3(1.8f, 0, 0));
  me.WaitForClosingTime();
  play.Expect(Moving(), "the display is still carried when the day's hours are over");
  play.Expect(DisplayManager::Find()->Displays().size() == 2, "the carried display belongs to no registry");
  play.Wait(1);  // The save reaches the disk.
  me.Restart();
  me.WaitUntilFree();
  // Two displays were registered when the day ended, yet three must come back: the save has to
  // keep the carried one as well.
  ExpectDisplaysListed(play, 3);
  const auto& displays = DisplayManager::Find()->Displays();
  // Accepts any display at the point, so the check does not rely on the order in which displays
  // are loaded.
  const auto standsAt = [&](Vec3 point) {
    return std::ranges::any_of(displays, [&](const Ref<Display>& display) {
      return FlatDistance(display->Object().Position(), point) < 0.01f;
    });
  };
  play.Expect(standsAt(moved), "the shelf moved earlier stands where it was set down: the save was loaded");
  play.Expect(standsAt(stood), "the display that was carried stands where it last stood");
}

// Inactive objects are included so that this can be asked at any time, also with empty hands; a
// null Box() then means that no box is carried.
FurnitureBoxInteraction& Carrying() { return *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); }

/// Close packs the piece in hand into its furniture box, which the player then carries; Use opens it again at `where`,
/// and the piece comes out to be set down.
void BoxAndUnbox(Driver& play, Shopper& me, Vec3 standAt, Vec3 setDownAt) {
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the piece's box", [] { return Carrying().Box() != nullptr; }, 3);
  me.WalkTo(standAt);
  me.Face(0, 35);
  me.Press(InputActionID::USE);
  // The unboxed piece is already being moved when it appears, so SetDown can finish the job as
  // after an ordinary pickup.
  play.WaitUntil(
      "the piece comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  SetDown(play, me, setDownAt);
}

void MoveBoxAndUnboxTheShopsRack(Driver& play, Shopper& me) {
  play.Say("move the shop's rack into the middle of the shop, then box it up and unbox it again");
  auto& racks = *RackManager::Find();
  play.Expect(racks.Racks().size() == 2, "a rack stands in the shop, and one in the storage room");
  Rack& rack = *racks.Racks()[0];
  // Shared ownership, because the handler stays with the rack manager after this function returns;
  // a reference to a local counter would then dangle.
  const auto countChanges = std::make_shared<int>(0);
  racks.OnRackCountChanged.Add(&racks, [countChanges] { ++*countChanges; });
  me.HoldUse(rack);
  me.WalkTo(kByTheRack);
  play.Expect(PlayerInteraction::Find()->Object().Get<RackInteraction>()->Enabled(), "the rack's mode is on");
  play.Expect(me.Offered(InputActionID::CLOSE), "Close is offered while a rack is moved");
  SetDown(play, me, kByTheRack + Vec3(0, 0, 2.0f));
  // One change for leaving the registry at pickup and one for joining it at set-down make two.
  play.Expect(racks.Racks().size() == 2 && *countChanges == 2, "the moved rack left and joined its registry again");

  // Finds the other rack's record by comparison, since the move may have changed the order of the
  // list. This needs both racks registered, so it comes before the next pickup.
  const auto kept = racks.Racks()[0]->Data() == rack.Data() ? racks.Racks()[1]->Data() : racks.Racks()[0]->Data();
  me.HoldUse(rack);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the rack's box", [] { return Carrying().Box() != nullptr; }, 3);
  play.Expect(racks.Racks().size() == 1, "one rack is left");
  play.Expect(SaveManager::Find()->Progression->RackDatas.size() == 1, "the boxed rack's record has left the save");
  // The count alone would not show which record was removed; this makes sure that it was not the
  // other rack's.
  play.Expect(SaveManager::Find()->Progression->RackDatas[0] == kept, "the other rack is still saved");

  *countChanges = 0;
  me.WalkTo(kByTheRack);
  me.Face(0, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the rack comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  SetDown(play, me, kByTheRack + Vec3(0, 0, 2.0f));
  // Counted from the reset above, so the changes made by boxing are left out. The registry goes
  // from one rack to two on opening, back to one on pickup, and to two again on set-down.
  play.Expect(*countChanges == 3, "unboxing raised the rack count three times: opened, picked up and set down");
  play.Expect(racks.Racks().size() == 2 && SaveManager::Find()->Progression->RackDatas.size() == 2,
              "the unboxed rack stands, and is saved");
}

void BoxAndUnboxAShelf(Driver& play, Shopper& me) {
  play.Say("box the moved shelf, and unbox it elsewhere");
  Display& shelf = *DisplayManager::Find()->Displays()[0];
  // BoxAndUnbox starts with Close, so the shelf must be in hand before it is called.
  me.HoldUse(shelf);
  me.WalkTo(kStandInShop);
  BoxAndUnbox(play, me, {2.0f, 0, 3.0f}, {2.0f, 0, 5.0f});
  ExpectDisplaysListed(play, 3);
}

/// A label on the lowest rail is seen best from a step away.
void TapLabel(Driver& play, Shopper& me, const Label& label) {
  const SceneObject& card = label.Object();
  // The label's forward points into the shelf, so the step back runs against it. A card at (2,
  // 0.3, 5) facing (0, 0, 1) puts the player at (2, 0, 3.9).
  me.WalkTo(Flat(card.Position() + card.Forward() * -1.1f));
  me.AimAt(label);
  // Use acts on whatever is aimed at, so the press waits until it is this very label and not a
  // neighbour.
  play.WaitUntil(
      "the label is aimed at", [&] { return PlayerInteraction::Find()->CurrentInteractable1() == &label; }, 2);
  me.Press(InputActionID::USE);
}

// The first wall shelf's first slot holds two units of the first product; its second is kept for the second product.
void ClearLabels(Driver& play, Shopper& me) {
  play.Say("a label is cleared only from an empty slot");
  me.Save();
  const int first = IDManager::Find()->Products()[0]->ID;
  const int second = IDManager::Find()->Products()[1]->ID;
  // The edit is handed to the restart, so it comes after the save above and before ContinueGame
  // loads the file.
  play.Restart([&] {
    EditSave(play.Settings().dataFolder / "save.json", [&](nlohmann::json& progress) {
      auto& slots = progress["DisplayDatas"][0]["DisplaySlots"];
      slots[0] = SavedSlot(first, 2);
      slots[1] = SavedSlot(second, 0);
      // The totals per product must agree with the slots: two units of the first and none of the
      // second, which gets no entry. The nested braces make a JSON object keyed by the ID as text,
      // such as {"7": 2} for ID 7.
      progress["DisplayedProductData"] = {{std::to_string(first), 2}};
    });
  });
  me.ContinueGame();
  me.WaitUntilFree();
  const Display& shelf = *DisplayManager::Find()->Displays()[0];
  DisplaySlot& filled = *shelf.DisplaySlots()[0];
  DisplaySlot& empty = *shelf.DisplaySlots()[1];
  // Makes sure that the edited slots were loaded before the labels are tried.
  play.Expect(filled.Products().size() == 2 && empty.ProductID() == second, "the shelf is as it was saved");

  TapLabel(play, me, *filled.m_Label);
  play.WaitForText("Take the products off before clearing the label.");
  play.Expect(filled.m_Label->Enabled() && filled.ProductID() == first, "the label of a slot with units stays");

  TapLabel(play, me, *empty.m_Label);
  play.Expect(!empty.m_Label->Enabled(), "the empty slot's label is gone");
  // A product ID of 0 marks a slot kept for no product. The lookup comes back empty only if no
  // other slot in the shop is kept for the second product.
  play.Expect(empty.ProductID() == 0 && !DisplayManager::Find()->GetDisplaySlots(second),
              "the slot is kept for nothing, and listed under nothing");
}

void PlayStockingDisplays(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  ExpectDisplaysListed(play, 3);
  MoveAShelf(play, me);
  SaveInTheMiddleOfAMove(play, me);
  MoveBoxAndUnboxTheShopsRack(play, me);
  BoxAndUnboxAShelf(play, me);
  ClearLabels(play, me);
}

const Register<Scenario> kStockingDisplays({.name = "stocking-displays",
                                            .summary = "moves, turns and boxes displays and racks, and saves mid-move",
                                            .play = PlayStockingDisplays});

}  // namespace
}  // namespace aisle::playtest
