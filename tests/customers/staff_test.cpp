/*
 * Checks cashiers at work and the staff roster behind them: hiring, firing, wages, and what
 * happens to a sale when the cashier leaves. Hiring puts an ID on the saved list and, if a counter
 * is free, brings a figure to it; the two are separate, so a cashier can be hired without being on
 * the floor. The counter, its automated checkout and the roster are linked by hand. Sales are
 * timed, with one second for each unit scanned and three for the payment, and several tests
 * interrupt a sale between these points.
 */
#include "counter_fixture.h"
#include "customers/checkout/cashier/automated_checkout.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/staff/employee_manager.h"

namespace aisle {
namespace {

/// The counter of `CounterFixture`, able to take a cashier, with a roster of two cashiers and one restocker. Each of
/// the cashier's pauses lasts a second.
struct StaffFixture {
  explicit StaffFixture(TestApp& testApp) : app(testApp), shop(testApp) {
    const Template figure("Cashier", [](SceneObject& object) { object.Add<Cashier>(); });
    // Wages of 40 and 55 add up to 95, a sum that neither cashier gives alone.
    for (const auto& [id, wage] : {std::pair{1, 40.f}, std::pair{2, 55.f}}) {
      CashierSO cashier;
      cashier.ID = id;
      cashier.DailyWage = wage;
      cashier.HiringCost = 150;
      cashier.CashierPrefab = figure;
      shop.core.ids->m_Cashiers.push_back(Define(std::move(cashier)));
    }
    RestockerSO restocker;
    restocker.ID = 1;
    restocker.DailyWage = 45;
    shop.core.ids->m_Restockers.push_back(Define(std::move(restocker)));

    Checkout& counter = *shop.counter;
    shop.manager->AddCheckout(counter);
    automated = counter.Object().Add<AutomatedCheckout>();
    automated->m_CashierPos = &counter.Object().AddChild("Cashier's place", {0.4f, 0, 0.85f});
    automated->m_Checkout = &counter;
    counter.m_AutomatedCheckout = automated.Get();
    SceneObject& staff = app.Add("Staff");
    staff.Add<EmployeeGenerator>();
    roster = staff.Add<EmployeeManager>();
    shop.manager->m_Roster = roster.Get();
    app.Step();
  }

  Cashier* AtCounter() const { return automated->Cashier(); }

  TestApp& app;
  CounterFixture shop;
  Ref<AutomatedCheckout> automated;
  Ref<EmployeeManager> roster;
};

TEST(CashierRunCounter, ScansAtItsPaceAndBooksTheWholeTotalWithoutCountingTheCheckout) {
  TestApp app;
  StaffFixture staff(app);
  staff.shop.core.money->SetMoney(150);
  staff.roster->HireCashier(1, 150);
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 0) << "exactly the hiring cost is enough";
  ASSERT_TRUE(staff.AtCounter());
  EXPECT_EQ(staff.shop.counter->CurrentState(), Checkout::State::CASHIER);
  EXPECT_FALSE(staff.shop.counter->InstantInteract()) << "the player cannot take over a cashier's till";

  // Three units of product 1 at 2.50 make the total of 7.50 checked below.
  auto& customer = staff.shop.Join({{1, 3}}, 2.5f, 10);
  for (const size_t left : {2u, 1u, 0u}) {
    staff.app.Run(1.f);
    EXPECT_EQ(staff.shop.belt->Products().size(), left);
  }
  // The third scan ended at 3 seconds and the payment takes three more: 2.9 falls just before its
  // end, and 0.2 further passes it.
  staff.app.Run(2.9f);
  EXPECT_EQ(customer.finished, 0) << "still in the pauses of the payment";
  staff.app.Run(0.2f);
  EXPECT_EQ(customer.finished, 1);
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 7.5f) << "card or cash, the whole total";
  EXPECT_EQ(staff.shop.core.Progress().CompletedCheckoutCount, 0);
  EXPECT_EQ(staff.shop.counter->CurrentState(), Checkout::State::CASHIER);
}

