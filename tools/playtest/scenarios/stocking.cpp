/*
 * Plays one long session of a new game and checks, after every stage, that the records in the
 * managers agree with what was done by touch. The stages feed one another: the order at the
 * computer yields save records, those records lead to the box and the furniture boxes standing in
 * the world, and the slot filled from the box is the one priced later. Because of that, the calls
 * in PlayStocking depend on their order. The session ends with a save made while a piece of
 * furniture is being carried; a StoreSight describes the store expected from that save, and
 * another taken after the restart is compared with it entry by entry.
 */
#include <cstdio>

#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "core/store/store_title.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/boxes/box_placing_mode.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/market/furnitures_viewer.h"
#include "goods/market/product_viewer.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/ui.h"
#include "player/carrying/throwable.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/ground.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// TypeOnScreen taps a key by the text on it, so the letters here must be written just as the keys
// show them. The space is handled apart.
constexpr const char* kNewName = "AISLE TWO";
// These IDs are compared with market cards, delivered boxes and standing pieces. The first two are
// bought during the scenario; the other two must already stand in the shop of a new game.
constexpr int kWallShelf = 1;
constexpr int kStorageRack = 8;
constexpr int kFigTree = 51;
constexpr int kGumballMachine = 54;

// Looks the manager up at each call and dereferences it unchecked, so a save manager must exist.
// No reference is kept here from before the restart.
ProgressionContainer& Progress() { return *SaveManager::Find()->Progression; }
InventoryManager& Stock() { return *InventoryManager::Find(); }
// A product with no entry in the stock's table counts as 0 on display.
int Displayed(int productID) { return Stock().Products().ValueOr(productID, 0); }
float Balance() { return Progress().Money; }
// The mode is looked for among inactive objects too, so this can be asked while no box is carried.
BoxInteraction& BoxMode() { return *Scenes::FindFirst<BoxInteraction>(Include::Inactive); }
// Null while the mode is disabled, whatever box it may still refer to. Waits for empty hands rely
// on this.
Box* Carried() { return BoxMode().Enabled() ? BoxMode().CarriedBox() : nullptr; }
FurnitureBoxInteraction& FurnitureBoxMode() { return *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); }
bool Moving() { return FurniturePlacer::Instance()->MovedFurniture() != nullptr; }

// The result is dereferenced right after the check, so this counts on Expect to end the scenario
// when nothing is found.
SceneObject& Named(Driver& play, SceneObject& from, std::string_view name) {
  SceneObject* found = FindNamed(from, name);
  play.Expect(found != nullptr, from.Name(), " holds ", name);
  return *found;
}

// The returned object also serves as the root for later searches, which keeps a tap such as "Order
// now" inside the window it belongs to.
SceneObject& AppWindow(Driver& play, std::string_view app) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName(app);
  play.Expect(window != nullptr, "the desktop has the app ", app);
  return window->Object();
}

// The computer.

void StandUp(Driver& play, Shopper& me) {
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  play.Expect(!play.Find<Computer>().OpenPC(), "the computer is closed");
  // The hint is checked after a pause, so that an Exit button which turns up again some time after
  // standing up is caught as well.
  play.Wait(2.5f);
  play.Expect(!InteractionHintsManager::Find()->ButtonOf(InputActionID::CANCEL), "no Exit button follows the player");
}

/// The keyboard on the screen starts in capitals.
void TypeOnScreen(Driver& play, std::string_view text) {
  // Searching below the keyboard matters for one-letter texts: elsewhere on the screen the same
  // letter could be part of something else.
  SceneObject& keys = Named(play, Scenes::Root(), "Letters");
  for (const char key : text) {
    if (key == ' ') {
      // The space bar is found by its object name, since a blank gives no text to look for.
      play.Tap(FindNamed(keys, "space_bar"));
    } else {
      play.TapText(std::string(1, key), &keys);
    }
  }
  play.TapText("Done", &keys);
}

