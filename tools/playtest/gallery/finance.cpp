// The store's money beyond the till: the bills, bank and licences apps, the day's report, the morning's automatic
// payments, the licence popups, a mission, and a bankruptcy. A second chapter shows the apps in their other states
// (a new game's, after paying, every licence owned) and the later missions.

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "core/day/day_cycle_manager.h"
#include "core/enums.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/licences/product_license_manager.h"
#include "management/finance/bills_tab.h"
#include "management/finance/loan_payments_tab.h"
#include "management/licences/license_item.h"
#include "platform/ui.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

using nlohmann::json;

// Builds one unpaid entry in the form the save keeps it, with the payment type stored as its
// number and no late fee.
json Owed(int date, float amount, PlayerPaymentType type) {
  return {{"Date", date}, {"Amount", amount}, {"PaymentType", static_cast<int>(type)}, {"LatePaymentFee", 0}};
}

/// A shopkeeper on day 6, a little before closing time, with a loan running and some of everything owed.
void PlantSixthDay(const std::filesystem::path& file, float money) {
  // Declared outside the block so that the parsed save outlives the input stream, which closes
  // before the same file is opened for writing below.
  json save;
  {
    std::ifstream in(file);
    save = json::parse(in);
  }
  json& progress = save["Progression"];
  progress["Money"] = money;
  progress["CurrentDay"] = 6;
  progress["LastDayPricesChanged"] = 6;
  progress["CurrentStoreLevel"] = 7;
  // The clock is saved in seconds since the day's start: 12.8 hours is 46080.
  progress["CurrentTime"] = 12.8f * 3600;
  progress["CompletedCheckoutCount"] = 6;
  progress["LoanDatas"] = json::array({
      {{"LoanID", 1}, {"TermLength", 10}, {"RemainingPayments", 6}, {"Taken", true}},
      {{"LoanID", 2}, {"TermLength", -1}, {"RemainingPayments", -1}, {"Taken", false}},
      {{"LoanID", 3}, {"TermLength", -1}, {"RemainingPayments", -1}, {"Taken", false}},
  });
  // The figures agree with one another: 23 satisfied customers and 4 who missed a product make the
  // 27 in total. Costs are negative and income positive, so the day's sum is 318.4 - 142.5 - 3.1 -
  // 30 = 142.8.
  progress["DailyStatisticsData"] = {
      {"SatisfiedCustomerCount", 23}, {"CouldntFindProduct", 4},  {"ExpensiveProducts", 2},
      {"ShortChangeAmount", 0},       {"TotalCustomerCount", 27}, {"StorePoint", 41},
      {"CheckoutIncome", 318.4f},     {"SupplyCosts", -142.5f},   {"UpgradeCosts", 0},
      {"BillCosts", -3.1f},           {"RentCosts", -30}};
  json& expenses = save["Expenses"];
  expenses["CurrentDayBillAmount"] = 2.6f;
  // The bills come to 9.36, the two rents below to 60 and the three repayments to 180, so 249.36
  // is owed: well within a balance of 1240, and out of reach at -400.
  expenses["Bills"] = json::array({Owed(3, 2.84f, PlayerPaymentType::BILL), Owed(4, 3.12f, PlayerPaymentType::BILL),
                                   Owed(5, 3.4f, PlayerPaymentType::BILL)});
  expenses["Rents"] = json::array({Owed(3, 30, PlayerPaymentType::RENT), Owed(5, 30, PlayerPaymentType::RENT)});
  expenses["LoanRepayments"] = json::array({Owed(1, 60, PlayerPaymentType::LOAN), Owed(3, 60, PlayerPaymentType::LOAN),
                                            Owed(4, 60, PlayerPaymentType::LOAN)});
  save["HasSave"] = true;
  std::ofstream(file, std::ios::trunc) << save.dump();
}

// The name is both the icon's caption and part of its path: "Bank" taps "Desktop/Icons/Bank icon".
// The pause gives the window time to show before a picture is taken.
void OpenApp(Driver& play, Computer& computer, const std::string& name) {
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Icons/" + name + " icon"));
  play.Wait(0.5f);
}

// The name occurs twice in the path, for the window and for its button:
// "Desktop/Windows/Bills/Title bar/Close Bills".
void CloseApp(Driver& play, Computer& computer, const std::string& name) {
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/" + name + "/Title bar/Close " + name));
}

