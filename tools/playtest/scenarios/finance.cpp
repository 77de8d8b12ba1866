// The store's money beyond the till, by touch: bills paid and overdue, a loan taken and paid off early, a licence
// bought, a restart that keeps it all; and a store that goes bankrupt and starts again.

#include "core/day/day_cycle_manager.h"
#include "core/flow/game_keys.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/licences/product_license_manager.h"
#include "management/finance/auto_payment.h"
#include "management/finance/bank_manager.h"
#include "management/finance/bills_tab.h"
#include "management/finance/expenses_manager.h"
#include "management/finance/loan_payments_tab.h"
#include "management/finance/loans_tab.h"
#include "management/licences/license_item.h"
#include "platform/save_store.h"
#include "platform/ui.h"
#include "playtest/scenarios/finance_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

using nlohmann::json;

SceneObject& Desktop(Computer& computer) { return computer.OperatingSystem()->Object(); }

void OpenApp(Driver& play, Computer& computer, const std::string& name) {
  play.Tap(Desktop(computer).Find("Desktop/Icons/" + name + " icon"));
  play.Wait(0.3f);
}

void CloseApp(Driver& play, Computer& computer, const std::string& name) {
  play.Tap(Desktop(computer).Find("Desktop/Windows/" + name + "/Title bar/Close " + name));
}

/// Day 4 of a store at level 3 with 900 in the till: electricity of day 3, rents of days 1 and 3, and a loan repayment
/// of day 1 that was due on day 3, to pay.
void PlantFourthDay(Driver& play) {
  EditWholeSave(play.Settings().dataFolder / "save.json", [](json& save) {
    json& progress = save["Progression"];
    progress["Money"] = 900;
    progress["CurrentDay"] = 4;
    progress["LastDayPricesChanged"] = 4;
    progress["CurrentStoreLevel"] = 3;
    progress["CurrentTime"] = 0;
    save["Expenses"]["Bills"] = json::array({SavedOwed(3, 4.25f, PlayerPaymentType::BILL)});
    save["Expenses"]["Rents"] =
        json::array({SavedOwed(1, 30, PlayerPaymentType::RENT), SavedOwed(3, 30, PlayerPaymentType::RENT)});
    save["Expenses"]["LoanRepayments"] = json::array({SavedOwed(1, 60, PlayerPaymentType::LOAN)});
  });
}