// Needs the player to sit at the computer with the desktop showing. The window is closed at the
// end, before the market is opened from the same desktop.
void RenameTheStore(Driver& play) {
  play.Say("rename the store");
  play.TapText("Store Name");
  SceneObject& window = AppWindow(play, "Store Name");
  play.Tap(play.Find<ComputerOperatingSystem>().nameInput.Get()->Object());
  TypeOnScreen(play, kNewName);
  // Read after the typing and just before the paying tap, so the difference covers the renaming
  // alone.
  const float before = Balance();
  play.TapText("Rename for $50.00", &window);
  play.ExpectNear(Balance(), before - ComputerOperatingSystem::kRenamingCost, 0.001, "the balance after renaming");
  play.Expect(StoreTitle::Instance()->TitleText()->GetText() == kNewName, "the sign shows the new name");
  play.Tap(Named(play, window, "Close Store Name"));
}

// There is no return after Fail, so Fail must not come back to its caller.
FurnitureSalesItem& FurnitureCard(Driver& play, FurnituresViewer& page, int id) {
  for (const auto& card : page.SalesItems()) {
    if (card->ItemID() == id) return *card;
  }
  play.Fail("the furniture page has no card for ", id);
}

// Holds the save's own records, not copies of their contents. Holding later finds the box in the
// world by comparing these pointers.
struct Order {
  int product = kNoID;
  std::vector<std::shared_ptr<BoxData>> boxes;
  std::vector<std::shared_ptr<FurnitureBoxData>> furniture;
};

/// Two boxes of the first product, a wall shelf and a storage rack; the delivery brings them to the bay.
Order OrderGoodsAShelfAndARack(Driver& play) {
  play.Say("order two boxes of goods, a wall shelf and a storage rack");
  play.TapText("Market");
  SceneObject& window = AppWindow(play, "Market");
  // Inactive objects are included because the product page, the cart and the furniture page need
  // not all be showing at once. Each front() needs at least one match.
  auto& viewer = *window.ComponentsBelow<ProductViewer>(Include::Inactive).front();
  auto& cart = *window.ComponentsBelow<MarketShoppingCart>(Include::Inactive).front();
  auto& furniture = *window.ComponentsBelow<FurnituresViewer>(Include::Inactive).front();
  // The list may still be empty just after the window opens, and front() below must not be called
  // on an empty list.
  play.WaitUntil(
      "the market shows its products", [&] { return !viewer.SalesItems().empty(); }, 1);

  SalesItem& card = *viewer.SalesItems().front();
  Order order{.product = card.ItemID()};
  play.Say("find the product by searching for its name in small letters");
  std::string lower = card.ProductName();
  // The cast to unsigned char is needed for names with bytes above 127: std::tolower is undefined
  // for negative values other than EOF.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  play.Fill(*viewer.m_SearchBar, lower);
  play.Expect(card.Object().ActiveSelf() && !viewer.m_NoProductIndicator->ActiveSelf(), "the search finds it");
  play.Tap(card.Object().Find("Count/More"));
  // One tap on More is enough for two, so the card must have started at one.
  play.Expect(card.ItemCount() == 2, "the card counts two boxes");
  play.Tap(card.Object().Find("Add to cart"));
  // Clears the filter once the product is in the cart, so the search does not stay narrowed to it.
  play.Fill(*viewer.m_SearchBar, "");

  play.Tap(Named(play, window, "Furniture tab"));
  for (const int id : {kWallShelf, kStorageRack}) {
    FurnitureSalesItem& piece = FurnitureCard(play, furniture, id);
    play.Tap(piece.Object().Find("Add to cart"));
  }
  // The two boxes of goods share one line, and the shelf and the rack have one each: 2 + 1 + 1 = 4
  // items in 3 lines.
  play.Expect(cart.ItemCountInCart() == 4 && cart.CartItems().size() == 3, "the cart holds three lines, four items");
  play.Photograph("stocking-cart");

  // These must be copies, not references: the order adds to the save's own lists, and the new
  // records are found by comparing against the state before it.
  const auto boxesBefore = Progress().BoxDatas;
  const auto furnitureBefore = Progress().FurnitureBoxDatas;
  // Worked out before the tap, from the cart as it was filled, so the amount charged is compared
  // with what the cart had announced.
  const float due = cart.OrderTotalPrice() + cart.CurrentShippingCost();
  const float before = Balance();
  play.TapText("Order now", &window);
  play.ExpectNear(Balance(), before - due, 0.005, "the balance after paying for the order");
  // Shared pointers compare by address, so a new box counts as new even if an older one holds the
  // same product and number of units.
  for (const auto& box : Progress().BoxDatas) {
    if (std::ranges::count(boxesBefore, box) == 0) order.boxes.push_back(box);
  }
  for (const auto& box : Progress().FurnitureBoxDatas) {
    if (std::ranges::count(furnitureBefore, box) == 0) order.furniture.push_back(box);
  }
  play.Expect(order.boxes.size() == 2, "two boxes of goods are delivered");
  play.Expect(order.furniture.size() == 2, "the shelf and the rack are delivered in their boxes");
  for (const auto& box : order.boxes) {
    play.Expect(box->ProductID == order.product && box->ProductCount == box->Product()->GridLayoutInBox.productCount,
                "a delivered box is full of the ordered product");
  }
  play.Tap(Named(play, window, "Close Market"));
  return order;
}

