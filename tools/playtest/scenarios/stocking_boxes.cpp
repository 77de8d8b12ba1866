
#include "content/art/store_plan.h"
#include "core/save/save_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/boxes/box_placing_mode.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "platform/physics.h"
#include "player/carrying/throwable.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

BoxInteraction& Mode() { return *Scenes::FindFirst<BoxInteraction>(); }
Box* Carried() { return Mode().Enabled() ? Mode().CarriedBox() : nullptr; }
InventoryManager& Stock() { return *InventoryManager::Find(); }
InteractionHintsManager& Hints() { return *InteractionHintsManager::Find(); }
int Displayed(int productID) { return Stock().Products().ValueOr(productID, 0); }

std::vector<Ref<Box>> LooseBoxes() { return Scenes::Root().ComponentsBelow<Box>(); }

/// The first slot of a display of that type that holds nothing, or null.
DisplaySlot* EmptySlotOf(DisplayType type) {
  for (const auto& slot : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
    if (slot->Display() && slot->Display()->DisplayType() == type && !slot->HasProduct()) return slot;
  }
  return nullptr;
}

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
    me.Face(me.Yaw() + 45.f * static_cast<float>(turn > 0), 45);
    play.Wait(0.5f);
    if (placing->AvailablePosition()) break;
  }
  play.Expect(placing->AvailablePosition(), "there is a free spot on the floor nearby");
  me.Press(InputActionID::USE);
  play.WaitUntil("the box is set down", [&] { return !Carried() && me.IsFree(); }, 3);
}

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
  play.Expect(slot->ProductID() == product && slot->Data()->FirstItemCount() == before - box.Data()->ProductCount,
              "every unit that left the box is on the slot");
  play.Expect(Displayed(product) == slot->Data()->FirstItemCount(), "the displayed count follows the slot");
  play.Photograph("stocking-shelf-slot-filled");

  play.Say("hold both buttons, which moves nothing");
  {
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
  me.Face(me.Yaw() + 180, 30);
  me.Press(InputActionID::CLOSE);
  play.Wait(0.8f);
  play.Expect(!box.IsOpen(), "Close closes the box");
  me.Press(InputActionID::DROP);
  play.Photograph("stocking-box-set-down-preview");
  me.Press(InputActionID::SCROLLRIGHT);
  me.Press(InputActionID::CANCEL);
  play.Expect(!Mode().InPlacingMode() && Carried() == &box, "Cancel takes the box back into the hands");
  SetDown(play, me, box);

  PickUp(play, me, box);
  me.Face(me.Yaw(), -10);
  me.Press(InputActionID::THROW);
  play.WaitUntil("the thrown box comes to rest", [&] { return box.Object().Get<RigidBody>()->IsSleeping(); }, 6);
  play.Expect(me.IsFree(), "the player is free after the throw");
  play.Expect(std::ranges::count(Stock().Boxes(), box.Data()) == 1, "a thrown box is still a loose box");
}

void BinABox(Driver& play, Shopper& me, Box& box) {
  play.Say("throw the opened box, units and all, into the bin");
  const auto record = box.Data();
  const int product = box.Product()->ID;
  const int displayed = Displayed(product);
  PickUp(play, me, box);
  SceneObject& bin = play.Find<TrashBin>().Object();
  me.Approach(bin, Mode().m_BoxInteractionLayer);
  me.Press(InputActionID::USE);
  play.WaitUntil("the box is gone", [&] { return me.IsFree(); }, 3);
  play.Expect(std::ranges::count(Stock().Boxes(), record) == 0, "a binned box leaves the stock");
  play.Expect(Displayed(product) == displayed, "what is on display stays counted");
}

/// Carries the box into the shop and sets it down there.
Vec3 MoveIntoTheShop(Driver& play, Shopper& me, Box& box) {
  play.Say("carry the other starter box into the shop and set it down");
  PickUp(play, me, box);
  me.WalkTo({3.6f, 0, 3.4f});
  SetDown(play, me, box);
  play.WaitUntil("the box comes to rest", [&] { return box.Object().Get<RigidBody>()->IsSleeping(); }, 6);
  return box.Object().Position();
}

void PlayStockingBoxes(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  const auto starters = LooseBoxes();
  play.Expect(starters.size() == 2, "a new game has two starter boxes");
  const int product = starters[0]->Product()->ID;

  PickUp(play, me, *starters[0]);
  OpenAndFillAShelf(play, me, *starters[0]);
  MeetARefusal(play, me, *starters[0]);
  CloseSetDownAndThrow(play, me, *starters[0]);
  BinABox(play, me, *starters[0]);
  const int units = starters[1]->Data()->ProductCount;
  const Vec3 place = MoveIntoTheShop(play, me, *starters[1]);

  play.Say("save, restart and find the same stock");
  const int displayed = Displayed(product);
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(Displayed(product) == displayed, "the displayed count came back");
  const auto boxes = LooseBoxes();
  play.Expect(boxes.size() == 1 && Stock().Boxes().size() == 1, "the one loose box came back, and no starter box");
  play.Expect(boxes[0]->Data()->ProductCount == units && boxes[0]->Product()->ID == product, "it holds what it held");
  play.Expect(glm::distance(boxes[0]->Object().Position(), place) < 0.1f, "it stands where it was set down");
}

const Register<Scenario> kStockingBoxes({.name = "stocking-boxes",
                                         .summary = "fetch, open, shelve, take back, refuse, set down, throw and bin "
                                                    "boxes, then restart",
                                         .play = PlayStockingBoxes,
                                         .inGallery = true});

}  // namespace
}  // namespace aisle::playtest