TEST(CashierRunCounter, FiringInThePaymentPauseBooksNothingAndHandsTheSaleToThePlayer) {
  TestApp app;
  StaffFixture staff(app);
  staff.shop.core.money->SetMoney(150);
  staff.roster->HireCashier(1, 150);
  auto& customer = staff.shop.Join({{1, 3}}, 2.5f, 10);
  // Three scans take 3 seconds, so 4.5 lies in the middle of the three-second payment: the belt is
  // empty but nothing is booked yet.
  staff.app.Run(4.5f);
  ASSERT_TRUE(staff.shop.belt->Products().empty());
  staff.roster->FireCashier(1);
  staff.app.Run(5);
  EXPECT_EQ(customer.finished, 0);
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 0);
  // Firing undoes the scanning: all three units return and the state becomes SCANNING, so the sale
  // starts over with the player.
  EXPECT_EQ(staff.shop.belt->Products().size(), 3u) << "laid on the belt again";
  EXPECT_EQ(staff.shop.counter->CurrentState(), Checkout::State::SCANNING);
  EXPECT_FALSE(staff.roster->IsCashierHired(1));
  EXPECT_TRUE(staff.roster->ActiveCashiers().empty());
}

TEST(CashierRunCounter, StopsWhenTheDayEnds) {
  TestApp app;
  StaffFixture staff(app);
  staff.shop.core.money->SetMoney(150);
  staff.roster->HireCashier(1, 150);
  auto& customer = staff.shop.Join({{1, 2}}, 2.5f, 10);
  // Two scans and half a second of the payment have passed. The five seconds after the day's end
  // would be enough to finish it, so a zero shows that the cashier stopped.
  staff.app.Run(2.5f);
  staff.shop.core.clock->OnDayFinished();
  staff.app.Run(5);
  EXPECT_EQ(customer.finished, 0) << "no sale is completed for a customer who has gone";
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 0);
  EXPECT_EQ(staff.shop.counter->CurrentState(), Checkout::State::CASHIER);
}

TEST(StaffRoster, CashiersBeyondTheCountersStayHiredOffTheFloorAndStillEarnTheirWage) {
  TestApp app;
  StaffFixture staff(app);
  staff.shop.core.money->SetMoney(1000);
  staff.roster->HireCashier(1, 150);
  staff.roster->HireCashier(2, 150);
  // Both fees are paid, 1000 - 2 * 150, although the second cashier finds no place at a counter.
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 700);
  EXPECT_EQ(staff.roster->CashiersData(), (std::vector<int>{1, 2}));
  EXPECT_EQ(staff.roster->ActiveCashiers().size(), 1u) << "one counter, one figure";
  EXPECT_EQ(staff.AtCounter()->CashierID(), 1);

  staff.roster->DespawnCashier(1);  // as when the counter is boxed up
  EXPECT_FALSE(staff.AtCounter());
  EXPECT_TRUE(staff.roster->IsCashierHired(1));
  // The counter asks for a cashier itself. Both are hired and off the floor, and the order of
  // hiring decides for ID 1.
  staff.shop.counter->RequestCashier();
  ASSERT_TRUE(staff.AtCounter());
  EXPECT_EQ(staff.AtCounter()->CashierID(), 1) << "the first hired who is not at work";

  const std::vector<PlayerPaymentData> wages = staff.roster->OverduePayments();
  ASSERT_EQ(wages.size(), 1u);
  // One payment covers both cashiers, 40 + 55, whether or not they stand at a counter.
  EXPECT_FLOAT_EQ(wages[0].Amount, 95);
  EXPECT_EQ(wages[0].PaymentType, PlayerPaymentType::STAFF);
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 700) << "reading the wages moves no money";
}

