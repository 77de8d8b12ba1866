
/*
 * Follows the two starter boxes of a new game through everything that can be done with a box, then
 * saves, restarts and checks that the stock is the same. The first box is opened, partly emptied,
 * refused by the fridge, thrown, racked, fetched, emptied and binned, while the second waits in
 * the rack and ends on the shop floor. Each step leaves the box in the state the next one expects,
 * in the hands or on the ground, open or closed, so the steps cannot be reordered freely. Apart
 * from what the player sees, the checks compare the box records held by the inventory and the
 * rack, so a lost or doubled record is noticed.
 */
#include "content/art/store_plan.h"
#include "core/save/save_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/boxes/box_placing_mode.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "goods/displays/label.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/physics.h"
#include "player/carrying/throwable.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

BoxInteraction& Mode() { return *Scenes::FindFirst<BoxInteraction>(); }
// Null when the mode is disabled, which is how the waits below recognise empty hands.
Box* Carried() { return Mode().Enabled() ? Mode().CarriedBox() : nullptr; }
InventoryManager& Stock() { return *InventoryManager::Find(); }
InteractionHintsManager& Hints() { return *InteractionHintsManager::Find(); }
int Displayed(int productID) { return Stock().Products().ValueOr(productID, 0); }

// Collects the boxes found below the scene root without asking whether they are racked, so the
// caller has to know that none is.
std::vector<Ref<Box>> LooseBoxes() { return Scenes::Root().ComponentsBelow<Box>(); }

/// The first slot of a display of that type that holds nothing, or null.
DisplaySlot* EmptySlotOf(DisplayType type) {
  for (const auto& slot : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
    // A slot can be without a display, and such a slot is passed over before its type is asked
    // for.
    if (slot->Display() && slot->Display()->DisplayType() == type && !slot->HasProduct()) return slot;
  }
  return nullptr;
}

// Aims at the box itself, so it suits a box that is lying free. A racked one is fetched through
// its slot.
void PickUp(Driver& play, Shopper& me, Box& box) {
  me.Use(box);
  play.WaitUntil("the box is in the hands", [&] { return Carried() == &box; }, 2);
  play.Wait(0.4f);
}

/// Shows where the box would go, looks about the floor until the hologram turns green, and sets the box down there.
void SetDown(Driver& play, Shopper& me, Box& box) {
  me.Press(InputActionID::DROP);
  play.Expect(Mode().InPlacingMode(), "Drop shows where the box would go");
  auto* placing = box.Object().Get<BoxPlacingMode>();
  for (int turn = 0; turn < 8; ++turn) {
    // The first pass turns by 0 and the later ones by 45 degrees each, so the present direction is
    // tried first and eight directions are covered in all, up to 315 degrees round.
    me.Face(me.Yaw() + 45.f * static_cast<float>(turn > 0), 45);
    play.Wait(0.5f);
    if (placing->AvailablePosition()) break;
  }
  // Asked again because the loop also ends when all eight directions have failed.
  play.Expect(placing->AvailablePosition(), "there is a free spot on the floor nearby");
  me.Press(InputActionID::USE);
  play.WaitUntil("the box is set down", [&] { return !Carried() && me.IsFree(); }, 3);
}

// Expects a closed box in the hands and leaves it there open, with units left over for the refusal
// by the fridge.
void OpenAndFillAShelf(Driver& play, Shopper& me, Box& box) {
  play.Say("open a starter box and fill a shelf slot from it");
  me.Press(InputActionID::USE);
  play.Expect(box.IsOpen(), "Use opens the box");
  play.Wait(0.6f);
  play.Photograph("stocking-box-open-in-hands");

  DisplaySlot* slot = EmptySlotOf(DisplayType::SHELF);
  play.Expect(slot != nullptr, "the shop has an empty shelf slot");
  const int product = box.Product()->ID;
  const int before = box.Data()->ProductCount;
  me.Approach(*slot, Mode().m_BoxInteractionLayer);
  me.HoldUntil(InputActionID::USE, "five units are on the slot", [&] { return slot->Data()->FirstItemCount() >= 5; });
  play.Wait(0.5f);
  // Holds for five units or more, since one may land while the button is being let go: a box of 20
  // that is down to 14 must have put 6 on the slot.
  play.Expect(slot->ProductID() == product && slot->Data()->FirstItemCount() == before - box.Data()->ProductCount,
              "every unit that left the box is on the slot");
  play.Expect(Displayed(product) == slot->Data()->FirstItemCount(), "the displayed count follows the slot");
  play.Photograph("stocking-shelf-slot-filled");

  play.Say("hold both buttons, which moves nothing");
  {
    // The fingers touch one after the other, so a unit may still move on the first press. The
    // count is therefore taken one step after both are down. The block ends both touches before
    // the next part needs the take button alone.
    const Finger place = play.Press(*Hints().ButtonOf(InputActionID::USE));
    const Finger take = play.Press(*Hints().ButtonOf(InputActionID::TAKE));
    play.Step();
    const int units = slot->Data()->FirstItemCount();
    play.Wait(0.6f);
    play.Expect(slot->Data()->FirstItemCount() == units, "with both buttons held no unit moves");
  }
  play.Wait(0.2f);

  play.Say("take two units back");
  const int onSlot = slot->Data()->FirstItemCount();
  me.HoldUntil(InputActionID::TAKE, "two units are back in the box",
               [&] { return slot->Data()->FirstItemCount() <= onSlot - 2; });
  play.Wait(0.5f);
  play.Expect(box.Data()->ProductCount + slot->Data()->FirstItemCount() == before, "no unit was lost or made");
  play.Expect(Displayed(product) == slot->Data()->FirstItemCount(), "the displayed count went down with them");
}

