/*
 * Follows the store's money through days: rent and electricity bills, automatic payment of overdue
 * records, loans, and bankruptcy. Most tests build a Finance on a fresh app, move the clock and
 * set the balance directly, then compare balances and record lists with sums worked out by hand.
 * Ending a day writes its records, and starting the next one adds late fees and takes what is
 * overdue. The bill, rent and repayment lists live in the save, so a test can place a record there
 * and the managers act on it.
 */
#include "management/finance/auto_payment.h"
#include "management/finance/bank_manager.h"
#include "management/finance/bankruptcy.h"
#include "management/finance/expenses_manager.h"
#include "management/finance/loans_tab.h"
#include "management/sections/section_manager.h"
#include "platform/save_store.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// A loan of 1000 at 1% a day, and two sections that add 15 and 25 to the rent.
struct Offers {
  const BankCreditSO* loan = Define(BankCreditSO{.ID = 1, .Amount = 1000, .DailyInterestPercent = 0.01f});
  const SectionSO* section1 = Define(SectionSO{{.ID = 1, .DailyRentAddition = 15}});
  const SectionSO* section2 = Define(SectionSO{{.ID = 2, .DailyRentAddition = 25}});

  // Hands out the definitions held by this object; the bank and the tests use the same loan
  // pointer.
  Catalogue Definitions() const { return {.m_BankCredits = {loan}, .m_Sections = {section1, section2}}; }
};

/// The core, and the finance managers of the store: a rent of 50, bills due in 2 days, repayments due in 2 days and
/// taken automatically 2 days after that, with a fee of 5% a day.
struct Finance {
  explicit Finance(TestApp& app, int sectionsBought = 0) : core(app, offers.Definitions()) {
    // Set before the managers are built, so the rent they work out at the start already includes
    // the sections bought.
    core.Progress().StoreUpgradeLevel = sectionsBought;
    app.Build([&](SceneObject& object) {
      expenses = object.Add<ExpensesManager>();
      expenses->m_ExpensesSettings = {.IndoorLightExpensePerSecond = 0.01f,
                                      .FreezerExpensePerSecond = 0.1f,
                                      .DefaultDailyRent = 50,
                                      .BillPaymentDueDate = 2};
      bank = object.Add<BankManager>();
      bank->m_Loans = {offers.loan};
      autoPayment = object.Add<AutoPaymentManager>();
      bankruptcy = object.Add<BankruptcyManager>();
    });
    // The settings above are in place before this step starts the managers.
    app.Step();
  }

  /// Ends the day and starts the next one, as the report's button does.
  void NextDay() const {
    core.clock->FinishTheDay();
    core.clock->StartNextDay();
  }
  int Today() const { return core.clock->CurrentDay(); }
  float Money() const { return core.money->Money(); }

  // Declared before core, whose initialiser asks it for the definitions.
  Offers offers;
  CoreManagers core;
  Ref<ExpensesManager> expenses;
  Ref<BankManager> bank;
  Ref<AutoPaymentManager> autoPayment;
  Ref<BankruptcyManager> bankruptcy;
};

std::vector<int> Dates(const RecordList<PlayerPaymentData>& records) {
  std::vector<int> dates;
  for (const auto& record : records) dates.push_back(record->Date);
  return dates;
}