// Boxes of goods.

/// As the warnings name the kinds of display.
std::string Word(DisplayType type) {
  // Without a default case, a value outside the four falls through to the empty text below.
  switch (type) {
    case DisplayType::SHELF: return "Shelf";
    case DisplayType::FRIDGE: return "Fridge";
    case DisplayType::FREEZER: return "Freezer";
    case DisplayType::CRATE: return "Crate";
  }
  return {};
}

// Finds the object in the world that belongs to a save record, by the record's address. Objects
// waiting in the pool are passed over even if they still point at it. As in FurnitureCard, the end
// is reached through Fail and returns nothing.
template <class Piece, class Record>
Piece& Holding(Driver& play, const std::shared_ptr<Record>& record) {
  for (Piece* piece : Scenes::FindAll<Piece>()) {
    if (piece->Data() == record && !Pool::IsWaiting(piece->Object())) return *piece;
  }
  play.Fail("nothing in the store holds the record");
}

void PickUp(Driver& play, Shopper& me, Box& box) {
  me.Use(box);
  play.WaitUntil(
      "the box is in the hands", [&] { return Carried() == &box; }, 2);
  // Callers press the next button as soon as this returns, so the time for the box to settle in
  // the hands is spent here.
  play.Wait(0.4f);
}

// With ofType true this finds an empty slot of the given kind, with false one of another kind. For
// SHELF and false, a shelf slot gives true == false and is skipped, while a fridge slot gives
// false == false and is taken. Slots that belong to no display are skipped either way.
DisplaySlot* EmptySlot(bool ofType, DisplayType type) {
  for (const auto& slot : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
    if (slot->Display() && (slot->Display()->DisplayType() == type) == ofType && !slot->HasProduct()) return slot;
  }
  return nullptr;
}

// Leaves the box open in the hands, still holding units, which is what MeetARefusal needs next.
// The returned slot keeps its units for PriceTheSlot.
DisplaySlot& FillASlot(Driver& play, Shopper& me, Box& box) {
  play.Say("carry a delivered box into the shop, open it and fill a slot");
  PickUp(play, me, box);
  me.Press(InputActionID::USE);
  play.Expect(box.IsOpen(), "Use opens the box");
  play.Wait(0.6f);
  const ProductSO& product = *box.Product();
  DisplaySlot* slot = EmptySlot(true, product.ProductDisplayType);
  play.Expect(slot != nullptr, "the shop has an empty slot for the product");
  // The total to be conserved: from here on, units in the box plus units on the slot must add up
  // to it.
  const int before = box.Data()->ProductCount;
  me.Approach(*slot, BoxMode().m_BoxInteractionLayer);
  // The condition is at least six, as another unit may land before the button is let go. The
  // checks below therefore use sums: with 24 units at first and 7 on the slot, the box must hold
  // 17.
  me.HoldUntil(InputActionID::USE, "six units are on the slot", [&] { return slot->Data()->FirstItemCount() >= 6; });
  play.Wait(0.5f);
  play.Expect(slot->ProductID() == product.ID && slot->Data()->FirstItemCount() + box.Data()->ProductCount == before,
              "every unit that left the box is on the slot");
  // The two are equal only if no other slot displays this product, so the shop must start without
  // it on display.
  play.Expect(Displayed(product.ID) == slot->Data()->FirstItemCount(), "the displayed count follows the slot");
  play.Photograph("stocking-slot-filled");

  play.Say("take two units back");
  const int onSlot = slot->Data()->FirstItemCount();
  // Counted from what was on the slot before, so it works whether six or more units had gone
  // there.
  me.HoldUntil(InputActionID::TAKE, "two units are back in the box",
               [&] { return slot->Data()->FirstItemCount() <= onSlot - 2; });
  play.Wait(0.5f);
  play.Expect(box.Data()->ProductCount + slot->Data()->FirstItemCount() == before, "no unit was lost or made");
  play.Expect(Displayed(product.ID) == slot->Data()->FirstItemCount(), "the displayed count went down with them");
  return *slot;
}

