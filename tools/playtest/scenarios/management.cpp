// A store that grows from its first shelf to its largest, by touch: the money beyond the till (a bill paid, a rent
// and a repayment left to go overdue, a loan taken and paid off early), a licence, every section of the shop and of the
// storage room, the three looks, both kinds of staff hired and fired in the middle of their work, the lights, all four
// missions; then a restart that finds it all as it was.

#include <nlohmann/json.hpp>

#include <fstream>

#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/employee_manager.h"
#include "customers/staff/restocker.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/licences/product_license_manager.h"
#include "goods/market/furnitures_viewer.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "management/decor/decor_shops.h"
#include "management/decor/interior_visual_manager.h"
#include "management/finance/auto_payment.h"
#include "management/finance/bank_manager.h"
#include "management/finance/bills_tab.h"
#include "management/finance/expenses_manager.h"
#include "management/finance/loans_tab.h"
#include "management/licences/license_item.h"
#include "management/lights/store_lights.h"
#include "management/missions/mission_system.h"
#include "management/sections/section_manager.h"
#include "management/sections/section_rows.h"
#include "management/sections/storage_doors.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/checkout/counter_visitor.h"
#include "playtest/scenarios/finance_save.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

using nlohmann::json;

// The furniture's ID, matched against both the market's card and the delivered box.
constexpr int kWallShelf = 1;
// This is a look's ID as well as a place in the shop: DressTheStore takes the card at index
// kDecorChoice - 1, and PlayManagement later expects the ID 3 on each surface. The cards must
// therefore stand in the order of their IDs, from 1.
constexpr int kDecorChoice = 3;  ///< The look bought and put up on each surface.

// Gives the live progress and not a copy, so BuyEveryRow can watch a level rise through the
// reference it is handed. Ask again after a restart instead of keeping the reference.
ProgressionContainer& Progress() { return *SaveManager::Find()->Progression; }
float Balance() { return MoneyManager::Find()->Money(); }
EmployeeManager& Roster() { return *EmployeeManager::Find(); }

// The computer.

SceneObject* FindNamed(SceneObject& from, std::string_view name) {
  // Searches depth first, starting with the object itself, and gives the first match in child
  // order or null. Where a name occurs more than once, narrow the search by starting from a
  // smaller part, as StaffButton does.
  if (from.Name() == name) return &from;
  for (int i = 0; i < from.ChildCount(); ++i) {
    if (SceneObject* found = FindNamed(from.Child(i), name)) return found;
  }
  return nullptr;
}

// A missing app fails here with its name, before the null window is used.
SceneObject& Window(Driver& play, std::string_view app) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName(app);
  play.Expect(window != nullptr, "the desktop has the app ", app);
  return window->Object();
}

void OpenApp(Driver& play, const std::string& name) {
  // The name is part of the object's path: "Bills" looks for "Desktop/Icons/Bills icon". It must
  // match the desktop's spelling exactly. The wait gives the window time to open before the next
  // tap.
  play.Tap(play.Find<ComputerOperatingSystem>().Object().Find("Desktop/Icons/" + name + " icon"));
  play.Wait(0.3f);
}

void CloseApp(Driver& play, const std::string& name) {
  // The app's name occurs twice in this path, once for the window and once for its button.
  play.Tap(play.Find<ComputerOperatingSystem>().Object().Find("Desktop/Windows/" + name + "/Title bar/Close " + name));
}

void SitDown(Driver& play, Shopper& me) {
  // Callers come here from serving or carrying, so the player may still be busy. Taps on the
  // desktop make sense only once it fills the screen, hence the second wait.
  me.WaitUntilFree();
  me.Use(play.Find<Computer>());
  play.WaitUntil(
      "the desktop fills the screen", [&] { return play.Find<Computer>().OpenPC(); }, 2);
  play.WaitForText("Exit");
}

