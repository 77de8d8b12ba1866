/*
 * Plays a shop with hired staff, from the first hiring on the computer to the firing of both, and
 * checks money, stock, counter and save on the way. PlayStaff runs the steps in a fixed order, and
 * each builds on what the one before left: racked boxes give the restocker work, its filled
 * shelves give customers something to buy, and the night needs both on the payroll. Along the way
 * the product's ID and the shared record of the carried box are passed on, the record serving as
 * the box's identity. The game restarts several times, which ends the life of scene objects, so
 * managers, boxes and rack slots are looked up again afterwards.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/catalogue/id_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "customers/checkout/cashier/automated_checkout.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/employee_manager.h"
#include "customers/staff/restocker.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/displays/display_manager.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "management/finance/auto_payment.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// Asked for at each use instead of being kept, since the scenario goes on across restarts.
EmployeeManager& Roster() { return *EmployeeManager::Find(); }
float Balance() { return MoneyManager::Find()->Money(); }

/// A shopkeeper some weeks in: enough money, level and sales for the first cashier and restocker, the storage room
/// bought, and two shelf slots kept for the product of the starter boxes, empty.
void PrepareTheSave(Driver& play, int product) {
  const auto file = play.Settings().dataFolder / "save.json";
  std::ifstream in(file);
  nlohmann::json save = nlohmann::json::parse(in);
  in.close();
  nlohmann::json& progress = save["Progression"];
  progress["Money"] = 5000;
  progress["CurrentStoreLevel"] = 10;
  progress["CompletedCheckoutCount"] = 200;
  // A slot with a product but 0 units still belongs to that product, which makes it a place for
  // the restocker to fill. The total per product further down has to say 0 as well.
  progress["DisplayDatas"][0]["DisplaySlots"][0] = SavedSlot(product, 0);
  progress["DisplayDatas"][0]["DisplaySlots"][1] = SavedSlot(product, 0);
  progress["DisplayedProductData"] = {{std::to_string(product), 0}};
  save["Storage"]["Purchased"] = true;
  std::ofstream(file) << save.dump();
}

// Buttons are searched below this window, so one of the same name in another app is not taken by
// mistake.
SceneObject& StaffWindow(Driver& play) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName("Staff");
  play.Expect(window != nullptr, "the desktop has the staff app");
  return window->Object();
}

// Leaves the player seated at the computer with the app open, as Hire and the firing steps need
// it. StandUp is its counterpart.
void OpenTheStaffApp(Driver& play, Shopper& me) {
  me.WaitUntilFree();
  me.Use(play.Find<Computer>());
  play.WaitUntil(
      "the desktop fills the screen", [&] { return play.Find<Computer>().OpenPC(); }, 2);
  // The text shows that the desktop is drawn and its icons can be tapped.
  play.WaitForText("Exit");
  play.TapText("Staff");
}

// Closes the window before leaving the computer, and returns when the player can walk again.
void StandUp(Driver& play, Shopper& me) {
  play.Tap(FindNamed(StaffWindow(play), "Close Staff"));
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

/// The card's own button: the first card of each kind is the first definition of it.
SceneObject* CardButton(Driver& play, std::string_view kind, std::string_view button) {
  SceneObject* card = FindNamed(StaffWindow(play), kind);
  play.Expect(card != nullptr, "the app has a ", kind, " card");
  // Searched within the card, because each kind's card has buttons of the same names. Hire relies
  // on getting a button that is not active too, to check that it is hidden.
  return FindNamed(*card, button);
}

// Gives the first slot of the first rack. The reference belongs to the current scene, so callers
// ask again after a restart.
RackSlot& ShopRackSlot(Driver& play) {
  auto& racks = *RackManager::Find();
  play.Expect(!racks.Racks().empty(), "a rack stands in the shop");
  return *racks.Racks()[0]->Object().ComponentsBelow<RackSlot>()[0];
}

void RackAStarterBox(Driver& play, Shopper& me, Box& box, RackSlot& slot) {
  play.Say("carry a starter box to the rack");
  me.Use(box);
  auto& mode = *Scenes::FindFirst<BoxInteraction>();
  // The carrying mode may be on for another box, so the box itself is compared as well.
  play.WaitUntil(
      "the box is in the hands", [&] { return mode.Enabled() && mode.CarriedBox() == &box; }, 2);
  play.Wait(0.4f);
  me.Use(slot);
  // The slot can hold several boxes: from the second one on, HasBox() is true before the box
  // arrives, and it is the player being free again that shows it was put down.
  play.WaitUntil(
      "the box stands in the rack", [&] { return slot.HasBox() && me.IsFree(); }, 4);
}

// Needs the staff app open and the kind not yet hired. It compares the balance before and after
// the tap, and then expects the card's two buttons to have changed places.
void Hire(Driver& play, std::string_view kind) {
  const float before = Balance();
  play.Tap(CardButton(play, kind, "Hire"));
  play.Expect(Balance() < before, "hiring a ", kind, " cost money");
  play.Expect(CardButton(play, kind, "Fire")->IsActive() && !CardButton(play, kind, "Hire")->IsActive(), "the ", kind,
              "'s card now offers firing only");
}

/// Picks the counter up while its cashier serves, and sets it down again: the cashier stops with the sale, and takes
/// its place behind the counter where it now stands.
void MoveTheCounterUnderTheCashier(Driver& play, Shopper& me, Checkout& counter, const float& income) {
  play.Say("move the counter while the cashier serves");
  // The parameter refers to the caller's running total, which a money handler goes on raising, so
  // a copy is needed to see whether anything was sold during the move.
  const float booked = income;
  // Noted before the counter is lifted, because from then on its position follows the player's
  // aim.
  const Vec3 spot = counter.Object().Position();
  me.HoldUse(counter);
  play.Expect(counter.CurrentState() == Checkout::State::PLACING, "the counter is being moved");
  play.Wait(5);
  play.Expect(income == booked && counter.ServedCustomer() == nullptr,
              "nothing is scanned or sold while the counter is carried");
  // Tries the old spot first, then 0.3 m to either side along x, and last 0.3 m along z. The first
  // free place ends the loop, and after four tries without one the check below fails.
  for (const Vec3 offset : {Vec3(0), Vec3(0.3f, 0, 0), Vec3(-0.3f, 0, 0), Vec3(0, 0, 0.3f)}) {
    me.AimAt(spot + offset);
    // Gives the carried counter time to follow the new aim before its place is judged.
    play.Wait(0.6f);
    if (counter.PlacingMode()->AvailablePosition()) break;
  }
  play.Expect(counter.PlacingMode()->AvailablePosition(), "the counter's spot is free again");
  me.Press(InputActionID::USE);
  me.WaitUntilFree();
  const AutomatedCheckout& cashier = *counter.m_AutomatedCheckout;
  // The cashier is measured against the counter's own mark and not against the old spot, as the
  // counter may now stand 0.3 m from it. A centimetre is allowed.
  play.Expect(counter.CurrentState() == Checkout::State::CASHIER && cashier.Cashier() &&
                  glm::distance(cashier.Cashier()->Object().Position(), cashier.m_CashierPos->Position()) < 0.01f,
              "the cashier is back behind the counter");
}

void WatchTheCashierServe(Driver& play, Shopper& me) {
  play.Say("open the store and watch the cashier serve");
  auto& counter = *CheckoutManager::Find()->Pieces().front();
  play.Expect(counter.HasCashier() && counter.CurrentState() == Checkout::State::CASHIER,
              "the cashier took the counter");
  // Taken before the store opens, to show at the end that the cashier's sales leave the player's
  // own tally alone.
  const int checkouts = SaveManager::Find()->Progression->CompletedCheckoutCount;
  float income = 0;
  // The handler writes to a local variable, so it must be removed before this function returns.
  // The counter's address is the key for both adding and removing it.
  MoneyManager::Find()->onMoneyTransition.Add(&counter, [&income](float amount, MoneyManager::TransitionType type) {
    // Other money may move meanwhile, so just the checkout income is added up.
    if (type == MoneyManager::TransitionType::CHECKOUT_INCOME) income += amount;
  });
  me.SetStoreOpen(true);
  // The offset is turned with the counter, which keeps the view the same however it faces. For an
  // unturned counter at (4, 0, 7), the player goes to (3.4, 0, 4.4).
  me.WalkTo(counter.Object().Position() + counter.Object().Rotation() * Vec3(-0.6f, 0, -2.6f));
  me.AimAt(counter.m_AutomatedCheckout->Cashier()->Object().Position() + Vec3(0, 1.2f, 0));
  // The limit is long because a customer has to come from the street and shop before it reaches
  // the belt.
  play.WaitUntil(
      "a customer is at the cashier's belt", [&] { return counter.ServedCustomer() != nullptr; }, 400);
  play.Wait(1.5f);
  play.Photograph("cashier-at-work");
  MoveTheCounterUnderTheCashier(play, me, counter, income);
  play.WaitUntil(
      "the cashier has served a customer", [&] { return income > 0; }, 60);
  play.Expect(SaveManager::Find()->Progression->CompletedCheckoutCount == checkouts,
              "a cashier's sale is not counted as the player's checkout");
  MoneyManager::Find()->onMoneyTransition.Remove(&counter);
}

// Compares the shared record by pointer, so another box with the same product and count does not
// match. It looks at the first restocker alone, and is false with no restocker or with empty
// hands.
bool Carries(const std::shared_ptr<BoxData>& box) {
  const auto& staff = Roster().ActiveRestockers();
  return !staff.empty() && staff.front()->CarriedBox() && staff.front()->CarriedBox()->Data() == box;
}

// Adds up the units that stand in the slots themselves, which can then be held against the
// inventory's own figure for the product.
int OnShelves(int product) {
  int units = 0;
  for (const DisplaySlot* shelf : DisplayManager::Find()->GetDisplaySlots(product, false)) {
    units += static_cast<int>(shelf->Products().size());
  }
  return units;
}

/// Takes its picture while it carries the first box to the shelf, saves and restarts then, and racks the box again;
/// gives that box's record.
std::shared_ptr<BoxData> WatchTheRestockerSetOff(Driver& play, Shopper& me, int product) {
  play.Say("watch the restocker take a box from the rack to the shelf");
  play.WaitUntil(
      "the restocker carries a box",
      [&] {
        const auto& staff = Roster().ActiveRestockers();
        return !staff.empty() && staff.front()->CarryingBox();
      },
      60);
  Restocker& restocker = *Roster().ActiveRestockers().front();
  const std::shared_ptr<BoxData> carried = restocker.CarriedBox()->Data();
  // Copied as a number, because the restart loads new records and the restored box is later
  // recognised by its product and count.
  const int units = carried->ProductCount;
  DisplaySlot& slot = *DisplayManager::Find()->GetDisplaySlots(product, false).front();
  // This is for the picture alone: a restocker still further than 2.5 m from the shelf after 8
  // seconds is photographed where it is.
  play.WaitAtMost(8, [&] { return glm::distance(restocker.Object().Position(), slot.Object().Position()) < 2.5f; });
  me.AimAt(restocker.Object().Position() + Vec3(0, 1.1f, 0));
  play.Photograph("restocker-at-work");

  play.Say("save while it carries the box, and restart");
  const size_t boxes = InventoryManager::Find()->Boxes().size();
  me.Save();
  {
    std::ifstream in(play.Settings().dataFolder / "save.json");
    const nlohmann::json saved = nlohmann::json::parse(in)["Progression"]["BoxDatas"];
    // A saved record has no pointer to compare, so product and count stand for the box. Another
    // box may match both, which is why the number of records is checked too: with two equal boxes,
    // losing one still leaves a match, but 1 record instead of 2.
    const bool kept = std::ranges::any_of(saved, [&](const nlohmann::json& record) {
      return record["ProductID"] == product && record["ProductCount"] == carried->ProductCount;
    });
    play.Expect(saved.size() == boxes && kept, "the saved stock keeps the carried box");
  }
  me.Restart();
  me.WaitUntilFree();
  play.Expect(InventoryManager::Find()->Boxes().size() == boxes, "the stock has as many boxes as before");
  Ref<Box> back;
  for (const Ref<Box>& box : Scenes::Root().ComponentsBelow<Box>()) {
    // Racked boxes of the same product may hold as many units, so being outside the rack is what
    // tells the carried one apart.
    if (box->Data() && box->Data()->ProductID == product && box->Data()->ProductCount == units && !box->Racked()) {
      back = box;
    }
  }
  play.Expect(back != nullptr, "the carried box is back in the store, with its ", units, " units");
  play.Expect(Roster().ActiveRestockers().size() == 1 && !Roster().ActiveRestockers().front()->CarryingBox(),
              "the restocker is back, empty-handed");
  // Gives the box time to fall from carrying height before its position is checked.
  play.Wait(1);
  play.Expect(back->Object().Position().y < 1.2f, "the box came down where it was carried");
  RackAStarterBox(play, me, *back, ShopRackSlot(play));
  // This is the record loaded after the restart. The caller compares pointers, and the one noted
  // before the restart would match no box in the stock.
  return back->Data();
}

/// From the computer: the first box goes onto the shelves and into the bin, and the restocker is fired while it
/// carries the second.
void FireTheRestockerWithABox(Driver& play, Shopper& me, int product, const std::shared_ptr<BoxData>& first,
                              RackSlot& rack) {
  // The app is open before the wait begins, so that Fire can be tapped as soon as the restocker
  // holds the second box.
  OpenTheStaffApp(play, me);
  play.WaitUntil(
      "the first box is empty and thrown away",
      [&] {
        const auto& loose = InventoryManager::Find()->Boxes();
        // Empty hands alone prove little, as the box is not carried while it still stands in the
        // rack either. Its record must have left the stock too.
        return !Carries(first) && std::ranges::find(loose, first) == loose.end();
      },
      90);
  play.Expect(OnShelves(product) >= first->ProductCount && OnShelves(product) > 0, "its units are on the shelves");
  play.Expect(InventoryManager::Find()->Products().ValueOr(product, 0) == OnShelves(product),
              "the displayed count follows the units that the restocker put up");
  if (!rack.HasBox()) return play.Say("the rack holds no second box");

  play.Say("fire the restocker while it carries the second box, and hire it again");
  play.WaitUntil(
      "the restocker carries the second box",
      [&] {
        const auto& staff = Roster().ActiveRestockers();
        return !staff.empty() && staff.front()->CarryingBox();
      },
      60);
  // The record has to be taken before the tap, since firing removes the restocker through which it
  // is reached.
  const std::shared_ptr<BoxData> carried = Roster().ActiveRestockers().front()->CarriedBox()->Data();
  play.Tap(CardButton(play, "Restocker", "Fire"));
  // A reference to the live list, searched after the firing, so it shows the stock without the
  // box.
  const auto& loose = InventoryManager::Find()->Boxes();
  play.Expect(std::ranges::find(loose, carried) == loose.end(), "the box that it carried has left the stock");
  play.Expect(!Roster().IsProductOccupied(product), "its product is free for others");
  play.Expect(Roster().ActiveRestockers().empty() && !Roster().IsRestockerHired(1), "it has left the store");
  // The later steps expect one restocker in the store and on the payroll.
  Hire(play, "Restocker");
  play.Expect(!Roster().ActiveRestockers().front()->CarryingBox(), "it comes back empty-handed, to look for work");
  StandUp(play, me);
}

/// The day ends with a cashier and a restocker on the payroll; the next morning's automatic payment takes their wages,
/// the cashiers' line and then the restockers', and its popup lists just what was taken.
void PassANightWithStaff(Driver& play, Shopper& me) {
  play.Say("pass a night with the staff on the payroll");
  MoneyManager& money = *MoneyManager::Find();
  auto& autoPayment = play.Find<AutoPaymentManager>();
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2);
  const Checkout& counter = *CheckoutManager::Find()->Pieces().front();
  play.Expect(counter.ServedCustomer() == nullptr && counter.CurrentState() == Checkout::State::CASHIER,
              "the cashier stopped with the day and keeps the counter");

  // Records every movement of money between the two calls around StartNextDay, and nothing after
  // it, so the list can be compared with what the automatic payment says it took.
  std::vector<std::pair<float, MoneyManager::TransitionType>> moved;
  money.onMoneyTransition.Add(&autoPayment, [&moved](float amount, MoneyManager::TransitionType type) {
    moved.emplace_back(amount, type);
  });
  // Read after the day's sales are done and just before the morning, so that wages alone explain
  // the difference.
  const float before = money.Money();
  me.StartNextDay();
  money.onMoneyTransition.Remove(&autoPayment);

  const float cashierWage = IDManager::Instance()->CashierSO(1)->DailyWage;
  const float restockerWage = IDManager::Instance()->RestockerSO(1)->DailyWage;
  const auto& paid = autoPayment.LastPaid();
  play.Expect(paid.size() == 2 && paid[0]->PaymentType == PlayerPaymentType::STAFF &&
                  paid[1]->PaymentType == PlayerPaymentType::STAFF,
              "the morning took two wage lines, and nothing else was due after the first day");
  play.ExpectNear(paid[0]->TotalAmount(), cashierWage, 0.001, "the first line is the cashier's wage");
  play.ExpectNear(paid[1]->TotalAmount(), restockerWage, 0.001, "the second is the restocker's");
  // Equal lengths rule out a payment that was not listed, or a line without a payment. The kinds
  // are then checked one by one.
  const bool asListed = moved.size() == paid.size() && std::ranges::all_of(moved, [](const auto& transition) {
                          return transition.second == MoneyManager::TransitionType::STAFF;
                        });
  play.Expect(asListed, "each listed line is money that moved, as STAFF (", moved.size(), " transitions)");
  // With 1000 in the till and wages of 60 and 40, for instance, 900 must remain.
  play.ExpectNear(money.Money(), before - cashierWage - restockerWage, 0.001, "the till paid both wages");
  const AutoPaidBillsCanvas& popup = *autoPayment.m_AutoPaidBillsCanvas;
  play.Expect(popup.LineCount() == 2 && autoPayment.LastPaidKinds() ==
                                            std::vector<std::string>{"Cashiers' wages", "Restockers' wages"},
              "the popup lists the two wages, each by its name");
  play.Wait(0.8f);
  play.Photograph("staff-morning-wages");
  play.Expect(Roster().IsCashierHired(1) && Roster().IsRestockerHired(1), "both are still on the payroll");
}

// Starts from a saved new game, because PrepareTheSave needs a file to edit and the product of a
// real starter box.
void PlayStaff(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  std::vector<Ref<Box>> starters = Scenes::Root().ComponentsBelow<Box>();
  play.Expect(!starters.empty(), "a new game has starter boxes");
  const int product = starters[0]->Product()->ID;
  me.Save();
  play.Restart([&] { PrepareTheSave(play, product); });
  me.ContinueGame();
  me.WaitUntilFree();

  // The boxes found before the restart belonged to the earlier scene, so they are collected again.
  starters = Scenes::Root().ComponentsBelow<Box>();
  // The two prepared slots are kept for this one product, so boxes of others would give the
  // restocker nothing to do there.
  std::erase_if(starters, [&](const Ref<Box>& box) { return box->Product()->ID != product; });
  RackSlot& rack = ShopRackSlot(play);
  for (const Ref<Box>& box : starters) RackAStarterBox(play, me, *box, rack);

  play.Say("hire a cashier and a restocker on the computer");
  OpenTheStaffApp(play, me);
  play.Photograph("staff-app");
  Hire(play, "Cashier");
  // The restocker's card may lie outside the visible part of the app, and the picture should show
  // it.
  play.BringIntoView(CardButton(play, "Restocker", "Hire"));
  play.Wait(0.5f);
  play.Photograph("staff-app-restockers");
  Hire(play, "Restocker");
  play.Wait(0.3f);
  play.Photograph("staff-app-hired");
  play.Expect(Roster().ActiveCashiers().size() == 1 && Roster().ActiveRestockers().size() == 1,
              "both stand in the store");
  StandUp(play, me);

  const std::shared_ptr<BoxData> first = WatchTheRestockerSetOff(play, me, product);
  // The rack slot is asked for again, because the step before has restarted the game.
  FireTheRestockerWithABox(play, me, product, first, ShopRackSlot(play));
  // Comes after the restocker's work, so that customers find units on the shelves and have
  // something to pay for.
  WatchTheCashierServe(play, me);

  play.Say("save and restart with staff");
  // Both staff are saved while hired; the same round at the end checks that a save made after the
  // firing brings nobody back.
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(Roster().IsCashierHired(1) && Roster().IsRestockerHired(1), "both are still hired");
  play.Expect(Roster().ActiveCashiers().size() == 1 && CheckoutManager::Find()->Pieces().front()->HasCashier(),
              "the cashier is back at the counter");
  play.Expect(Roster().ActiveRestockers().size() == 1, "the restocker is back");
  // Has to run before the firing, since the wages fall due for staff who are still hired the next
  // morning.
  PassANightWithStaff(play, me);

  play.Say("fire them both");
  OpenTheStaffApp(play, me);
  play.Tap(CardButton(play, "Cashier", "Fire"));
  play.Tap(CardButton(play, "Restocker", "Fire"));
  play.Expect(!Roster().IsCashierHired(1) && !Roster().IsRestockerHired(1), "neither is hired any more");
  play.Expect(Roster().ActiveCashiers().empty() && Roster().ActiveRestockers().empty(), "both have left the store");
  play.Expect(!CheckoutManager::Find()->Pieces().front()->HasCashier(), "the counter is the player's again");
  StandUp(play, me);
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(Roster().CashiersData().empty() && Roster().RestockersData().empty(), "the save has no staff");
}

// Constructed at program start, this object is what makes PlayStaff known as a scenario.
const Register<Scenario> kStaff({.name = "staff",
                                 .summary = "hire a cashier and a restocker, watch them work, pay their wages in the morning, restart, and fire them",
                                 .play = PlayStaff,
                                 .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
