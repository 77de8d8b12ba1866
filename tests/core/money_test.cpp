/*
 * Books amounts through MoneyTransition and checks the balance, the announcements and the day's
 * totals, and tests how money is written as text and read from it. Each balance case gets an app
 * of its own, so nothing carries over.
 */
#include "core/money/money_format.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

using enum MoneyManager::TransitionType;

TEST(Money, ACostIsRefusedOnlyBelowItsOwnSignedAmount) {
  // Balance and amount are compared with their signs: -50 may be spent at a balance of -50, but
  // not at -100, which is below it. Income is accepted however deep the debt.
  const struct {
    float balance, amount, after;
  } cases[] = {
      {30, -50, -20}, {-50, -50, -100}, {-100, -50, -100}, {-100, 5, -95}, {30, 0, 30},
  };
  for (const auto& c : cases) {
    TestApp app;
    const CoreManagers core(app);
    int announced = 0;
    core.money->onMoneyTransition.Add(&app, [&] { ++announced; });
    // The listener is already in place, so this also shows that SetMoney does not announce a
    // transition.
    core.money->SetMoney(c.balance);
    core.money->MoneyTransition(c.amount, BILLS);
    EXPECT_EQ(core.money->Money(), c.after) << c.amount << " on " << c.balance;
    EXPECT_EQ(announced, c.after != c.balance ? 1 : 0);
  }
}

TEST(Money, IsShownInCentsWithHalvesToEven) {
  // 0.125 is exact in binary, a true half, and goes to the even 0.12. 2.675f is stored slightly
  // below 2.675 and so gives 2.67.
  const std::pair<float, const char*> cases[] = {
      {1234.5f, "$1234.50"}, {-3.456f, "-$3.46"}, {0.125f, "$0.12"}, {-0.001f, "-$0.00"}, {2.675f, "$2.67"},
  };
  for (const auto& [money, text] : cases) EXPECT_EQ(Extensions::ToMoneyText(money), text);
}

TEST(Money, TypedAmountsAreReadTolerantly) {
  // A comma may be the decimal point, and a trailing minus or a pair of brackets makes the amount
  // negative. Malformed, non-finite or overflowing text gives 0.
  const std::pair<const char*, float> cases[] = {
      {"12,5", 12.5f}, {"$7.25", 7.25f}, {"<b>3.10", 3.1f}, {"$<b>2", 2}, {"<4", 4},  {" -$3.46 ", -3.46f},
      {"5-", -5},      {"($2)", -2},     {"+1e2", 100},     {".5", 0.5f}, {"5.", 5},  {"", 0},
      {"$", 0},        {"abc", 0},       {"1.2.3", 0},      {"4<", 0},    {"--1", 0}, {"(1", 0},
      {"nan", 0},      {"inf", 0},       {"1e99", 0},
  };
  for (const auto& [text, amount] : cases) EXPECT_EQ(Extensions::TryParseToFloat(text), amount) << text;
}

TEST(DayStatistics, CountTheirOwnKindsOfBookingUntilTheNextDay) {
  TestApp app;
  const CoreManagers core(app);
  core.money->MoneyTransition(300, CHECKOUT_INCOME);
  core.money->MoneyTransition(-40, UPGRADE_COSTS);
  core.money->MoneyTransition(-120, RENT);
  core.money->MoneyTransition(-30, BILLS);
  core.money->MoneyTransition(-7, SUPPLY_COSTS);
  core.level->AddPoint(5);
  core.level->RemovePoint(2);

  const auto& day = core.Progress().DailyStatisticsData;
  core.clock->FinishTheDay();
  // 300 - 40 = 260: rent, bills and supplies are left out.
  EXPECT_EQ(core.statistics->DailyProfit(), 260);
  EXPECT_EQ(std::tuple(day.RentCosts, day.BillCosts, day.StorePoint), std::tuple(-120.f, -30.f, 3));
  core.clock->StartNextDay();
  EXPECT_EQ(std::tuple(day.RentCosts, day.CheckoutIncome, day.StorePoint), std::tuple(0.f, 0.f, 0));
}

}  // namespace
}  // namespace aisle