void StandUp(Shopper& me) {
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

/// The staff card's own button: the first card of each kind is the first definition of it.
SceneObject* StaffButton(Driver& play, std::string_view kind, std::string_view button) {
  // The button is searched for below the card and not below the whole window, because both kinds
  // of card have a "Hire" and a "Fire". Gives null if the card has no such button.
  SceneObject* card = FindNamed(Window(play, "Staff"), kind);
  play.Expect(card != nullptr, "the staff app has a ", kind, " card");
  return FindNamed(*card, button);
}

// Missions.

MissionSystem& Missions() { return *Scenes::FindFirst<MissionSystem>(Include::Inactive); }

/// The one mission on show, by its panel; empty once all are done.
std::string MissionShown() {
  // Missions looks among inactive objects too, because the system is switched off once the last
  // mission is done, and that state has to be read here.
  MissionSystem& missions = Missions();
  if (!missions.Object().IsActive()) return {};
  const std::pair<const char*, Ref<SceneObject>> panels[] = {{"checkouts", missions.m_CheckoutObjectiveCanvas},
                                                             {"licences", missions.m_LicenseObjectiveCanvas},
                                                             {"shelf", missions.m_ShelfObjectiveCanvas},
                                                             {"section", missions.m_SecitonObjectiveCanvas}};
  // The panels are tried in the order of the missions and the first active one wins. A panel
  // reference may be null, so it is tested before use. With no active panel the result is the same
  // empty string as for a system that is switched off.
  for (const auto& [name, panel] : panels) {
    if (panel && panel->ActiveSelf()) return name;
  }
  return {};
}

void AwaitMission(Driver& play, const std::string& next) {
  // An empty name waits for the end of all missions, and gets its own wording in the failure text.
  play.WaitUntil(
      next.empty() ? std::string("every mission is done") : "the " + next + " mission shows",
      [&] { return MissionShown() == next; }, 6);
}

// The prepared save.

/// Day 4 of a store some weeks old, rich enough for everything and at the top level, one checkout short of the first
/// mission: the electricity of day 3 and the rents of days 1 and 3 to pay, a loan repayment of day 1 that was due on
/// day 3, and two shelf slots kept empty for the product of the starter boxes.
void PlantTheSave(Driver& play, int product) {
  // The edit runs on the whole save, because the debts lie under "Expenses", beside "Progression".
  EditWholeSave(play.Settings().dataFolder / "save.json", [&](json& save) {
    json& progress = save["Progression"];
    progress["Money"] = 40000;
    progress["CurrentDay"] = 4;
    progress["LastDayPricesChanged"] = 4;
    progress["CurrentStoreLevel"] = 25;
    progress["CurrentTime"] = 0;
    // One short of the ten that the first mission asks for, so a single customer served by hand
    // completes it.
    progress["CompletedCheckoutCount"] = 9;
    // Two slots labelled with the product but holding none of it. They give the restocker
    // something to fill once the starter boxes stand in the rack.
    progress["DisplayDatas"][0]["DisplaySlots"][0] = SavedSlot(product, 0);
    progress["DisplayDatas"][0]["DisplaySlots"][1] = SavedSlot(product, 0);
    // The tally must agree with the two empty slots above, so it lists the product with 0. JSON
    // keys are strings, hence the conversion: product 7 becomes {"7": 0}.
    progress["DisplayedProductData"] = {{std::to_string(product), 0}};
    save["Expenses"]["Bills"] = json::array({SavedOwed(3, 4.25f, PlayerPaymentType::BILL)});
    save["Expenses"]["Rents"] =
        json::array({SavedOwed(1, 30, PlayerPaymentType::RENT), SavedOwed(3, 30, PlayerPaymentType::RENT)});
    // Left unpaid on purpose: BorrowAndPayBack expects to find it still owed, and the morning of
    // day 5 takes it with a late fee.
    save["Expenses"]["LoanRepayments"] = json::array({SavedOwed(1, 60, PlayerPaymentType::LOAN)});
  });
}

// At the counter.

ItemQuantity AFewGoods(int product) {
  // The same key goes into both maps: the amount and the price. A base price of 2.50 gives 2.50 *
  // 1.3 = 3.25. Rounding to cents keeps the total an amount that can be counted out or typed. The
  // product must be in the catalogue, as the lookup is not checked.
  ItemQuantity cart;
  const ProductSO& sold = *IDManager::Instance()->ProductSO(product);
  cart.Products[product] = 2;
  cart.ProductPrice[product] = RoundToCents(sold.BasePrice * 1.3f);
  return cart;
}

/// Scans a waiting customer's goods and takes the payment, whichever way it comes.
void ServeByHand(Driver& play, Shopper& me, Checkout& counter) {
  // A customer must already be on the way to this counter, or the first wait runs out. The player
  // takes the counter only after the goods are laid down, and each later step waits for the
  // counter's own state, since scanning and paying take time.
  play.WaitUntil(
      "the goods are on the belt", [&] { return !counter.Belt().Products().empty(); }, 6);
  me.Use(counter);
  play.WaitUntil(
      "the counter's view shows", [&] { return counter.InInteraction(); }, 3);
  play.Wait(0.5f);
  ScanTheBelt(play, counter);
  play.WaitUntil(
      "the customer pays", [&] { return counter.OfferedPayment() != nullptr; }, 4);
  // Read before the payment is taken: the reader is typed from this total, and the booking is
  // checked against it at the end.
  const float total = counter.TotalPrice();
  const float before = Balance();
  play.Tap(counter.OfferedPayment()->Object());
  // Cash moves the counter into its cash state, a card opens the reader. The customer chooses, so
  // both are accepted and the branch below follows whichever came.
  play.WaitUntil(
      "the drawer or the reader opens",
      [&] { return counter.CurrentState() == Checkout::State::PAYMENT_CASH || counter.PosInteraction(); }, 3);
  play.Wait(0.5f);
  if (counter.CurrentState() == Checkout::State::PAYMENT_CASH) {
    CountOutChange(play, counter, counter.CorrectChange());
    play.Wait(0.4f);
    me.Press(InputActionID::APPROVE);
  } else {
    // Drops the first character of the money text, the currency sign, so that only the amount is
    // typed. substr counts bytes, so this relies on a sign of one byte.
    TypeOnReader(play, *counter.m_PosTerminal, Extensions::ToMoneyText(total).substr(1));
    // The last button in the terminal's list confirms the amount, so the order of that list
    // matters.
    play.Tap(*counter.m_PosTerminal->m_Buttons.back());
  }
  // The cent of slack covers rounding: near 40000 neighbouring floats lie about 0.004 apart, so a
  // sum can miss the exact total by a fraction of a cent.
  play.WaitUntil(
      "the sale is booked", [&] { return Balance() >= before + total - 0.01f; }, 4);
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

// Stock for the restocker.

void RackTheStarterBoxes(Driver& play, Shopper& me, int product) {
  std::vector<Ref<Box>> starters = Scenes::Root().ComponentsBelow<Box>();
  // Keeps just the boxes of the product whose shelf slots were planted empty; other goods would
  // give the restocker nothing to do there.
  std::erase_if(starters, [&](const Ref<Box>& box) { return box->Product()->ID != product; });
  play.Expect(!RackManager::Find()->Racks().empty(), "a rack stands in the shop");
  // All of these boxes go into one slot, the first of the first rack. The check above must come
  // first, since indexing an empty list is undefined.
  RackSlot& slot = *RackManager::Find()->Racks()[0]->Object().ComponentsBelow<RackSlot>()[0];
  // Looked up among inactive objects as well, because the mode may be off until a box is picked
  // up. The wait below asks both that it is enabled and that it holds this very box.
  auto& mode = *Scenes::FindFirst<BoxInteraction>(Include::Inactive);
  for (const Ref<Box>& box : starters) {
    play.Say("rack a starter box for the restocker");
    me.Use(*box);
    play.WaitUntil(
        "the box is in the hands", [&] { return mode.Enabled() && mode.CarriedBox() == box.Get(); }, 2);
    play.Wait(0.4f);
    // From the second box on, HasBox is true before anything is put down, so IsFree is the half of
    // the next wait that shows that this box has left the hands.
    me.Use(slot);
    play.WaitUntil(
        "the box stands in the rack", [&] { return slot.HasBox() && me.IsFree(); }, 4);
  }
}

// The computer's errands.

void PayTheBill(Driver& play) {
  play.Say("pay the electricity; leave the rents and the repayment");
  OpenApp(play, "Bills");
  auto& bills = play.Find<BillsTab>();
  play.Expect(bills.BillItems().size() == 1 && bills.RentItems().size() == 2, "one bill and two rents are listed");
  const float before = Balance();
  // The search for "Pay" is limited to the bill's own row, because the rents in the same app are
  // payable too and must stay owed.
  play.TapText("Pay", &bills.BillItems()[0]->Object());
  play.ExpectNear(Balance(), before - 4.25f, 0.001, "the bill is paid");
  play.Expect(play.Find<ExpensesManager>().Bills().empty(), "and gone");
  CloseApp(play, "Bills");
}

void BorrowAndPayBack(Driver& play) {
  play.Say("take a loan, and pay it off early");
  OpenApp(play, "Bank");
  // The first offer in the tab and the first loan of the bank are taken to be the same loan; its
  // terms are used to check the money.
  auto& offer = *play.Find<LoansTab>().LoanItems()[0];
  const BankManager& bank = play.Find<BankManager>();
  const BankCreditSO& terms = *bank.Loans()[0];
  const float before = Balance();
  play.TapText("Take loan", &offer.Object());
  play.ExpectNear(Balance(), before + terms.Amount, 0.001, "the loan is paid out");
  play.Expect(bank.TakenLoanCount() == 1, "the loan runs");
  // Both arguments are the full term, since the loan is paid off on the day it is taken and no
  // instalment has been paid yet.
  const float payOff = terms.EarlyPayOffAmount(offer.TermLength(), offer.TermLength());
  play.TapText("Pay off", &offer.Object());
  play.ExpectNear(Balance(), before + terms.Amount - payOff, 0.01, "it is paid off at its price");
  // The one repayment left is the planted one of day 1. A second would mean that the paid-off loan
  // still left an instalment behind.
  play.Expect(bank.TakenLoanCount() == 0 && bank.Repayments().size() == 1, "only the old repayment is owed");
  CloseApp(play, "Bank");
}

int BuyALicence(Driver& play) {
  play.Say("buy a licence");
  OpenApp(play, "Licences");
  auto& licences = play.Find<ProductLicenseManager>();
  // Stays at -1 if no row has a usable button, which the check after the loop turns into a
  // failure. The loop stops at the first licence within reach; its ID is returned because Keep
  // needs it before and after the last restart.
  int bought = -1;
  for (const auto& row : play.Find<LicensesTab>().LicenseItems()) {
    if (row->m_PurchaseButton->Usable()) {
      bought = row->LicenseID();
      play.TapText("Buy licence", &row->Object());
      break;
    }
  }
  play.Expect(bought > 0 && licences.IsLicenseUnlocked(bought), "a licence is bought");
  CloseApp(play, "Licences");
  return bought;
}

/// A wall shelf from the market's furniture page; gives the record of its delivered box.
std::shared_ptr<FurnitureBoxData> BuyAShelf(Driver& play) {
  play.Say("order a wall shelf");
  OpenApp(play, "Market");
  SceneObject& window = Window(play, "Market");
  play.Tap(FindNamed(window, "Furniture tab"));
  // The viewer is looked up among inactive objects too, so the lookup does not depend on how far
  // the tab has opened.
  auto& page = *window.ComponentsBelow<FurnituresViewer>(Include::Inactive).front();
  FurnitureSalesItem* card = nullptr;
  for (const auto& item : page.SalesItems()) {
    if (item->ItemID() == kWallShelf) card = item;
  }
  play.Expect(card != nullptr, "the market sells wall shelves");
  play.Tap(card->Object().Find("Add to cart"));
  // A copy of the list, taken before the order. The delivery is then the record that is in the new
  // list but not in the copy. Shared pointers compare by address, so an older box of the same
  // furniture is not mistaken for it.
  const auto before = Progress().FurnitureBoxDatas;
  play.TapText("Order now", &window);
  std::shared_ptr<FurnitureBoxData> delivered;
  for (const auto& box : Progress().FurnitureBoxDatas) {
    if (std::ranges::count(before, box) == 0) delivered = box;
  }
  play.Expect(delivered && delivered->FurnitureID == kWallShelf, "the shelf is delivered in its box");
  CloseApp(play, "Market");
  // FurnishTheNewFloor finds the box by this same pointer, so no restart may come between the two:
  // loading would make new records.
  return delivered;
}

// Buys row after row until the level reaches the number of sections. The level is a reference into
// the live save data and is raised by the game, while the loop keeps its own count to check it
// against. With level 0 and 3 sections it buys three times and expects 1, 2 and 3.
template <class Row>
void BuyEveryRow(Driver& play, std::string_view app, int& level, int sections) {
  for (int bought = level; bought < sections; ++bought) {
    // Fetched again in each round, since a bought section leaves the list and the rows of the last
    // round are out of date.
    const auto rows = Window(play, app).ComponentsBelow<Row>();
    play.Expect(!rows.empty(), "the ", app, " app offers the next section");
    // The second row is the section after next and must refuse a tap until its turn. In the last
    // round one row is left, hence the size test.
    if (rows.size() > 1) play.TapDisabled(rows[1]->m_PurchaseButton->Object());
    const float before = Balance();
    play.Tap(rows.front()->m_PurchaseButton->Object());
    play.Expect(level == bought + 1, "section ", bought + 2, " of the ", app, " app is bought");
    play.Expect(Balance() < before, "and paid for");
  }
  // Holds as well if the loop had nothing to buy: the list must be empty and the notice must show.
  play.Expect(Window(play, app).ComponentsBelow<Row>().empty(), "the ", app, " app has nothing left to sell");
  play.Expect(FindNamed(Window(play, app), "All bought")->ActiveSelf(), "the ", app, " app says that all is bought");
}

void BuyEverySection(Driver& play) {
  play.Say("buy every section of the shop");
  OpenApp(play, "Growth");
  BuyEveryRow<GrowthSectionItem>(play, "Growth", Progress().StoreUpgradeLevel,
                                 static_cast<int>(IDManager::Instance()->Sections().size()));
  CloseApp(play, "Growth");

  play.Say("buy the storage room, and every section of it");
  OpenApp(play, "Storage");
  play.TapText("Buy the storage room");
  play.Expect(SaveManager::Find()->Storage->Purchased, "the storage room is bought");
  // Checked while the player still sits at the computer: this door turns with the purchase, unlike
  // the walls, which wait until the player leaves. DeltaAngle makes a yaw of 266 degrees read as
  // -94.
  play.ExpectNear(DeltaAngle(0, ToEuler(Scenes::FindFirst<StorageDoor>()->Object().LocalRotation()).y), -94, 0.5,
                  "its street door turns open at once");
  BuyEveryRow<StorageSectionItem>(play, "Storage", SaveManager::Find()->Storage->StorageLevel,
                                  static_cast<int>(IDManager::Instance()->StorageSections().size()));
  CloseApp(play, "Storage");
}

void DressTheStore(Driver& play) {
  play.Say("buy and put up a wallpaper, a floor and a ceiling");
  OpenApp(play, "Decor");
  // One loop serves all three shops, because their cards share the type DecorSaleItem.
  for (const char* shop : {"Walls", "Floors", "Ceilings"}) {
    play.TapText(shop);
    play.Wait(0.2f);
    // Searched without the inactive objects, so the count is that of the shop on show: six cards,
    // and not those of the other two shops.
    const auto cards = Window(play, "Decor").ComponentsBelow<DecorSaleItem>();
    play.Expect(cards.size() == 6, "the ", shop, " shop lists six looks");
    // The first card is the look that the store starts with, so it has no buy button and carries
    // the marker until another look is chosen.
    DecorSaleItem& free = *cards[0];
    play.Expect(!free.buyButton->ActiveSelf() && free.m_InUseMarker->ActiveSelf(),
                "the store's own look is in use, not for sale");
    DecorSaleItem& card = *cards[kDecorChoice - 1];
    const float before = Balance();
    // Buying and putting up are two taps. The price is checked between them, and the marker after
    // the second must have moved from the old card to the new one.
    play.Tap(*card.buyButton);
    play.ExpectNear(Balance(), before - card.price, 0.001, "the look is paid for");
    play.Tap(*card.selectButton);
    play.Expect(card.InUse() && card.m_InUseMarker->ActiveSelf() && !free.m_InUseMarker->ActiveSelf(),
                "the bought look is in use");
  }
  CloseApp(play, "Decor");
}

// Needs the staff app open. It checks just that the balance falls, not by how much; callers check
// the roster themselves.
void Hire(Driver& play, std::string_view kind) {
  const float before = Balance();
  play.Tap(StaffButton(play, kind, "Hire"));
  play.Expect(Balance() < before, "hiring a ", kind, " costs money");
}

/// The ID of the look that each surface shows, by its base map; 0 for none of the catalogue's.
template <class Decor>
int Shown(const Definitions<Decor>& looks, const MaterialPtr& material) {
  // Reads the texture that the material really carries and compares it by identity, so it is
  // independent of the saved keys that Keep reads beside it.
  const TexturePtr shown = material->GetTexture("_BaseMap");
  for (const Decor* look : looks) {
    if (look->BaseMap == shown) return look->ID;
  }
  return 0;
}

// The grown store.

void AwaitTheOpenings(Driver& play) {
  play.Say("the walls come down after the player leaves the computer");
  auto& shop = play.Find<SectionManager>();
  auto& storage = play.Find<StorageSectionManager>();
  // An area is open when all that it hides is inactive and all that it brings is active. A null
  // reference counts as done on both sides, so an empty entry in a list does not hold up the wait.
  const auto areasOpen = [&] {
    const auto open = [](const auto& areas) {
      return std::ranges::all_of(areas, [](const auto& area) {
        return std::ranges::all_of(area->m_ToBeDisabled, [](const Ref<SceneObject>& o) { return !o || !o->ActiveSelf(); }) &&
               std::ranges::all_of(area->m_ToBeEnabled, [](const Ref<SceneObject>& o) { return !o || o->ActiveSelf(); });
      });
    };
    return open(shop.m_Sections) && open(storage.m_StorageSections);
  };
  // Has to run straight after StandUp: once the queue of openings has been worked off, this check
  // would fail.
  play.Expect(!areasOpen(), "nothing opens while the player sits at the computer");
  // What comes with the first area rises from below the floor.
  const Ref<SceneObject> rising = shop.m_Sections.front()->m_ToBeEnabled.front();
  // The height must be read as soon as the object becomes active, because it begins to rise from
  // there. A later reading could find it partly up.
  play.WaitUntil(
      "the first area's things appear", [&] { return rising->ActiveSelf(); }, 6);
  const float from = rising->Position().y;
  play.Expect(from < 0, "they start below the floor, at ", from);
  play.WaitUntil("every area has opened", areasOpen, 30);
  play.Wait(1.5f);  // The last rise.
  // Asks for a rise of more than one metre over the height first seen: from -2 it must pass -1.
  play.Expect(rising->Position().y > from + 1, "and rise into place");
}

// A path can end at the nearest point it can get to, so having one is not enough: its last point
// must lie within half a metre of the target. One that stops 2 metres short, at a wall, counts as
// unreachable.
bool Reachable(Vec3 from, Vec2 to) {
  const Vec3 point = plan::OnGround(to);
  const auto path = Navigation::FindPath(from, point);
  return !path.empty() && glm::distance(path.back(), point) < 0.5f;
}

void WalkEveryArea(Driver& play, Shopper& me) {
  play.Say("walk into every new area");
  // All the areas are tested by path, the shop's from the customers' door and the storage's from
  // the middle of the storage room. Walking into each would take far longer, so the player visits
  // only a few of them below.
  for (const Rect& area : plan::kShopSections) {
    play.Expect(Reachable(plan::kCustomerDoor.position, area.Centre()), "a section is open to customers at ",
                Describe(plan::OnGround(area.Centre())));
  }
  for (const Rect& area : plan::kStorageSections) {
    play.Expect(Reachable(plan::OnGround(plan::kStorageRoom.Centre()), area.Centre()),
                "a storage section is open at ", Describe(plan::OnGround(area.Centre())));
  }
  me.WalkTo(plan::OnGround(plan::kShopSections[5].Centre()));
  me.WalkTo(plan::OnGround(plan::kShopSections[4].Centre()));
  // A waypoint on the way between the shop and the storage room, used in both directions.
  me.WalkTo({1.2f, 0, 3.4f});
  me.WalkTo(plan::OnGround(plan::kStorageRoom.Centre()));
  me.WalkTo(plan::OnGround(plan::kStorageSections[3].Centre()));
  me.WalkTo(plan::OnGround(plan::kStorageRoom.Centre()));
  me.WalkTo({1.2f, 0, 3.4f});
}

// Null while no furniture is being placed, so the same call tells that the shelf has come out of
// its box and, later, that it has been set down.
SceneObject* Moving() { return FurniturePlacer::Instance()->MovedFurniture(); }

void FurnishTheNewFloor(Driver& play, Shopper& me, const std::shared_ptr<FurnitureBoxData>& record) {
  play.Say("carry the new shelf's box into the last section and set the shelf up there");
  FurnitureBox* box = nullptr;
  for (FurnitureBox* found : Scenes::FindAll<FurnitureBox>()) {
    // Matches the record by pointer. Boxes waiting in the pool are skipped, because an unused one
    // could still point to an old record.
    if (found->Data() == record && !Pool::IsWaiting(found->Object())) box = found;
  }
  play.Expect(box != nullptr, "the shelf's box stands in the store");
  auto& carrying = *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive);
  me.Use(*box);
  play.WaitUntil(
      "the furniture box is in the hands", [&] { return carrying.Box() == box; }, 2);
  // The spot lies one metre off the section's centre towards negative z, and the player stops 1.6
  // metres before it. With the centre at z 5, the shelf is aimed at z 4 from z 2.4. A yaw of 0
  // faces positive z, and the pitch of 35 looks down at the floor.
  const Vec3 spot = plan::OnGround(plan::kShopSections[5].Centre() + Vec2(0, -1));
  me.WalkTo(spot + Vec3(0, 0, -1.6f));
  me.Face(0, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the shelf comes out of its box", [] { return Moving() != nullptr; }, 3);
  auto& displays = *DisplayManager::Find();
  // Counted before the shelf is placed, so the check afterwards shows that exactly one display was
  // added.
  const size_t standing = displays.Displays().size();
  auto* mode = FurniturePlacer::Instance()->MovedPlacingMode();
  me.AimAt(spot);
  play.WaitUntil(
      "the hologram turns green in the new section", [&] { return mode->AvailablePosition(); }, 3);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the shelf stands", [] { return Moving() == nullptr; }, 3);
  play.Expect(displays.Displays().size() == standing + 1, "the new shelf joins the displays");
  // The newest display is taken to be the last in the list. The section's rectangle lies on the
  // ground plane, so x and z are compared and the height is left out.
  const Vec3 stood = displays.Displays().back()->Object().Position();
  play.Expect(plan::kShopSections[5].Contains({stood.x, stood.z}), "it stands in the last section, at ",
              Describe(stood));
}

void SwitchTheLights(Driver& play, Shopper& me) {
  play.Say("switch the lights on, in every room");
  auto& lights = play.Find<StoreLightManager>();
  // Must hold before the press: the switch toggles, so starting with the lights on would turn them
  // off.
  play.Expect(!lights.TurnOn(), "the day began with the lights off");
  me.Approach(play.Find<LightSwitch>());
  play.Expect(play.Find<LightSwitch>().InstantInteractionHint() == "_turnOn", "the switch offers to turn them on");
  me.Press(InputActionID::USE);
  play.Expect(lights.TurnOn(), "the switch turns the lights on");
  const auto fittings = Scenes::Root().ComponentsBelow<InteriorSpotLight>();
  // The fittings found in the scene must match the manager's list, or lamps of a newly opened area
  // would be left out of the switching. The lower bound keeps two empty or short lists from
  // passing. Call this after the areas have opened.
  play.Expect(fittings.size() == lights.m_InteriorLights.size() && fittings.size() > 10,
              "every fitting of the grown store is switched: ", fittings.size());
  for (const auto& fitting : fittings) {
    play.Expect(fitting->m_Light->ActiveSelf() && fitting->m_EmissionOn->ActiveSelf(), "every fitting is lit");
  }
  play.Expect(play.Find<LightSwitch>().InstantInteractionHint() == "_turnOff", "and then to turn them off");
}

/// At the computer, with the staff app open.
void FireTheCashierMidSale(Driver& play, int product) {
  play.Say("a customer comes to the cashier's counter; the cashier is fired in the middle of the sale");
  Checkout& counter = *CheckoutManager::Find()->Pieces().front();
  play.Expect(counter.HasCashier(), "the cashier has taken the counter");
  // Held as a Ref and tested before use at the end, because the visitor is an object of the scene
  // and could be gone by then. The shop runs on while the player sits at the computer.
  const Ref<CounterVisitor> visitor = &CounterVisitor::Send(counter, AFewGoods(product));
  // Goods on the belt mean that the sale has begun, so the dismissal falls in the middle of it and
  // not before the customer arrives.
  play.WaitUntil(
      "the cashier scans", [&] { return !counter.Belt().Products().empty(); }, 6);
  play.Tap(StaffButton(play, "Cashier", "Fire"));
  play.Expect(!Roster().IsCashierHired(1) && Roster().ActiveCashiers().empty(), "the cashier has left the store");
  play.Expect(!counter.HasCashier() && counter.CurrentState() != Checkout::State::CASHIER,
              "the counter is the player's again");
  // This same customer is served by the player afterwards, so the sale must be neither finished
  // nor lost here.
  play.Expect(visitor && !visitor->Served(), "the customer waits at the counter");
}

/// At the computer, with the staff app open.
void FireTheRestockerMidCarry(Driver& play, int product) {
  play.Say("the restocker is fired while it carries a box");
  // Needs the racked starter boxes and the empty shelf slots, or the restocker has nothing to
  // carry. The limit is generous because it has to walk to the rack first. The list is tested for
  // being empty before front is used.
  play.WaitUntil(
      "the restocker carries a box",
      [&] { return !Roster().ActiveRestockers().empty() && Roster().ActiveRestockers().front()->CarryingBox(); },
      90);
  // The box's record is fetched before the dismissal, because the restocker has left the active
  // list afterwards and could no longer be asked.
  const auto carried = Roster().ActiveRestockers().front()->CarriedBox()->Data();
  play.Tap(StaffButton(play, "Restocker", "Fire"));
  play.Expect(Roster().ActiveRestockers().empty() && !Roster().IsRestockerHired(1), "the restocker has left");
  // A product that stayed marked as occupied would keep the next restocker from filling its slots.
  play.Expect(!Roster().IsProductOccupied(product), "its product is free for others");
  const auto& loose = InventoryManager::Find()->Boxes();
  play.Expect(std::ranges::find(loose, carried) == loose.end(), "the box that it carried has left the stock");
}

/// Everything that a restart must keep.
struct Books {
  float money;
  size_t bills, rents, repayments;
  int loans;
  int licences;
  bool licence;
  int sections, storageLevel;
  bool storage;
  Vec3 streetDoor;
  int wall, floor, ceiling;
  // The choices as saved, kept apart from the looks on the surfaces above: a restart could restore
  // one and lose the other.
  int wallKey, floorKey, ceilingKey;
  std::vector<int> cashiers, restockers;
  size_t fittings;
  std::string mission;
  bool shelfObjective;
  int checkouts;

  // Compares all fields, so a new one is covered without touching this line. Floats and the door's
  // angles are compared exactly.
  bool operator==(const Books&) const = default;
};

// Called right after the last save and again after the restart, with the same licence ID. Values
// come from the live managers and from the scene, except for the three keys, which are read
// through SaveBridge. The designated initializers must follow the order of the fields in Books.
Books Keep(int licence) {
  const auto& expenses = *ExpensesManager::Find();
  const auto& interior = *InteriorVisualManager::Find();
  const auto& ids = *IDManager::Find();
  return {.money = Balance(),
          .bills = expenses.Bills().size(),
          .rents = expenses.Rents().size(),
          .repayments = BankManager::Find()->Repayments().size(),
          .loans = BankManager::Find()->TakenLoanCount(),
          .licences = ProductLicenseManager::Find()->UnlockedLicenseCount(),
          .licence = ProductLicenseManager::Find()->IsLicenseUnlocked(licence),
          .sections = Progress().StoreUpgradeLevel,
          .storageLevel = SaveManager::Find()->Storage->StorageLevel,
          .storage = SaveManager::Find()->Storage->Purchased,
          .streetDoor = ToEuler(Scenes::FindFirst<StorageDoor>()->Object().LocalRotation()),
          .wall = Shown(ids.Wallpapers(), interior.wallMaterial),
          .floor = Shown(ids.Floors(), interior.floorMaterial),
          .ceiling = Shown(ids.Ceilings(), interior.ceilingMaterial),
          .wallKey = SaveBridge::Load<int>("ActualWallpaper", 0),
          .floorKey = SaveBridge::Load<int>("ActualFloor", 0),
          .ceilingKey = SaveBridge::Load<int>("ActualCelling", 0),
          .cashiers = Roster().CashiersData(),
          .restockers = Roster().RestockersData(),
          .fittings = StoreLightManager::Find()->m_InteriorLights.size(),
          .mission = MissionShown(),
          .shelfObjective = SaveManager::Find()->Onboarding->CompletedShelfObjective,
          .checkouts = Progress().CompletedCheckoutCount};
}

// The single checks come first so that a failure names what was lost.
void Compare(Driver& play, const Books& before, const Books& after) {
  play.ExpectNear(after.money, before.money, 0.001, "the balance");
  play.Expect(after.bills == before.bills && after.rents == before.rents, "the bills and rents");
  play.Expect(after.repayments == before.repayments && after.loans == before.loans, "the loans and repayments");
  // The licence must be unlocked on both sides; merely equal values would also accept a licence
  // that was never there.
  play.Expect(after.licences == before.licences && after.licence && before.licence, "the licences");
  play.Expect(after.sections == before.sections && after.storage == before.storage &&
                  after.storageLevel == before.storageLevel,
              "the sections and the storage room");
  play.Expect(glm::distance(after.streetDoor, before.streetDoor) < 0.01f,
              "the storage door stands as it stood after the purchase");
  play.Expect(after.wall == before.wall && after.floor == before.floor && after.ceiling == before.ceiling,
              "the walls, floor and ceiling look as they did");
  play.Expect(after.wallKey == before.wallKey && after.floorKey == before.floorKey &&
                  after.ceilingKey == before.ceilingKey,
              "the saved choices");
  play.Expect(after.cashiers == before.cashiers && after.restockers == before.restockers, "the staff");
  play.Expect(after.fittings == before.fittings, "the light fittings");
  play.Expect(after.mission == before.mission && after.shelfObjective == before.shelfObjective &&
                  after.checkouts == before.checkouts,
              "the missions");
  // Stricter than the checks above: here the balance and the door's angles have no tolerance, and
  // a field without a check of its own is caught too.
  play.Expect(after == before, "nothing else differs");
}

// One long game whose order matters. The boxes are racked before a restocker is hired, the
// purchases are made in one sitting at the computer, and the new floor is walked and furnished
// after the walls have come down. The debts are left until the night, and the last save comes when
// there is nothing more to change.
void PlayManagement(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  const std::vector<Ref<Box>> starters = Scenes::Root().ComponentsBelow<Box>();
  play.Expect(!starters.empty(), "a new game has starter boxes");
  // This one product runs through the whole scenario: the planted empty slots, the racked boxes
  // and the customers' carts all use it.
  const int product = starters[0]->Product()->ID;
  me.Save();
  play.Restart([&] { PlantTheSave(play, product); });
  me.ContinueGame();
  me.WaitUntilFree();
  AwaitMission(play, "checkouts");
  play.Expect(Missions().m_CheckoutObjectiveCounter->GetText() == "9/10", "the mission counts nine checkouts");

  play.Say("serve the tenth customer by hand");
  {
    // The block ends this reference before the coming restart, which replaces the checkout it
    // points to.
    Checkout& first = *CheckoutManager::Find()->Pieces().front();
    // The point is given relative to the counter, so it fits wherever the counter stands and
    // however it is turned.
    me.WalkTo(first.Object().ToWorld({0.2f, 0, 1.6f}));
    CounterVisitor::Send(first, AFewGoods(product));
    ServeByHand(play, me, first);
  }
  play.Expect(Progress().CompletedCheckoutCount == 10, "the tenth checkout is counted");
  AwaitMission(play, "licences");

  // The agency hires out cashiers to stores with a record of sales: weeks of them pass here at one stroke.
  play.Say("weeks of sales later");
  me.Save();
  play.Restart([&] {
    // EditSave hands over the progress itself, whereas EditWholeSave gives the whole JSON. The
    // tenth checkout was saved just before, so the licence mission must still be the one on show
    // after the load.
    EditSave(play.Settings().dataFolder / "save.json",
             [](json& progress) { progress["CompletedCheckoutCount"] = 200; });
  });
  me.ContinueGame();
  me.WaitUntilFree();
  AwaitMission(play, "licences");

  RackTheStarterBoxes(play, me, product);

  SitDown(play, me);
  PayTheBill(play);
  BorrowAndPayBack(play);
  const int licence = BuyALicence(play);
  AwaitMission(play, "shelf");
  const auto shelfBox = BuyAShelf(play);
  AwaitMission(play, "section");
  BuyEverySection(play);
  // An empty name stands for the end of the missions; the last section bought was for the final
  // one.
  AwaitMission(play, "");
  DressTheStore(play);
  play.Say("hire a cashier and a restocker");
  OpenApp(play, "Staff");
  Hire(play, "Cashier");
  Hire(play, "Restocker");
  play.Expect(Roster().ActiveCashiers().size() == 1 && Roster().ActiveRestockers().size() == 1,
              "both stand in the store");
  // The cashier stays hired through this and is fired later, in the middle of a sale of its own.
  // The restocker is hired again to show that the box it carried does not come back with it.
  FireTheRestockerMidCarry(play, product);
  Hire(play, "Restocker");
  play.Expect(!Roster().ActiveRestockers().front()->CarryingBox(), "the restocker comes back empty-handed");
  CloseApp(play, "Staff");
  play.Wait(0.5f);
  // Read before StandUp, while the queue is still full: one entry for each section bought.
  play.Expect(play.Find<SectionManager>().QueuedPositions().size() == IDManager::Instance()->Sections().size(),
              "the bought sections wait for the player to leave");
  StandUp(me);

  AwaitTheOpenings(play);
  // The notice may be missing altogether or merely switched off; both mean that the door is
  // unlocked.
  play.Expect(!play.Find<DoorToStore>().m_LockedText || !play.Find<DoorToStore>().m_LockedText->ActiveSelf(),
              "the storage room's door to the shop is open");
  WalkEveryArea(play, me);
  FurnishTheNewFloor(play, me, shelfBox);
  SwitchTheLights(play, me);

  me.SetStoreOpen(true);
  play.Say("the lights run up the electricity while the store is open");
  // Measures how much the running bill grows within a span. Both calls use 6 seconds, so the two
  // results can be compared directly: growth from 1.00 to 1.30 and then from 1.30 to 1.40 gives
  // 0.30 against 0.10. The walk to the switch falls between the spans and is not counted.
  const auto used = [&](float seconds) {
    const float before = ExpensesManager::Find()->BillAmount();
    play.Wait(seconds);
    return ExpensesManager::Find()->BillAmount() - before;
  };
  const float withLights = used(6);
  me.Approach(play.Find<LightSwitch>());
  me.Press(InputActionID::USE);
  const float withoutLights = used(6);
  play.Expect(withLights > withoutLights && withoutLights > 0,
              "the lights use electricity, as the fridges and freezers do: ", withLights, " with and ", withoutLights,
              " without");
  // Leaves the lights on for the night, so that finding them off in the morning shows that the new
  // day switched them off.
  me.Press(InputActionID::USE);
  play.Expect(StoreLightManager::Find()->TurnOn(), "the lights are on again");
  SitDown(play, me);
  OpenApp(play, "Staff");
  FireTheCashierMidSale(play, product);
  CloseApp(play, "Staff");
  StandUp(me);
  play.Say("the player serves the waiting customer");
  Checkout& counter = *CheckoutManager::Find()->Pieces().front();
  me.WalkTo(counter.Object().ToWorld({0.2f, 0, 1.6f}));
  // The waiting customer's goods are still to be scanned and paid for, so the usual steps finish
  // the sale that the cashier began.
  ServeByHand(play, me, counter);
  play.Say("hire the cashier again, for good");
  SitDown(play, me);
  OpenApp(play, "Staff");
  Hire(play, "Cashier");
  play.Expect(counter.HasCashier(), "the cashier takes the counter again");
  CloseApp(play, "Staff");
  StandUp(me);

  play.Say("the day ends; the overdue rent and repayment are taken the next morning, the repayment with its fee");
  const float beforeNight = Balance();
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2);
  me.StartNextDay();
  const AutoPaymentManager& autoPayment = play.Find<AutoPaymentManager>();
  float taken = 0;
  bool rent = false;
  bool repayment = false;
  for (const auto& paid : autoPayment.LastPaid()) {
    // Once found, the rent stays found, whatever else is in the list. The date keeps the rent of
    // day 3 from being taken for the overdue one.
    rent |= paid->PaymentType == PlayerPaymentType::RENT && paid->Date == 1;
    if (paid->PaymentType == PlayerPaymentType::LOAN && paid->Date == 1) {
      repayment = true;
      // Due on day 3, paid on day 5; the loan payments tab was never opened.
      const float fee = RoundToCents(paid->Amount * 2 * BankManager::Find()->LatePaymentFeePenaltyPercentage());
      play.ExpectNear(paid->LatePaymentFee, fee, 0.001, "the overdue repayment costs two days' late fee");
    }
    taken += paid->Amount + paid->LatePaymentFee;
  }
  play.Expect(rent && repayment, "the rent and the repayment of day 1 are taken automatically");
  play.Expect(BankManager::Find()->Repayments().empty(), "no repayment is owed any more");
  play.Expect(Balance() < beforeNight, "the payments came out of the till");
  play.Expect(!StoreLightManager::Find()->TurnOn(), "the morning switched the lights off");
  (void)taken;

  // The lights are turned on before the save, so that the check after the restart shows that a
  // load starts with them off, whatever they were.
  me.Approach(play.Find<LightSwitch>());
  me.Press(InputActionID::USE);
  play.Expect(StoreLightManager::Find()->TurnOn(), "the lights are on again");
  me.Save();
  // Taken right after the save, with no time allowed to pass between, so the snapshot and the file
  // describe the same moment.
  const Books kept = Keep(licence);
  // Without this, looks that were never put up could pass Compare, since two zeros are equal.
  play.Expect(kept.wall == kDecorChoice && kept.floor == kDecorChoice && kept.ceiling == kDecorChoice,
              "the chosen looks are up");

  play.Say("restart, and find it all as it was");
  me.Restart();
  me.WaitUntilFree();
  Compare(play, kept, Keep(licence));
  play.Expect(!StoreLightManager::Find()->TurnOn(), "a loaded store has its lights off");
  play.Expect(MissionShown().empty(), "every mission stays done");
  // Walks from the start into the far shop section and on into the storage, so the openings must
  // have come back with the load, without another purchase.
  me.WalkTo(plan::OnGround(plan::kShopSections[5].Centre()));
  me.WalkTo({1.2f, 0, 3.4f});
  me.WalkTo(plan::OnGround(plan::kStorageSections[3].Centre()));
}

const Register<Scenario> kManagement({.name = "management",
                                      .summary = "grows the store to its largest by touch, pays and owes, hires and "
                                                 "fires, dresses and lights it, and restarts",
                                      .play = PlayManagement,
                                      .seeds = 2});

}  // namespace
}  // namespace aisle::playtest