// The box must not be empty, because the kind of display it needs is read from its product.
void MeetARefusal(Driver& play, Shopper& me, Box& box) {
  play.Say("a display of another kind refuses the product");
  DisplaySlot* other = EmptySlot(false, box.Product()->ProductDisplayType);
  play.Expect(other != nullptr, "the shop has a display of another kind");
  // The refusal is checked on both sides: the box keeps its count and the other slot gets no
  // product.
  const int before = box.Data()->ProductCount;
  me.Approach(*other, BoxMode().m_BoxInteractionLayer);
  me.Hold(InputActionID::USE, 0.4f);
  play.WaitForText(Concat("This product needs a ", Word(box.Product()->ProductDisplayType), "."));
  play.Expect(box.Data()->ProductCount == before && !other->HasProduct(), "the refusal changed nothing");
}

// A slot without a box may still carry a label, which ties it to a product. Asking for neither
// gives a slot that can take whatever is in the hands.
RackSlot& FreeRackSlot(Driver& play) {
  for (const auto& rack : RackManager::Find()->Racks()) {
    for (RackSlot* slot : rack->RackSlots()) {
      if (!slot->HasBox() && !slot->HasLabel()) return *slot;
    }
  }
  play.Fail("no rack has a free slot");
}

void RackSetDownThrowAndBin(Driver& play, Shopper& me, Box& box) {
  play.Say("close the box and put it on a rack");
  me.Press(InputActionID::CLOSE);
  play.Wait(0.8f);
  play.Expect(!box.IsOpen(), "Close closes the box");
  RackSlot& slot = FreeRackSlot(play);
  me.Approach(slot, BoxMode().m_BoxInteractionLayer);
  me.Press(InputActionID::USE);
  // Waits for the player as well as the box: the box can count as racked before the player is free
  // to act again.
  play.WaitUntil(
      "the box is on the rack", [&] { return box.Racked() && me.IsFree(); }, 3);
  play.Expect(slot.Data()->ProductID == box.Data()->ProductID, "the rack slot is labelled with the product");
  play.Photograph("stocking-box-racked");

  play.Say("take it off the rack, and set it down on the floor");
  // The racked box is fetched through its slot, not by aiming at the box itself.
  me.Use(slot);
  play.WaitUntil(
      "the box is in the hands again", [&] { return Carried() == &box; }, 2);
  play.Expect(!box.Racked(), "the box has left the rack");
  me.WalkTo({2.2f, 0, 4.6f});
  me.Press(InputActionID::DROP);
  auto* placing = box.Object().Get<BoxPlacingMode>();
  // Turns by 45 degrees until the preview finds room, for at most eight turns, which is one full
  // circle. The half second lets the preview follow before it is asked again. With the loop
  // possibly run out, the check is made once more below.
  for (int turn = 0; turn < 8 && !placing->AvailablePosition(); ++turn) {
    me.Face(me.Yaw() + 45, 45);
    play.Wait(0.5f);
  }
  play.Expect(placing->AvailablePosition(), "there is free floor nearby");
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the box is set down", [&] { return !Carried() && me.IsFree(); }, 3);

  play.Say("pick it up again and throw it");
  PickUp(play, me, box);
  // Looking at the floor uses a pitch of +45 here, so -10 sends the box slightly upwards.
  me.Face(me.Yaw(), -10);
  me.Press(InputActionID::THROW);
  play.WaitUntil(
      "the thrown box comes to rest", [&] { return box.Object().Get<RigidBody>()->IsSleeping(); }, 6);
  // The list is searched for this box's own record: 0 would mean the throw lost it, 2 that it was
  // entered twice.
  play.Expect(std::ranges::count(Stock().Boxes(), box.Data()) == 1, "a thrown box is still a loose box");

  play.Say("and bin it, units and all");
  // Keeps the record alive and comparable after the box object has been binned, when the object
  // can no longer be asked for it.
  const auto record = box.Data();
  PickUp(play, me, box);
  me.Approach(play.Find<TrashBin>().Object(), BoxMode().m_BoxInteractionLayer);
  me.Press(InputActionID::USE);
  // Waits for the player to be free; that the box has really left the stock is checked separately,
  // on the record.
  play.WaitUntil(
      "the box is gone", [&] { return me.IsFree(); }, 3);
  play.Expect(std::ranges::count(Stock().Boxes(), record) == 0, "a binned box leaves the stock");
}