void PlayFinance(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  play.Restart([&] { PlantFourthDay(play); });
  me.ContinueGame();
  me.WaitUntilFree();
  MoneyManager& money = play.Find<MoneyManager>();
  const float start = money.Money();

  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.Wait(2);

  // Pay the electricity.
  OpenApp(play, computer, "Bills");
  auto& bills = play.Find<BillsTab>();
  play.Expect(bills.BillItems().size() == 1 && bills.RentItems().size() == 2, "one bill and two rents are listed");
  play.TapText("Pay", &bills.BillItems()[0]->Object());
  play.ExpectNear(money.Money(), start - 4.25f, 0.001, "the bill is paid");
  play.Expect(play.Find<ExpensesManager>().Bills().empty() && bills.BillItems().empty(), "and gone");
  CloseApp(play, computer, "Bills");

  // Take the first loan over five days, and pay it off early.
  OpenApp(play, computer, "Bank");
  auto& loans = play.Find<LoansTab>();
  LoanItem& offer = *loans.LoanItems()[0];
  play.Expect(offer.Status() == LoanStatus::AVAILABLE, "the first loan is open to a store of level 3");
  play.Slide(*offer.m_LoanTermLengthSlider, 5);
  play.Expect(offer.TermLength() == 5, "the term is five days, not ", offer.TermLength());
  const float beforeLoan = money.Money();
  play.TapText("Take loan", &offer.Object());
  const BankManager& bank = play.Find<BankManager>();
  const BankCreditSO& terms = *bank.Loans()[0];
  play.ExpectNear(money.Money(), beforeLoan + terms.Amount, 0.001, "the loan is paid out");
  play.Expect(offer.Status() == LoanStatus::TAKEN && bank.TakenLoanCount() == 1, "the loan runs");
  const float payOff = terms.EarlyPayOffAmount(5, 5);
  play.TapText("Pay off", &offer.Object());
  play.ExpectNear(money.Money(), beforeLoan + terms.Amount - payOff, 0.01, "it is paid off at its price");
  play.Expect(bank.TakenLoanCount() == 0 && offer.Status() == LoanStatus::AVAILABLE, "and may be taken again");

  // The old repayment, a day past due, costs a day's fee on top.
  play.TapText("Loan payments");
  auto& payments = play.Find<LoanPaymentsTab>();
  play.Expect(payments.RepaymentItems().size() == 1, "one repayment is listed");
  const auto repayment = payments.RepaymentItems()[0]->Data();
  const float fee = RoundHalfEven(60 * bank.LatePaymentFeePenaltyPercentage(), 2);
  play.ExpectNear(repayment->LatePaymentFee, fee, 0.001, "the fee of one day past due");
  const float beforeRepayment = money.Money();
  play.TapText("Pay", &payments.RepaymentItems()[0]->Object());
  play.ExpectNear(money.Money(), beforeRepayment - 60 - fee, 0.001, "the repayment is paid with its fee");
  play.Expect(bank.Repayments().empty() && payments.RepaymentItems().empty(), "and gone");
  CloseApp(play, computer, "Bank");

  // Buy the first licence within reach.
  OpenApp(play, computer, "Licences");
  auto& licences = play.Find<ProductLicenseManager>();
  const int owned = licences.UnlockedLicenseCount();
  int bought = -1;
  for (const auto& row : play.Find<LicensesTab>().LicenseItems()) {
    if (row->m_PurchaseButton->Usable()) {
      bought = row->LicenseID();
      play.TapText("Buy licence", &row->Object());
      break;
    }
  }
  play.Expect(bought > 0 && licences.IsLicenseUnlocked(bought), "a licence is bought");
  play.Expect(licences.UnlockedLicenseCount() == owned + 1, "and counted");
  CloseApp(play, computer, "Licences");
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  const float balance = money.Money();

  // The rest of the day, and the next morning: the rent of day 1 is overdue and is taken automatically; that of day 3
  // is due today, and stays.
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2);
  me.StartNextDay();
  const AutoPaymentManager& autoPayment = play.Find<AutoPaymentManager>();
  play.Expect(autoPayment.LastPaid().size() == 1 && autoPayment.LastPaid()[0]->Date == 1,
              "the rent of day 1 is taken on day 5, and nothing else");
  const ExpensesManager& expenses = play.Find<ExpensesManager>();
  play.Expect(expenses.Rents().size() == 2 && expenses.Rents()[1]->Date == 4, "the rents of days 3 and 4 stay");
  play.Expect(money.Money() < balance - 29, "the rent came out of the till");
  me.Save();

  // A restart finds it all as it was.
  const float saved = money.Money();
  const size_t rents = expenses.Rents().size();
  const size_t billsLeft = expenses.Bills().size();
  me.Restart();
  me.WaitUntilFree();
  play.ExpectNear(play.Find<MoneyManager>().Money(), saved, 0.001, "the balance");
  play.Expect(play.Find<ExpensesManager>().Rents().size() == rents, "the rents");
  play.Expect(play.Find<ExpensesManager>().Bills().size() == billsLeft, "the bills");
  play.Expect(play.Find<ProductLicenseManager>().IsLicenseUnlocked(bought), "the licence");
  play.Expect(play.Find<BankManager>().TakenLoanCount() == 0, "no loan");
}

/// Day 5, with 10 in the till and a rent of day 1 long overdue: the morning's payment takes the till into the red.
void PlantBrokeDay(Driver& play) {
  EditWholeSave(play.Settings().dataFolder / "save.json", [](json& save) {
    json& progress = save["Progression"];
    progress["Money"] = 10;
    progress["CurrentDay"] = 4;
    progress["LastDayPricesChanged"] = 4;
    progress["CurrentTime"] = 12.9f * 3600;
    save["Expenses"]["Rents"] = json::array({SavedOwed(1, 40, PlayerPaymentType::RENT)});
  });
}

void PlayBankruptcy(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  play.Restart([&] { PlantBrokeDay(play); });
  me.ContinueGame();
  me.WaitUntilFree();
  MoneyManager* money = &play.Find<MoneyManager>();
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2);
  me.StartNextDay();
  play.ExpectNear(money->Money(), -30, 0.001, "the overdue rent took the till into the red");
  // Nobody buys anything today: the day ends in the red.
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.FinishDay();
  play.Wait(2);
  play.WaitForText("Bankrupt");
  play.Expect(!play.Find<SaveManager>().HasSave() || !SaveStore::Get().Exists("Progression"),
              "the lost game is erased");
  me.Save();  // While the report is open.
  play.TapText("New game");
  play.WaitForScene(GameKeys::Scene_GamePlay);
  me.WaitUntilFree();
  money = &play.Find<MoneyManager>();
  play.Expect(DayCycleManager::Find()->CurrentDay() == 1, "the new game begins on day 1, not ",
              DayCycleManager::Find()->CurrentDay());
  play.ExpectNear(money->Money(), ProgressionContainer{}.Money, 0.001, "with a new game's money");
  play.Expect(play.Find<ExpensesManager>().Rents().empty(), "and nothing owed");
}

const Register<Scenario> kFinance({.name = "finance",
                                   .summary = "pays a bill, takes and pays off a loan, buys a licence, restarts",
                                   .play = PlayFinance});
const Register<Scenario> kBankruptcy({.name = "bankruptcy",
                                      .summary = "goes bankrupt and starts again",
                                      .play = PlayBankruptcy});

}  // namespace
}  // namespace aisle::playtest