// The expected text names the shelf outright, so the box handed in must hold a shelf product, and
// at least one unit of it.
void MeetARefusal(Driver& play, Shopper& me, Box& box) {
  play.Say("a shelf product is refused by the fridge");
  DisplaySlot* fridge = EmptySlotOf(DisplayType::FRIDGE);
  play.Expect(fridge != nullptr, "the shop has an empty fridge slot");
  const int before = box.Data()->ProductCount;
  me.Approach(*fridge, Mode().m_BoxInteractionLayer);
  me.Hold(InputActionID::USE, 0.4f);
  play.WaitForText("This product needs a Shelf.");
  play.Photograph("stocking-refused-by-the-fridge");
  play.Expect(box.Data()->ProductCount == before && !fridge->HasProduct(), "the refusal changed nothing");
}

void CloseSetDownAndThrow(Driver& play, Shopper& me, Box& box) {
  play.Say("close the box, set it down, pick it up and throw it");
  // Turns away from the fridge, so that the buttons pressed next act on the box and not on the
  // slot that was aimed at.
  me.Face(me.Yaw() + 180, 30);
  me.Press(InputActionID::CLOSE);
  play.Wait(0.8f);
  play.Expect(!box.IsOpen(), "Close closes the box");
  me.Press(InputActionID::DROP);
  play.Photograph("stocking-box-set-down-preview");
  me.Press(InputActionID::SCROLLRIGHT);
  me.Press(InputActionID::CANCEL);
  // Leaving the preview must bring back the same box, not just end the mode, since SetDown starts
  // from a box in the hands.
  play.Expect(!Mode().InPlacingMode() && Carried() == &box, "Cancel takes the box back into the hands");
  SetDown(play, me, box);

  PickUp(play, me, box);
  me.Face(me.Yaw(), -10);
  me.Press(InputActionID::THROW);
  play.WaitUntil("the thrown box comes to rest", [&] { return box.Object().Get<RigidBody>()->IsSleeping(); }, 6);
  play.Expect(me.IsFree(), "the player is free after the throw");
  play.Expect(std::ranges::count(Stock().Boxes(), box.Data()) == 1, "a thrown box is still a loose box");
}

/// The first slot of the shop's rack.
RackSlot& ShopRackSlot(Driver& play) {
  // Returns the same slot at each call as long as the rack stays first in the list. The later
  // steps depend on that to find the box racked earlier.
  auto& racks = *RackManager::Find();
  play.Expect(!racks.Racks().empty() && !racks.Racks()[0]->RackSlots().empty(), "the shop has a rack");
  return *racks.Racks()[0]->RackSlots()[0];
}

/// Aims at the rack slot with the box in the hands, and puts the box in with the button that is offered there.
void PutIntoRack(Driver& play, Shopper& me, Box& box, RackSlot& slot) {
  me.Approach(slot, Mode().m_BoxInteractionLayer);
  // The wait matters because Use has two meanings: at a rack slot it racks the box, away from one
  // it opens it. Pressed too early, it would do the wrong thing.
  play.WaitUntil("the rack slot is aimed at", [&] { return Mode().CurrentRackSlot() == &slot; }, 2);
  me.Press(InputActionID::USE);
  play.WaitUntil("the box is in the rack", [&] { return box.Racked() && me.IsFree(); }, 3);
  play.Wait(0.5f);
}

int UnitsIn(RackSlot& slot) { return slot.Data()->TotalProductCount(); }