// Prices.

void PriceTheSlot(Driver& play, Shopper& me, DisplaySlot& slot) {
  // Needs units on the slot, since the product is taken from it. The price goes through three
  // states: set by the slider, set by typing, then read again after the menu was closed and
  // reopened.
  play.Say("price the slot's product by its tag: by the slider, then by typing");
  PriceTag& tag = *slot.m_PriceTag;
  PriceManager& prices = *PriceManager::Find();
  SettingPriceCanvas& menu = *SettingPriceCanvas::Find();
  const int id = slot.ProductID();
  me.Approach(tag.Object());
  me.Use(tag);
  play.Expect(menu.Enable(), "the tag opens the price menu");
  play.Expect(prices.HasPriceSetByPlayer(id), "the product has a price once the menu is open");

  const float fair = prices.OptimumPrice(id);
  play.Slide(*menu.PriceSlider, fair);
  // The slider gets a tolerance of five cents, while the typed price further down must match to
  // the cent.
  play.ExpectNear(prices.SellingPrice(id), fair, 0.05, "the price slid to the fair price");

  // Rounded to whole cents before being typed, and compared as text, so float noise cannot matter.
  // A fair price of 2.50 gives 3.00, which also differs clearly from the price left by the slider.
  const std::string typed = Cents(RoundToCents(fair * 1.2f));
  play.Tap(*menu.m_PriceInput);
  TypeOnPad(play, typed);
  play.Expect(Cents(prices.SellingPrice(id)) == typed, "the typed price ", typed, " is stored");
  play.Photograph("stocking-price-menu");
  play.TapText("Done", menu.m_Menu.Get());
  me.WaitUntilFree();
  play.Expect(tag.m_PriceText->GetText() == Extensions::ToMoneyText(prices.SellingPrice(id)),
              "the tag shows the typed price");

  play.Say("open the menu again: the typed price stays, though it lies above the fair price");
  const float kept = prices.SellingPrice(id);
  me.Use(tag);
  // An exact comparison is right here: reopening must not write the price at all, not even a
  // rounded one.
  play.Expect(prices.SellingPrice(id) == kept, "reopening keeps the player's price");
  // The first visit ended with Done, this one ends with Cancel, so both ways out of the menu are
  // used.
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

// Furniture.

void SetDownPieceAt(Driver& play, Shopper& me, Vec3 spot) {
  // A piece must already be in motion. Aiming comes first because the hologram follows the gaze,
  // and Use is pressed only after the spot is reported free.
  me.AimAt(spot);
  auto* mode = FurniturePlacer::Instance()->MovedPlacingMode();
  play.Expect(mode != nullptr, "a piece is being moved");
  play.WaitUntil(
      "the hologram turns green at " + Describe(spot), [&] { return mode->AvailablePosition(); }, 3);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the piece stands", [] { return !Moving(); }, 3);
}

// Ends with the piece in motion and not yet placed, so SetDownPieceAt must follow. The way is
// walked with the box in the hands; both callers stop short of the spot at z 5.2, the shelf's at
// 3.6 and the rack's at 3.4.
void OpenFurnitureBox(Driver& play, Shopper& me, FurnitureBox& box, std::initializer_list<Vec3> way) {
  me.Use(box);
  play.WaitUntil(
      "the furniture box is in the hands", [&] { return FurnitureBoxMode().Box() == &box; }, 2);
  for (const Vec3 point : way) me.WalkTo(point);
  me.Face(0, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the piece comes out of its box", [] { return Moving(); }, 3);
}

void UnboxPlaceTurnBoxAndSell(Driver& play, Shopper& me, const Order& order) {
  play.Say("unbox the new wall shelf, set it down and turn it");
  auto& displays = *DisplayManager::Find();
  const size_t standing = displays.Displays().size();
  // The delivery may list the two boxes in either order, so the shelf's is picked by ID and the
  // rack's is the one left over.
  const auto shelfBox = order.furniture[0]->FurnitureID == kWallShelf ? order.furniture[0] : order.furniture[1];
  const auto rackBox = order.furniture[0] == shelfBox ? order.furniture[1] : order.furniture[0];
  OpenFurnitureBox(play, me, Holding<FurnitureBox>(play, shelfBox), {{2.2f, 0, 3.6f}});
  play.Expect(std::ranges::count(Progress().FurnitureBoxDatas, shelfBox) == 0, "the opened box has left the save");
  SetDownPieceAt(play, me, {2.2f, 0, 5.2f});
  play.Expect(displays.Displays().size() == standing + 1, "the new shelf joins the displays");
  // Takes the last display as the new one, which relies on the manager adding new displays at the
  // end of its list.
  Display& shelf = *displays.Displays().back();
  const float yaw = shelf.Object().LocalEuler().y;
  me.HoldUse(shelf);
  me.Press(InputActionID::SCROLLRIGHT);
  play.Wait(0.2f);
  // Set down where it stands now, so the turn is the change under test. The absolute value below
  // accepts a turn in either direction.
  SetDownPieceAt(play, me, shelf.Object().Position());
  play.Expect(std::abs(DeltaAngle(yaw, shelf.Object().LocalEuler().y)) > 45, "the shelf was turned");
  play.Photograph("stocking-new-shelf");

  play.Say("box the shelf again, and sell its box");
  me.HoldUse(shelf);
  play.Expect(me.Offered(InputActionID::CLOSE), "Close is offered while a display is moved");
  me.Press(InputActionID::CLOSE);
  // Boxing a moved piece puts its box straight into the hands; nothing has to be picked up before
  // it can be sold.
  play.WaitUntil(
      "the player carries the shelf's box", [] { return FurnitureBoxMode().Box() != nullptr; }, 3);
  play.Expect(displays.Displays().size() == standing, "the boxed shelf has left the displays");
  // Read while the box is in the hands, so the difference below is the sale alone.
  const float before = Balance();
  me.HoldUntil(
      InputActionID::SELL, "the box is sold", [] { return !FurnitureBoxMode().Enabled(); }, 4);
  play.ExpectNear(Balance() - before, IDManager::Find()->FurnitureSO(kWallShelf)->Cost / 2, 0.001, "half the shelf's cost");

  play.Say("unbox the storage rack where the shelf stood: the storage room is not bought yet");
  const size_t racks = RackManager::Find()->Racks().size();
  OpenFurnitureBox(play, me, Holding<FurnitureBox>(play, rackBox), {{2.2f, 0, 3.4f}});
  // The same spot as the shelf's, which is free again because the shelf was boxed and sold.
  // Running this before the sale would find the place taken.
  SetDownPieceAt(play, me, {2.2f, 0, 5.2f});
  play.Expect(RackManager::Find()->Racks().size() == racks + 1, "the new rack joins the racks");
}

void BoxAndSellADecoration(Driver& play, Shopper& me) {
  play.Say("box the gumball machine and sell it");
  Furniture* machine = nullptr;
  // The whole list is searched without stopping, so with several machines the last one would be
  // used.
  for (const auto& piece : FurnitureManager::Instance()->Pieces()) {
    if (piece->ID() == kGumballMachine) machine = piece;
  }
  play.Expect(machine != nullptr, "the gumball machine stands in the shop");
  me.HoldUse(*machine);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the machine's box", [] { return FurnitureBoxMode().Box() != nullptr; }, 2);
  const float before = Balance();
  me.HoldUntil(
      InputActionID::SELL, "the box is sold", [] { return !FurnitureBoxMode().Enabled(); }, 4);
  play.ExpectNear(Balance() - before, IDManager::Find()->FurnitureSO(kGumballMachine)->Cost / 2, 0.001, "half the machine's cost");
}

void MoveTheComputerAway(Driver& play, Shopper& me) {
  play.Say("move the computer to a new spot");
  // The old place is read from the object in the world and the new one from the save record, so
  // the check fails if the move does not reach the record.
  const Vec3 from = play.Find<Computer>().Object().Position();
  MoveTheComputer(play, me);
  play.Expect(glm::distance(Progress().ComputerTransform.Position, from) > 0.3f, "the saved pose has moved with it");
}

// The store as a whole.

/// What stands where, and what it holds, in an order of its own.
struct StoreSight {
  // The text holds everything about a thing but its place, so comparing texts compares contents
  // too. Display 3 with six units of product 12 in its one slot reads "display 3 12x6".
  std::vector<std::pair<std::string, Vec3>> things;
  std::string name;
  float money = 0;

  // Reads the live managers, so it can be taken at any moment, inside a save callback as well as
  // after a restart.
  static StoreSight Now() {
    StoreSight sight;
    sight.name = StoreTitle::Instance()->TitleText()->GetText();
    sight.money = Balance();
    for (const auto& display : DisplayManager::Find()->Displays()) {
      std::string held = Concat("display ", display->ID());
      // Slots are written in the display's own order and not sorted, so units that turn up in a
      // different slot make a different text.
      for (const auto& slot : display->DisplaySlots()) held += Concat(" ", slot->ProductID(), "x", slot->Data()->FirstItemCount());
      sight.things.emplace_back(held, display->Object().Position());
    }
    for (const auto& rack : RackManager::Find()->Racks()) {
      std::string held = Concat("rack ", rack->ID());
      for (RackSlot* slot : rack->RackSlots()) held += Concat(" ", slot->Data()->ProductID, "x", slot->Data()->BoxCount());
      sight.things.emplace_back(held, rack->Object().Position());
    }
    for (const auto& piece : FurnitureManager::Instance()->Pieces()) {
      sight.things.emplace_back(Concat("piece ", piece->ID()), piece->Object().Position());
    }
    // Loose boxes are placed by the position in their record, unlike displays, racks and pieces,
    // which are placed by their object.
    for (const auto& box : Stock().Boxes()) {
      sight.things.emplace_back(Concat("box ", box->ProductID, "x", box->ProductCount), box->Transform.Position);
    }
    for (const auto& box : Progress().FurnitureBoxDatas) {
      sight.things.emplace_back(Concat("furniture box ", box->FurnitureID), box->Transform.Position);
    }
    sight.things.emplace_back("computer", Scenes::FindFirst<Computer>()->Object().Position());
    for (const auto& price : SaveManager::Find()->Price->PricesSetByPlayer) {
      // A price stands nowhere, so it gets the zero position and passes the distance check by
      // itself; the text alone decides.
      sight.things.emplace_back(Concat("price ", price->ProductID, " ", Cents(price->Price)), Vec3{});
    }
    sight.Sort();
    return sight;
  }

  /// The displays as `other` saw them, and the rest as this one did.
  void TakeDisplaysFrom(const StoreSight& other) {
    // The space after the word is part of the prefix, and it matches the way Now builds the text
    // for a display.
    const auto display = [](const auto& thing) { return thing.first.starts_with("display "); };
    std::erase_if(things, display);
    for (const auto& thing : other.things) {
      if (display(thing)) things.push_back(thing);
    }
    Sort();
  }

  // Gives both sights the same order whatever order the managers list things in, so they can be
  // compared index by index. Things with equal texts, such as two boxes "box 12x24", are ordered
  // by x and then z.
  void Sort() {
    std::ranges::sort(things, [](const auto& a, const auto& b) {
      return std::tie(a.first, a.second.x, a.second.z) < std::tie(b.first, b.second.x, b.second.z);
    });
  }
};

void ExpectTheSameStore(Driver& play, const StoreSight& before, const StoreSight& after) {
  play.Expect(after.name == before.name, "the sign says ", before.name, ", not ", after.name);
  play.ExpectNear(after.money, before.money, 0.005, "the balance");
  // Must come before the loop, which uses the indices of the first list on both.
  play.Expect(after.things.size() == before.things.size(), before.things.size(), " things were in the store, and ",
              after.things.size(), " are");
  for (size_t i = 0; i < before.things.size(); ++i) {
    const auto& [was, at] = before.things[i];
    const auto& [is, now] = after.things[i];
    play.Expect(is == was, "the store had ", was, " where it has ", is);
    // Five centimetres on the floor plan are allowed; the height is not compared.
    play.Expect(FlatDistance(at, now) < 0.05f, was, " stood at ", Describe(at), " and stands at ", Describe(now));
  }
}

/// The day's hours run out while the fig tree is being carried; the game saves itself then.
StoreSight SaveInTheMiddleOfAMove(Driver& play, Shopper& me) {
  play.Say("open the store, and carry the fig tree as the day runs out");
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  // The limit is the length of the whole day in seconds: a duration of 10 gives 600. Waiting to
  // 98.5 per cent would then leave 9 seconds to reach the tree and lift it.
  play.WaitUntil(
      "the day is nearly over", [&] { return clock.DayPercentage() > 0.985f; }, clock.m_DayDurationInRealtime * 60);
  Furniture* fig = nullptr;
  for (const auto& piece : FurnitureManager::Instance()->Pieces()) {
    if (piece->ID() == kFigTree) fig = piece;
  }
  play.Expect(fig != nullptr, "the fig tree stands in the shop");
  me.WalkTo(Flat(fig->Object().Position() + Vec3(-1.4f, 0, -1.2f)));
  // Taken before the tree is lifted, because the save must hold it at its old place and not where
  // it is being carried.
  const StoreSight before = StoreSight::Now();
  // Shared with the callback, which stays registered after this function returns, so a local
  // variable would be left dangling. The -1 means that no save has happened yet.
  const auto saved = std::make_shared<float>(-1);
  SaveManager::Find()->onAfterSave.Add(&play.Find<DayCycleManager>(), [saved] { *saved = Balance(); });
  // What shoppers still carry unpaid is saved back on the shelves: the displays are seen as the save copies them.
  const auto shelves = std::make_shared<StoreSight>();
  SaveManager::Find()->onBeforeSave.Add(&play.Find<DayCycleManager>(), [shelves] { *shelves = StoreSight::Now(); });
  me.HoldUse(*fig);
  // Moves the carried tree about 1.28 from its place, the length of (0.8, 1.0). That is far beyond
  // the 0.05 allowed later, so a save of the carried pose would be noticed.
  me.AimAt(fig->Object().Position() + Vec3(-0.8f, 0, -1.0f));
  me.WaitForClosingTime();
  play.WaitUntil(
      "the game saves at closing time", [&] { return *saved >= 0; }, 5);
  play.Expect(Moving(), "the tree is still being carried when the game saves");
  play.Photograph("stocking-mid-move-save");
  StoreSight expected = before;
  // Shoppers may still pay between the first sight and the save, so the balance is the one noted
  // when the save was made.
  expected.money = *saved;
  expected.TakeDisplaysFrom(*shelves);
  return expected;
}

void PlayStocking(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();

  play.Say("sit at the computer");
  SitDown(play, me);
  RenameTheStore(play);
  const Order order = OrderGoodsAShelfAndARack(play);
  StandUp(play, me);

  // The second delivered box is left alone in the bay, so the restart has a full loose box to
  // bring back.
  Box& box = Holding<Box>(play, order.boxes[0]);
  DisplaySlot& slot = FillASlot(play, me, box);
  MeetARefusal(play, me, box);
  RackSetDownThrowAndBin(play, me, box);
  // The box is binned by now, but the slot still holds the units it received, and with them a
  // product to price.
  PriceTheSlot(play, me, slot);
  UnboxPlaceTurnBoxAndSell(play, me, order);
  BoxAndSellADecoration(play, me);
  MoveTheComputerAway(play, me);

  const StoreSight saved = SaveInTheMiddleOfAMove(play, me);
  play.Say("restart, and find the same store");
  me.Restart();
  me.WaitUntilFree();
  ExpectTheSameStore(play, saved, StoreSight::Now());
  play.Photograph("stocking-after-restart");
}

// Constructing this object is what registers the scenario; PlayStocking is handed over as a
// function and called nowhere else here.
const Register<Scenario> kStocking({.name = "stocking",
                                    .summary = "the whole loop by touch: order, unpack, shelve, price, rearrange, "
                                               "save mid-move and restart",
                                    .play = PlayStocking,
                                    .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