// Plays day 6 twice from a planted save. With 1240 in hand it goes through the apps, buys a
// licence, ends the day and begins the next; with -400 it ends the day in bankruptcy.
void PhotographFinance(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  // Planting edits a save that must already exist, hence the save just before. The edit takes
  // effect when the game is continued from that file.
  play.Restart([&] { PlantSixthDay(play.Settings().dataFolder / "save.json", 1240); });
  me.ContinueGame();
  me.WaitUntilFree();
  play.Photograph("finance-mission");

  // Looked up after the restart, since objects found before it belong to the scene that was left.
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.Wait(2.5f);
  play.Photograph("finance-desktop");
  OpenApp(play, computer, "Bills");
  play.Photograph("finance-bills");
  CloseApp(play, computer, "Bills");
  OpenApp(play, computer, "Bank");
  play.Photograph("finance-loans");
  play.TapText("Loan payments");
  play.Wait(0.3f);
  play.Photograph("finance-loan-payments");
  CloseApp(play, computer, "Bank");
  OpenApp(play, computer, "Licences");
  play.Photograph("finance-licences");
  SceneObject& licences = computer.OperatingSystem()->GetAppWindowByName("Licences")->Object();
  // Buys one licence, the first whose button exists and can be used, and stops there. The search
  // for the caption is kept to that row, because other rows may carry the same text.
  for (const auto& row : licences.ComponentsBelow<LicenseItem>()) {
    if (row->m_PurchaseButton && row->m_PurchaseButton->Usable()) {
      play.TapText("Buy licence", &row->Object());
      break;
    }
  }
  CloseApp(play, computer, "Licences");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  play.Wait(0.6f);
  play.Photograph("finance-licence-bought");

  // The order matters: the store opens, its hours run out, the day is finished for the report, and
  // the next day has to start before the automatic payments can be photographed.
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2.5f);
  play.Photograph("finance-day-report");
  me.StartNextDay();
  play.Wait(1);
  play.Photograph("finance-paid-automatically");

  // A shopkeeper deep in the red.
  me.Save();
  // The save now holds the following day, so planting also turns the calendar back to day 6 and
  // restores the debts. Whatever it doesn't overwrite carries over from the first half.
  play.Restart([&] { PlantSixthDay(play.Settings().dataFolder / "save.json", -400); });
  me.ContinueGame();
  me.WaitUntilFree();
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2.5f);
  play.Photograph("finance-bankrupt");
  play.TapText("Options");
  play.Wait(0.8f);
  play.Photograph("finance-bankruptcy-menu");
}

/// Edits the save that the last restart left, then restarts into it.
void RestartInto(Driver& play, Shopper& me, const std::function<void(json&)>& edit) {
  // Writes the present state to the file first, so that the edit lands on top of what has been
  // played so far and successive calls build on one another.
  me.Save();
  play.Restart([&] {
    const auto file = play.Settings().dataFolder / "save.json";
    json save;
    {
      std::ifstream in(file);
      save = json::parse(in);
    }
    edit(save);
    std::ofstream(file, std::ios::trunc) << save.dump();
  });
  me.ContinueGame();
  me.WaitUntilFree();
}

// Runs one game through a chain of restarts, from a fresh store to day 6, then all licences, then
// the missions. Later stages inherit the save of the earlier ones, so moving a stage changes what
// the following pictures show.
void PhotographFinanceStates(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();

  // A new game's apps: nothing owed, no loan, no licence bought.
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.Wait(2.5f);
  // The bank is left out of this loop because its second tab is photographed as well.
  for (const auto& [app, picture] : {std::pair{"Bills", "money-bills-empty"}, std::pair{"Licences", "money-licences-new"},
                                      std::pair{"Staff", "money-staff-new"}}) {
    OpenApp(play, computer, app);
    play.Photograph(picture);
    CloseApp(play, computer, app);
  }
  OpenApp(play, computer, "Bank");
  play.Photograph("money-loans-new");
  play.TapText("Loan payments");
  play.Wait(0.3f);
  play.Photograph("money-loan-payments-empty");
  CloseApp(play, computer, "Bank");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  // Day 6, with some of everything owed: pay the first bill and the first repayment.
  me.Save();
  play.Restart([&] { PlantSixthDay(play.Settings().dataFolder / "save.json", 1240); });
  me.ContinueGame();
  me.WaitUntilFree();
  // A second reference under a new name, because the one above was found before the restart.
  auto& desk = play.Find<Computer>();
  me.Use(desk);
  play.Wait(2.5f);
  OpenApp(play, desk, "Bills");
  // Several rows offer "Pay", so the search is confined to the first item. Taking the front item
  // needs a list that isn't empty; the planted save supplies three bills and two rents.
  play.TapText("Pay", &play.Find<BillsTab>().BillItems().front()->Object());
  play.TapText("Pay", &play.Find<BillsTab>().RentItems().front()->Object());
  play.Wait(0.3f);
  play.Photograph("money-bills-after-paying");
  CloseApp(play, desk, "Bills");
  OpenApp(play, desk, "Bank");
  play.TapText("Loan payments");
  play.Wait(0.3f);
  play.TapText("Pay", &play.Find<LoanPaymentsTab>().RepaymentItems().front()->Object());
  play.Wait(0.3f);
  play.Photograph("money-loan-payments-after-paying");
  CloseApp(play, desk, "Bank");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  // Every licence owned.
  std::vector<int> every;
  // Collects the licence IDs as plain numbers while the game is running, so that the edit during
  // the restart needs no object from the old scene.
  for (const ProductLicenseSO* licence : play.Find<ProductLicenseManager>().Licenses()) every.push_back(licence->ID);
  RestartInto(play, me, [&](json& save) { save["Progression"]["UnlockedLicenses"] = every; });
  me.Use(play.Find<Computer>());
  play.Wait(2.5f);
  OpenApp(play, play.Find<Computer>(), "Licences");
  play.Photograph("money-licences-all-owned");
  CloseApp(play, play.Find<Computer>(), "Licences");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  // The later missions: a display to order, then a section to buy.
  RestartInto(play, me, [&](json& save) { save["Progression"]["CompletedCheckoutCount"] = 40; });
  play.Wait(0.5f);
  play.Photograph("money-mission-display");
  // The 40 checkouts set for the previous picture are still in the save; marking the shelf
  // objective as done moves on from the display to the section.
  RestartInto(play, me, [](json& save) { save["Onboarding"]["CompletedShelfObjective"] = true; });
  play.Wait(0.5f);
  play.Photograph("money-mission-section");
}

const Register<GalleryChapter> kFinance({.name = "finance", .play = PhotographFinance});
const Register<GalleryChapter> kFinanceStates({.name = "finance-states", .play = PhotographFinanceStates});

}  // namespace
}  // namespace aisle::playtest