TEST(Expenses, BillElectricityAndRentFromTheSecondDayOn) {
  TestApp app;
  Finance finance(app);
  finance.expenses->CheckIfDayStarted(true);
  finance.expenses->SetBillAmount(1.234f);
  finance.NextDay();
  EXPECT_TRUE(finance.expenses->Bills().empty() && finance.expenses->Rents().empty()) << "day 1 makes no records";
  EXPECT_FLOAT_EQ(finance.expenses->BillAmount(), 1.234f) << "its electricity waits for day 2's bill";

  // Adds to what day 1 left over: 1.234 + 1 = 2.234, which is billed as 2.23 at the end of day 2.
  // Billing then sets the meter back to 0.
  finance.expenses->SetBillAmount(finance.expenses->BillAmount() + 1);
  finance.NextDay();
  ASSERT_EQ(finance.expenses->Bills().size(), 1u);
  EXPECT_EQ(finance.expenses->Bills()[0]->Date, 2);
  EXPECT_FLOAT_EQ(finance.expenses->Bills()[0]->Amount, 2.23f);
  EXPECT_EQ(finance.expenses->BillAmount(), 0);
  ASSERT_EQ(finance.expenses->Rents().size(), 1u);
  EXPECT_EQ(finance.expenses->Rents()[0]->Amount, 50);

  // 0.004 rounds to 0.00, so there is no bill for day 3, while its rent is recorded as usual.
  finance.expenses->SetBillAmount(0.004f);
  finance.NextDay();
  EXPECT_EQ(finance.expenses->Bills().size(), 1u) << "electricity that rounds to nothing makes no bill";
  EXPECT_EQ(Dates(finance.expenses->Rents()), (std::vector<int>{2, 3}));
  // Compares addresses, not contents: a copy with equal records would not do, since changes to it
  // would not reach the save.
  EXPECT_EQ(&finance.expenses->Rents(), &finance.core.save->Expenses->Rents) << "the saved list is the live one";
}

TEST(Expenses, AccrueFromTheOpeningUntilNinePmWhateverTheDoorDoes) {
  TestApp app;
  Finance finance(app);
  // The freezer rate is 0.1 a second, so two seconds open add 0.2 and two more with the door
  // closed bring it to 0.4.
  app.Add("Freezer").Add<ElectricalDevice>().m_ExpenseType = ExpenseType::FREEZER;
  app.Run(1);
  EXPECT_EQ(finance.expenses->BillAmount(), 0) << "nothing before the store opens";
  finance.core.status->SetIsOpen(true);
  app.Run(2);
  EXPECT_NEAR(finance.expenses->BillAmount(), 0.2f, 0.01f);
  finance.core.status->SetIsOpen(false);
  app.Run(2);
  EXPECT_NEAR(finance.expenses->BillAmount(), 0.4f, 0.01f) << "closing the door does not stop the meter";
  // Runs past 12 PM on purpose. Compared as plain numbers 12 is greater than 9, yet noon comes
  // before 9 PM, so the meter must still be running.
  ASSERT_TRUE(app.RunUntil([&] { return finance.core.clock->HasReached(1, false); }, 20));
  EXPECT_TRUE(finance.expenses->IncreasingBills()) << "noon is no later than the morning";
  app.Run(12);
  EXPECT_FALSE(finance.expenses->IncreasingBills()) << "9 PM does";
  // Read after the meter has stopped, so one more second must leave exactly the same value.
  const float atNine = finance.expenses->BillAmount();
  app.Run(1);
  EXPECT_EQ(finance.expenses->BillAmount(), atNine);
}

TEST(Expenses, RentGrowsWithEachSectionAlsoAfterLoading) {
  {
    // The inner block ends the first app before the second one is created.
    TestApp app;
    auto& sections = app.Add("Sections").Add<SectionManager>();
    Finance finance(app);
    EXPECT_EQ(finance.expenses->RentAmount(), 50);
    // Raises the purchase event directly with section 1, whose 15 comes on top of the base rent of
    // 50.
    sections.onSectionPurchased(1);
    EXPECT_EQ(finance.expenses->RentAmount(), 65) << "at once, when the section is bought";
  }
  TestApp app;
  // With two sections already bought the event is not raised, so the rent of 90 has to be added up
  // from the saved level at the start.
  Finance loaded(app, /*sectionsBought=*/2);
  EXPECT_EQ(loaded.expenses->RentAmount(), 50 + 15 + 25);
}