// Both boxes must be lying free at the start and hold the same product. At the end the full one is
// in the slot and the other is in the hands, closed.
void RackAndFetchBoxes(Driver& play, Shopper& me, Box& full, Box& opened) {
  play.Say("rack a full box, stack the other one on it open, and fetch that one back");
  RackSlot& slot = ShopRackSlot(play);
  const int product = full.Product()->ID;
  // Added up before either box is racked, so units lost on the way into the rack would show.
  const int units = full.Data()->ProductCount + opened.Data()->ProductCount;

  PickUp(play, me, full);
  PutIntoRack(play, me, full, slot);
  // Compares addresses: the slot must refer to the very record the box uses, or later changes to
  // one would miss the other.
  play.Expect(slot.Data()->RackedBoxDatas.size() == 1 && slot.Data()->RackedBoxDatas[0] == full.Data(),
              "the slot holds the box's own record");
  play.Expect(std::ranges::count(Stock().Boxes(), full.Data()) == 0, "a racked box is no loose box");
  play.Expect(slot.Data()->ProductID == product && RackManager::Find()->GetRackSlotThatHas(product) == &slot,
              "the slot is labelled for the product, and found by it");

  PickUp(play, me, opened);
  // Opened before walking to the rack, as the same button would rack the box there. An open box is
  // wanted, to see that racking closes it.
  me.Press(InputActionID::USE);
  play.Wait(0.8f);
  play.Expect(opened.IsOpen(), "Use opens the box away from the rack");
  PutIntoRack(play, me, opened, slot);
  play.Expect(!opened.IsOpen(), "racking an open box closes it");
  play.Expect(slot.Boxes().size() == 2 && UnitsIn(slot) == units, "both boxes stand in the slot, with every unit");
  play.Expect(slot.m_Label && slot.m_Label->Enabled(), "the slot's label is shown");
  play.Photograph("stocking-rack-slot-stacked");

  me.Use(slot);
  // The slot gives back the box that went in last, so the full one racked first stays behind for
  // the refusal and the final move.
  play.WaitUntil("the box stacked last is in the hands", [&] { return Carried() == &opened && !opened.Racked(); }, 3);
  play.Expect(slot.Boxes().size() == 1 && slot.Boxes()[0].Get() == &full, "the box racked first stays");
  play.Expect(std::ranges::count(Stock().Boxes(), opened.Data()) == 1, "a fetched box is a loose box again");
  play.Expect(UnitsIn(slot) == full.Data()->ProductCount, "the label counts what is left");
}

void EmptyABoxAndMeetTheRacksRefusal(Driver& play, Shopper& me, Box& box) {
  play.Say("empty the fetched box onto the shelf, and find that the rack keeps it off the full box");
  // Kept as a number because the box forgets its product once it is empty.
  const int product = box.Product()->ID;
  DisplaySlot* shelf = nullptr;
  for (const auto& slot : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
    if (slot->ProductID() == product) shelf = slot;
  }
  play.Expect(shelf != nullptr, "the shelf slot filled earlier keeps its label");
  const int before = shelf->Data()->FirstItemCount() + box.Data()->ProductCount;
  // Stands at the shelf before opening the box, so that the held button can begin to place units
  // as soon as the opening is over.
  me.Approach(*shelf, Mode().m_BoxInteractionLayer);
  play.Expect(!box.IsOpen(), "the fetched box comes out of the rack closed");
  // The timed part below moves up to five units, the first and four more. With at least eight, the
  // box cannot run empty during the measurement.
  play.Expect(box.Data()->ProductCount >= 8, "the box holds enough units to show the pace at which they go");
  {
    // Held right after the tap that opens the box: nothing moves while it opens, then one unit a repeat interval.
    const auto onShelf = [&] { return shelf->Data()->FirstItemCount(); };
    const int closed = onShelf();
    me.Press(InputActionID::USE);
    play.Expect(box.IsOpen(), "Use opens the box on the shelf");
    Finger thumb = play.Press(*Hints().ButtonOf(InputActionID::USE));
    play.Step();
    // Looks at three quarters of the opening delay, well inside it, so that a small difference in
    // timing does not decide the result.
    play.Wait(Mode().m_MinTimeToStartPlacingAfterOpeningBox * 0.75f);
    play.Expect(onShelf() == closed, "no unit leaves a box that is still opening");
    play.WaitUntil("the first unit goes onto the shelf", [&] { return onShelf() > closed; }, 2);
    const int first = onShelf();
    play.Wait(Mode().m_ProductInteractionInterval * 3.5f);
    const int more = onShelf() - first;
    // In 3.5 intervals three repeats are certain and a fourth depends on how the steps fall. With
    // an interval of 0.2 that is 0.7 seconds, and units at 0.2, 0.4 and 0.6.
    play.Expect(more >= 3 && more <= 4, "a held button moves one unit a repeat interval");
    play.WaitUntil("the box is empty", [&] { return !box.HasProducts(); });
    thumb.Lift();
    play.Step();
  }
  play.Expect(box.Product() == nullptr && shelf->Data()->FirstItemCount() == before, "every unit went onto the shelf");
  play.Expect(Displayed(product) == shelf->Data()->FirstItemCount(), "and is counted as displayed");

  RackSlot& slot = ShopRackSlot(play);
  me.Approach(slot, Mode().m_BoxInteractionLayer);
  play.WaitUntil("the rack slot is aimed at", [&] { return Mode().CurrentRackSlot() == &slot; }, 2);
  me.Press(InputActionID::USE);
  play.WaitForText("Different products can't be mixed.");
  play.Photograph("stocking-rack-refuses-an-empty-box");
  // The box is empty by now but is still refused by a slot with a full one, and it stays in the
  // hands for BinABox.
  play.Expect(Carried() == &box && slot.Boxes().size() == 1, "the refusal changed nothing");
}