TEST(StaffRoster, BoxingUpACounterSendsItsCashierOffTheFloorStillHired) {
  TestApp app;
  StaffFixture staff(app);
  staff.shop.core.money->SetMoney(150);
  staff.roster->HireCashier(1, 150);
  auto& customer = staff.shop.Join({{1, 2}}, 2.5f, 10);
  // One of two units is scanned by now. The sale needs 5 seconds in all, so the later 6 seconds
  // would finish it if the counter were still at work.
  staff.app.Run(1.5f);
  staff.shop.counter->BoxUp();
  EXPECT_FALSE(staff.shop.counter->HasCashier());
  EXPECT_TRUE(staff.roster->ActiveCashiers().empty());
  EXPECT_TRUE(staff.roster->IsCashierHired(1));
  EXPECT_EQ(staff.roster->OverduePayments().size(), 1u) << "its wage still counts";
  staff.app.Run(6);
  EXPECT_EQ(customer.finished, 0) << "no sale goes on at a boxed counter";
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 0);

  staff.shop.counter->PlaceCheckout();  // set up again somewhere
  EXPECT_TRUE(staff.shop.counter->HasCashier()) << "the placed counter takes the cashier back";
}

TEST(StaffRoster, HiringWithoutTheMoneyDoesNothingAndRestockersAreALineOfTheirOwn) {
  TestApp app;
  StaffFixture staff(app);
  // One cent short of the fee: the hire is refused as a whole, with no money taken and no wage
  // due.
  staff.shop.core.money->SetMoney(149.99f);
  staff.roster->HireCashier(1, 150);
  EXPECT_FALSE(staff.roster->IsCashierHired(1));
  EXPECT_FLOAT_EQ(staff.shop.core.money->Money(), 149.99f);
  EXPECT_TRUE(staff.roster->OverduePayments().empty());
  EXPECT_TRUE(staff.roster->RestockerOverduePayments().empty());

  // The restocker goes straight onto the saved list without being hired through the roster, and
  // the wage still appears, so wages are read from the save.
  staff.shop.core.save->Employees->RestockersData = {1};
  EXPECT_TRUE(staff.roster->OverduePayments().empty()) << "the cashiers' line counts no restocker";
  ASSERT_EQ(staff.roster->RestockerOverduePayments().size(), 1u);
  EXPECT_FLOAT_EQ(staff.roster->RestockerOverduePayments()[0].Amount, 45);
}

TEST(StaffRoster, ASaveWithMoreCashiersThanCountersHoldsTheRestBack) {
  TestApp reloaded;
  CounterFixture shop(reloaded);
  // The list is filled before the roster exists, as after loading. It names 2 before 1 while the
  // definitions below come as 1, 2, so the cashier at the counter shows which order counts.
  shop.core.save->Employees->CashiersData = {2, 1};
  const Template figure("Cashier", [](SceneObject& object) { object.Add<Cashier>(); });
  for (const int id : {1, 2}) {
    CashierSO cashier;
    cashier.ID = id;
    cashier.CashierPrefab = figure;
    shop.core.ids->m_Cashiers.push_back(Define(std::move(cashier)));
  }
  shop.manager->AddCheckout(*shop.counter);
  auto& automated = shop.counter->Object().Add<AutomatedCheckout>();
  automated.m_Checkout = shop.counter.Get();
  shop.counter->m_AutomatedCheckout = &automated;
  SceneObject& object = reloaded.Add("Staff");
  object.Add<EmployeeGenerator>();
  auto& roster = object.Add<EmployeeManager>();
  shop.manager->m_Roster = &roster;
  reloaded.Step(2);
  ASSERT_EQ(roster.ActiveCashiers().size(), 1u) << "the second finds no counter and stays off the floor";
  EXPECT_EQ(automated.CurrentCashierID(), 2) << "in hiring order";
  // Addresses are compared, not contents: a copy with equal IDs would fail.
  EXPECT_EQ(&roster.CashiersData(), &shop.core.save->Employees->CashiersData) << "the very saved list, kept live";
}

}  // namespace
}  // namespace aisle