TEST(AutoPayment, TakesRentTheDayAfterItIsDueEvenIntoTheRed) {
  TestApp app;
  Finance finance(app);
  // Setting the day moves the date without ending a day, so this test calls CheckOverdues itself
  // after each jump.
  finance.core.clock->SetCurrentDay(3);
  finance.NextDay();  // A rent of day 3, due on day 5.
  // Set before the listener is added, so the list holds just what the automatic payment books. 20
  // - 50 gives the -30 below.
  finance.core.money->SetMoney(20);
  std::vector<float> booked;
  finance.core.money->onMoneyTransition.Add(
      &app, [&](float amount, MoneyManager::TransitionType) { booked.push_back(amount); });
  finance.core.clock->SetCurrentDay(5);
  finance.autoPayment->CheckOverdues();
  EXPECT_TRUE(finance.autoPayment->LastPaid().empty()) << "not on its due day";
  finance.core.clock->SetCurrentDay(6);
  finance.autoPayment->CheckOverdues();
  ASSERT_EQ(finance.autoPayment->LastPaid().size(), 1u);
  EXPECT_EQ(finance.autoPayment->LastPaid()[0]->PaymentType, PlayerPaymentType::RENT);
  EXPECT_EQ(finance.Money(), -30);
  EXPECT_EQ(booked, std::vector<float>{-50});
  EXPECT_TRUE(finance.expenses->Rents().empty());
  EXPECT_EQ(finance.core.statistics->DailyStatisticsData().RentCosts, -50);
}

TEST(AutoPayment, LeavesARefusedPaymentOpenAndUnlisted) {
  TestApp app;
  Finance finance(app);
  auto& rents = finance.core.save->Expenses->Rents;
  // Placed straight into the saved list, which is the one the expenses manager works on. Dated 1,
  // it was due on day 3 and is long overdue on day 9.
  rents.push_back(std::make_shared<PlayerPaymentData>(PlayerPaymentData{.Date = 1, .Amount = 50}));
  finance.core.money->SetMoney(-60);  // Below minus the rent: the money manager refuses it.
  finance.core.clock->SetCurrentDay(9);
  finance.autoPayment->CheckOverdues();
  EXPECT_TRUE(finance.autoPayment->LastPaid().empty());
  EXPECT_EQ(rents.size(), 1u);
  EXPECT_EQ(finance.Money(), -60);
}

TEST(AutoPayment, ChargesTheWagesThatItIsGivenAndListsOnlyThoseThatMoved) {
  TestApp app;
  Finance finance(app);
  finance.core.money->SetMoney(100);
  // Supplies the wages from outside the finance managers. New records are made at each call, so a
  // later check charges them again.
  finance.autoPayment->m_WagesDue = [] {
    const auto wage = [](float amount) {
      return std::make_shared<PlayerPaymentData>(PlayerPaymentData{.Amount = amount, .PaymentType = PlayerPaymentType::STAFF});
    };
    return std::vector<AutoPaidLine>{{wage(40), "Cashiers' wages"}, {wage(0), "Nothing"}, {wage(25), "Restockers' wages"}};
  };
  // Ending day 1 makes no rent, so the wages are all that moves money: 100 - 40 - 25 = 35.
  finance.NextDay();
  EXPECT_EQ(finance.Money(), 35);
  EXPECT_EQ(finance.autoPayment->LastPaidKinds(), (std::vector<std::string>{"Cashiers' wages", "Restockers' wages"}))
      << "a wage of nothing moved no money";
  // -100 lies below both -40 and -25, the limits down to which these wages could still be taken.
  finance.core.money->SetMoney(-100);
  finance.autoPayment->CheckOverdues();
  EXPECT_EQ(finance.Money(), -100);
  EXPECT_TRUE(finance.autoPayment->LastPaid().empty()) << "both were refused";
}

