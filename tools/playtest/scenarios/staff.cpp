#include <nlohmann/json.hpp>

#include <fstream>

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
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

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
  progress["DisplayDatas"][0]["DisplaySlots"][0] = SavedSlot(product, 0);
  progress["DisplayDatas"][0]["DisplaySlots"][1] = SavedSlot(product, 0);
  progress["DisplayedProductData"] = {{std::to_string(product), 0}};
  save["Storage"]["Purchased"] = true;
  std::ofstream(file) << save.dump();
}

SceneObject& StaffWindow(Driver& play) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName("Staff");
  play.Expect(window != nullptr, "the desktop has the staff app");
  return window->Object();
}

void OpenTheStaffApp(Driver& play, Shopper& me) {
  me.WaitUntilFree();
  me.Use(play.Find<Computer>());
  play.WaitUntil(
      "the desktop fills the screen", [&] { return play.Find<Computer>().OpenPC(); }, 2);
  play.WaitForText("Exit");
  play.TapText("Staff");
}

void StandUp(Driver& play, Shopper& me) {
  play.Tap(FindNamed(StaffWindow(play), "Close Staff"));
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

/// The card's own button: the first card of each kind is the first definition of it.
SceneObject* CardButton(Driver& play, std::string_view kind, std::string_view button) {
  SceneObject* card = FindNamed(StaffWindow(play), kind);
  play.Expect(card != nullptr, "the app has a ", kind, " card");
  return FindNamed(*card, button);
}

RackSlot& ShopRackSlot(Driver& play) {
  auto& racks = *RackManager::Find();
  play.Expect(!racks.Racks().empty(), "a rack stands in the shop");
  return *racks.Racks()[0]->Object().ComponentsBelow<RackSlot>()[0];
}

void RackAStarterBox(Driver& play, Shopper& me, Box& box, RackSlot& slot) {
  play.Say("carry a starter box to the rack");
  me.Use(box);
  auto& mode = *Scenes::FindFirst<BoxInteraction>();
  play.WaitUntil(
      "the box is in the hands", [&] { return mode.Enabled() && mode.CarriedBox() == &box; }, 2);
  play.Wait(0.4f);
  me.Use(slot);
  play.WaitUntil(
      "the box stands in the rack", [&] { return slot.HasBox() && me.IsFree(); }, 4);
}

void Hire(Driver& play, std::string_view kind) {
  const float before = Balance();
  play.Tap(CardButton(play, kind, "Hire"));
  play.Expect(Balance() < before, "hiring a ", kind, " cost money");
  play.Expect(CardButton(play, kind, "Fire")->IsActive() && !CardButton(play, kind, "Hire")->IsActive(), "the ", kind,
              "'s card now offers firing only");
}

void WatchTheCashierServe(Driver& play, Shopper& me) {
  play.Say("open the store and watch the cashier serve");
  auto& counter = *CheckoutManager::Find()->Pieces().front();
  play.Expect(counter.HasCashier() && counter.CurrentState() == Checkout::State::CASHIER,
              "the cashier took the counter");
  const int checkouts = SaveManager::Find()->Progression->CompletedCheckoutCount;
  float income = 0;
  MoneyManager::Find()->onMoneyTransition.Add(&counter, [&income](float amount, MoneyManager::TransitionType type) {
    if (type == MoneyManager::TransitionType::CHECKOUT_INCOME) income += amount;
  });
  me.SetStoreOpen(true);
  me.WalkTo(counter.Object().Position() + counter.Object().Rotation() * Vec3(-0.6f, 0, -2.6f));
  me.AimAt(counter.m_AutomatedCheckout->Cashier()->Object().Position() + Vec3(0, 1.2f, 0));
  play.WaitUntil(
      "a customer is at the cashier's belt", [&] { return counter.ServedCustomer() != nullptr; }, 400);
  play.Wait(1.5f);
  play.Photograph("cashier-at-work");
  play.WaitUntil(
      "the cashier has served a customer", [&] { return income > 0; }, 60);
  play.Expect(SaveManager::Find()->Progression->CompletedCheckoutCount == checkouts,
              "a cashier's sale is not counted as the player's checkout");
  MoneyManager::Find()->onMoneyTransition.Remove(&counter);
}

bool Carries(const std::shared_ptr<BoxData>& box) {
  const auto& staff = Roster().ActiveRestockers();
  return !staff.empty() && staff.front()->CarriedBox() && staff.front()->CarriedBox()->Data() == box;
}

int OnShelves(int product) {
  int units = 0;
  for (const DisplaySlot* shelf : DisplayManager::Find()->GetDisplaySlots(product, false)) {
    units += static_cast<int>(shelf->Products().size());
  }
  return units;
}

/// Takes its picture while it carries the first box to the shelf; gives that box's record.
std::shared_ptr<BoxData> WatchTheRestockerSetOff(Driver& play, Shopper& me, DisplaySlot& slot) {
  play.Say("watch the restocker take a box from the rack to the shelf");
  play.WaitUntil(
      "the restocker carries a box",
      [&] {
        const auto& staff = Roster().ActiveRestockers();
        return !staff.empty() && staff.front()->CarryingBox();
      },
      60);
  Restocker& restocker = *Roster().ActiveRestockers().front();
  const std::shared_ptr<BoxData> box = restocker.CarriedBox()->Data();
  play.WaitAtMost(8, [&] { return glm::distance(restocker.Object().Position(), slot.Object().Position()) < 2.5f; });
  me.AimAt(restocker.Object().Position() + Vec3(0, 1.1f, 0));
  play.Photograph("restocker-at-work");

  play.Say("save while it carries the box");
  me.Save();
  std::ifstream in(play.Settings().dataFolder / "save.json");
  const nlohmann::json saved = nlohmann::json::parse(in)["Progression"]["BoxDatas"];
  const bool kept = std::ranges::any_of(saved, [&](const nlohmann::json& record) {
    return record["ProductID"] == box->ProductID && record["ProductCount"] == box->ProductCount;
  });
  play.Expect(saved.size() == InventoryManager::Find()->Boxes().size() && kept,
              "the saved stock keeps the carried box");
  return box;
}

/// From the computer: the first box goes onto the shelves and into the bin, and the restocker is fired while it
/// carries the second.
void FireTheRestockerWithABox(Driver& play, Shopper& me, int product, const std::shared_ptr<BoxData>& first,
                              RackSlot& rack) {
  OpenTheStaffApp(play, me);
  play.WaitUntil(
      "the first box is empty and thrown away",
      [&] {
        const auto& loose = InventoryManager::Find()->Boxes();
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
  const std::shared_ptr<BoxData> carried = Roster().ActiveRestockers().front()->CarriedBox()->Data();
  play.Tap(CardButton(play, "Restocker", "Fire"));
  const auto& loose = InventoryManager::Find()->Boxes();
  play.Expect(std::ranges::find(loose, carried) == loose.end(), "the box that it carried has left the stock");
  play.Expect(!Roster().IsProductOccupied(product), "its product is free for others");
  play.Expect(Roster().ActiveRestockers().empty() && !Roster().IsRestockerHired(1), "it has left the store");
  Hire(play, "Restocker");
  play.Expect(!Roster().ActiveRestockers().front()->CarryingBox(), "it comes back empty-handed, to look for work");
  StandUp(play, me);
}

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

  starters = Scenes::Root().ComponentsBelow<Box>();
  std::erase_if(starters, [&](const Ref<Box>& box) { return box->Product()->ID != product; });
  RackSlot& rack = ShopRackSlot(play);
  for (const Ref<Box>& box : starters) RackAStarterBox(play, me, *box, rack);
  DisplaySlot& slot = *DisplayManager::Find()->GetLabeledEmptyDisplaySlots(product).front();

  play.Say("hire a cashier and a restocker on the computer");
  OpenTheStaffApp(play, me);
  play.Photograph("staff-app");
  Hire(play, "Cashier");
  play.BringIntoView(CardButton(play, "Restocker", "Hire"));
  play.Wait(0.5f);
  play.Photograph("staff-app-restockers");
  Hire(play, "Restocker");
  play.Expect(Roster().ActiveCashiers().size() == 1 && Roster().ActiveRestockers().size() == 1,
              "both stand in the store");
  StandUp(play, me);

  const std::shared_ptr<BoxData> first = WatchTheRestockerSetOff(play, me, slot);
  FireTheRestockerWithABox(play, me, product, first, rack);
  WatchTheCashierServe(play, me);

  play.Say("save and restart with staff");
  me.Save();
  me.Restart();
  me.WaitUntilFree();
  play.Expect(Roster().IsCashierHired(1) && Roster().IsRestockerHired(1), "both are still hired");
  play.Expect(Roster().ActiveCashiers().size() == 1 && CheckoutManager::Find()->Pieces().front()->HasCashier(),
              "the cashier is back at the counter");
  play.Expect(Roster().ActiveRestockers().size() == 1, "the restocker is back");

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

const Register<Scenario> kStaff({.name = "staff",
                                 .summary = "hire a cashier and a restocker, watch them work, restart, and fire them",
                                 .play = PlayStaff,
                                 .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