/// Whatever it holds goes with it; what is on display of `product` stays counted.
void BinABox(Driver& play, Shopper& me, Box& box, int product) {
  play.Say("throw the emptied box into the bin");
  // Read before the box goes, so the record can still be looked for in the stock afterwards. The
  // product comes as a parameter because an emptied box has none to ask for.
  const auto record = box.Data();
  const int displayed = Displayed(product);
  // Works from either state; in this scenario the box is still in the hands after the rack refused
  // it.
  if (Carried() != &box) PickUp(play, me, box);
  SceneObject& bin = play.Find<TrashBin>().Object();
  me.Approach(bin, Mode().m_BoxInteractionLayer);
  me.Press(InputActionID::USE);
  play.WaitUntil("the box is gone", [&] { return me.IsFree(); }, 3);
  play.Expect(std::ranges::count(Stock().Boxes(), record) == 0, "a binned box leaves the stock");
  play.Expect(Displayed(product) == displayed, "what is on display stays counted");
}

/// Carries the box into the shop and sets it down there.
Vec3 MoveIntoTheShop(Driver& play, Shopper& me, Box& box) {
  play.Say("fetch the other starter box from the rack, carry it into the shop and set it down");
  me.Use(ShopRackSlot(play));  // The crosshair finds a racked box through its slot.
  play.WaitUntil("the box is in the hands", [&] { return Carried() == &box && !box.Racked(); }, 2);
  play.Wait(0.4f);
  me.WalkTo({3.6f, 0, 3.4f});
  SetDown(play, me, box);
  // The position returned is compared after the restart, so it must not be read while the box is
  // still moving.
  play.WaitUntil("the box comes to rest", [&] { return box.Object().Get<RigidBody>()->IsSleeping(); }, 6);
  return box.Object().Position();
}

void PlayStockingBoxes(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  const auto starters = LooseBoxes();
  play.Expect(starters.size() == 2, "a new game has two starter boxes");
  // Read at the start, since the first box loses its product when it is emptied and is gone by the
  // time of the last checks.
  const int product = starters[0]->Product()->ID;

  PickUp(play, me, *starters[0]);
  OpenAndFillAShelf(play, me, *starters[0]);
  MeetARefusal(play, me, *starters[0]);
  CloseSetDownAndThrow(play, me, *starters[0]);
  const int units = starters[1]->Data()->ProductCount;
  // The untouched box goes in first as the full one, and the box thrown before is stacked on it.
  // The next two steps rely on this order.
  RackAndFetchBoxes(play, me, *starters[1], *starters[0]);
  EmptyABoxAndMeetTheRacksRefusal(play, me, *starters[0]);
  BinABox(play, me, *starters[0], product);
  const Vec3 place = MoveIntoTheShop(play, me, *starters[1]);
  // Emptying a rack slot does not free it: the label stays and keeps it tied to the product.
  play.Expect(!ShopRackSlot(play).HasBox() && ShopRackSlot(play).HasLabel(), "the emptied slot keeps its label");

  play.Say("save, restart and find the same stock");
  const int displayed = Displayed(product);
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(Displayed(product) == displayed, "the displayed count came back");
  // Collected anew, as the boxes from before the restart belong to the earlier run.
  const auto boxes = LooseBoxes();
  // Both the scene and the inventory must hold exactly one box. A third or second one would mean
  // that loading had handed out the starter boxes again or brought back the binned one.
  play.Expect(boxes.size() == 1 && Stock().Boxes().size() == 1, "the one loose box came back, and no starter box");
  play.Expect(boxes[0]->Data()->ProductCount == units && boxes[0]->Product()->ID == product, "it holds what it held");
  play.Expect(glm::distance(boxes[0]->Object().Position(), place) < 0.1f, "it stands where it was set down");
}

// The scenario is registered through the construction of this object, which takes
// PlayStockingBoxes as the function to run.
const Register<Scenario> kStockingBoxes({.name = "stocking-boxes",
                                         .summary = "fetch, open, shelve, take back, refuse, set down, throw and bin "
                                                    "boxes, then restart",
                                         .play = PlayStockingBoxes,
                                         .inGallery = true});

}  // namespace
}  // namespace aisle::playtest