TEST(Bank, ALoanPaysOutAndBillsEachDayEndUntilItsTermIsUsedUp) {
  TestApp app;
  Finance finance(app);
  LoanData& loan = *finance.bank->LoanDatas().front();
  // Starts from zero, so the balance after taking the loan is the amount paid out.
  finance.core.money->SetMoney(0);
  ASSERT_TRUE(finance.bank->TakeLoan(loan, 10));
  EXPECT_EQ(finance.Money(), 1000);
  EXPECT_FALSE(finance.bank->TakeLoan(loan, 5)) << "taken already";
  // Ten days at 1% of 1000 add 100 to the sum borrowed. Spread over ten repayments, the 1100 make
  // 110 a day.
  EXPECT_FLOAT_EQ(finance.offers.loan->ReturnPayment(10), 1100);
  EXPECT_FLOAT_EQ(finance.bank->TotalDebt(), 1100);
  int completed = 0;
  finance.bank->onCompletedLoan.Add(&app, [&](int) { ++completed; });
  std::vector<float> billed;
  finance.bank->OnLoanBillDataChanged.Add(&app, [&](const std::shared_ptr<PlayerPaymentData>& record, bool added) {
    if (added) billed.push_back(record->Amount);
  });
  // The repayment of a day exists as soon as that day is finished, but the loan counts as
  // completed only when the day after its last repayment starts.
  for (int day = 1; day <= 10; ++day) {
    finance.core.clock->FinishTheDay();
    EXPECT_EQ(finance.bank->Repayments().back()->Date, day);
    finance.core.clock->StartNextDay();
    EXPECT_EQ(completed, day == 10 ? 1 : 0) << day;
  }
  EXPECT_EQ(billed, std::vector<float>(10, 110));
  EXPECT_FALSE(loan.Taken);
  EXPECT_EQ(loan.LoanID, 1) << "a completed loan keeps its offer";
  // On day 11, those of the last three days are not yet due for the automatic payment.
  EXPECT_EQ(Dates(finance.bank->Repayments()), (std::vector<int>{8, 9, 10}));
  // A repayment is due two days after its date and taken two days after that. On day 11 this has
  // reached the one dated 7, so 8, 9 and 10 are still open.
  EXPECT_EQ(finance.bank->PaymentsRemaining(), 3) << "a completed loan's open repayments stay";
}

TEST(Bank, PayingOffEarlyCostsTheRestAndTwoDaysOfInterest) {
  TestApp app;
  Finance finance(app);
  LoanData& loan = *finance.bank->LoanDatas().front();
  finance.bank->TakeLoan(loan, 10);
  // Six of the ten repayments are billed, which leaves four.
  for (int day = 0; day < 6; ++day) finance.NextDay();
  ASSERT_EQ(loan.RemainingPayments, 4);
  // Four shares of 100 plus two days of interest at 10 each make 420. A balance of 419 is
  // therefore refused, and 500 leaves 80.
  EXPECT_FLOAT_EQ(finance.offers.loan->EarlyPayOffAmount(10, 4), 420);
  finance.core.money->SetMoney(419);
  EXPECT_FALSE(finance.bank->PayOffEarly(loan));
  finance.core.money->SetMoney(500);
  EXPECT_TRUE(finance.bank->PayOffEarly(loan));
  EXPECT_FLOAT_EQ(finance.Money(), 80);
  EXPECT_EQ(finance.bank->TakenLoanCount(), 0);
}

TEST(Bank, LateFeesGrowEachMorningAndTheAutomaticPaymentChargesThem) {
  TestApp app;
  Finance finance(app);
  finance.bank->m_LatePaymentFeePenaltyPercentage = 0.05f;
  auto& repayments = finance.core.save->Expenses->LoanRepayments;
  // The test keeps its own pointer, so it can still read the fee after the record has been paid
  // and removed from the list.
  const auto record = std::make_shared<PlayerPaymentData>(
      PlayerPaymentData{.Date = 5, .Amount = 110, .PaymentType = PlayerPaymentType::LOAN});
  repayments.push_back(record);
  // The record is dated 5 and due on day 7, so it has no fee that day. Day 8 adds 5% of 110, which
  // is 5.5, and day 9 brings the fee to 11. That morning the payment is taken as well, 121 in
  // total.
  const struct {
    int today;
    float fee;
    bool paid;
  } cases[] = {
      {7, 0, false},
      {8, 5.5f, false},
      {9, 11, true},
  };
  float repaid = 0;
  finance.core.money->onMoneyTransition.Add(&app, [&](float amount, MoneyManager::TransitionType type) {
    // Filters by type because rents move money too: the one dated 6 is taken on day 9 along with
    // the loan payment.
    if (type == MoneyManager::TransitionType::LOAN_PAYMENT) repaid += amount;
  });
  for (const auto& c : cases) {
    finance.core.money->SetMoney(1000);
    // Goes to the day before and lets NextDay start the day under test, because the fees are added
    // when a day begins.
    finance.core.clock->SetCurrentDay(c.today - 1);
    finance.NextDay();
    ASSERT_EQ(finance.Today(), c.today);
    EXPECT_FLOAT_EQ(record->LatePaymentFee, c.fee) << "on day " << c.today;
    EXPECT_EQ(repayments.empty(), c.paid) << "on day " << c.today;
  }
  EXPECT_FLOAT_EQ(repaid, -121) << "the fee of two days past due was charged with it";
}

TEST(Bank, ASavedGameKeepsItsOwnLoanRecords) {
  TestApp app;
  const Offers offers;
  CoreManagers core(app, offers.Definitions());
  // In place before the bank starts, which is why this test does not use Finance: that would have
  // started the bank already. ID 7 belongs to no offer, so the check can tell the saved record
  // from one made out of m_Loans.
  core.Progress().LoanDatas.push_back(std::make_shared<LoanData>(LoanData{.LoanID = 7}));
  BankManager* bank = nullptr;
  app.Build([&](SceneObject& object) {
    bank = &object.Add<BankManager>();
    bank->m_Loans = {offers.loan};
  });
  app.Step();
  ASSERT_EQ(bank->LoanDatas().size(), 1u);
  EXPECT_EQ(bank->LoanDatas()[0]->LoanID, 7);
}

TEST(Bank, ShowsTheDailyInterestAsAPercentage) {
  // The sign comes first, and decimals appear only where they are needed.
  EXPECT_EQ(InterestText(0.01f), "%1");
  EXPECT_EQ(InterestText(0.015f), "%1.5");
  EXPECT_EQ(InterestText(0.02f), "%2");
}

TEST(Bankruptcy, ComesBelowZeroAndErasesTheGameForGood) {
  TestApp app;
  Finance finance(app);
  finance.core.money->SetMoney(0);
  // A balance of exactly zero is not yet bankrupt; one cent below it is.
  EXPECT_FALSE(finance.bankruptcy->CheckForBankruptcy());
  finance.core.clock->SetCurrentDay(4);
  finance.core.money->SetMoney(-0.01f);
  // Writes the save, so that there is something to erase.
  finance.core.save->Save();
  ASSERT_TRUE(SaveStore::Get().Exists("Progression"));

  // Runs the check in the middle of ending the day. The save must still be gone once FinishTheDay
  // has returned, whatever else the end of the day does.
  finance.core.clock->OnDayFinished.Add(&app, [&] { EXPECT_TRUE(finance.bankruptcy->CheckForBankruptcy()); });
  finance.core.clock->FinishTheDay();
  EXPECT_FALSE(SaveStore::Get().Exists("Progression"));
  // A save made after the bankruptcy must write nothing, or the lost game could be loaded again.
  finance.core.save->Save();  // While the report is open.
  EXPECT_FALSE(SaveStore::Get().Exists("Progression"));
  LeaveBankruptGame("EmptyScene");
  app.TakeErrors();  // The test run has no scenes to load.
  EXPECT_FALSE(SaveStore::Get().Exists("Progression"));
  // Compared with a newly made container, so the test follows the starting balance if that
  // changes.
  EXPECT_EQ(finance.core.save->Progression->Money, ProgressionContainer{}.Money);
  EXPECT_EQ(finance.core.save->Progression->CurrentDay, 1) << "the new game begins on day 1";
}

}  // namespace
}  // namespace aisle
