/*
 * Checks the wording of due dates and the end-of-day report. The Report fixture wires a screen to
 * one label per figure, a four-part fade-in page and the bankruptcy test. Each report test sets
 * the day's figures or the balance first and then finishes the day through the clock, which fills
 * the screen, so later changes to the figures would come too late.
 */
#include "core/text/rich_text.h"
#include "management/finance/bankruptcy.h"
#include "management/finance/bills_tab.h"
#include "management/finance/daily_statistics_screen.h"
#include "management/finance/loan_payments_tab.h"
#include "platform/ui.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Three distinct colours let a label's tag show which sign the screen gave to a figure.
constexpr Color kPlus = Color::Hex(0x00AA00), kMinus = Color::Hex(0xCC0000), kZero = Color::Hex(0x777777);

TEST(DueTexts, SayHowFarOffTheDueDayIs) {
  // The two wordings agree from two days up and on the day itself. They part at 1 and below 0: one
  // day late is "(-1 days left)" for a bill but "(Yesterday)" for a repayment.
  const struct {
    int daysLeft;
    const char* bill;
    const char* repayment;
  } cases[] = {
      {3, "(3 days left)", "(3 days left)"}, {1, "(Tomorrow)", "(1 day left)"},           {0, "(Today)", "(Today)"},
      {-1, "(-1 days left)", "(Yesterday)"}, {-3, "(-3 days left)", "(3 days past due)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaysLeftText(c.daysLeft), c.bill);
    EXPECT_EQ(RepaymentDueText(c.daysLeft), c.repayment);
  }
}

/// The report with a label for each figure, its three colours, and the bankruptcy test.
struct Report {
  explicit Report(TestApp& app) : core(app) {
    app.Build([&](SceneObject& root) {
      screen = root.Add<DailyStatisticsScreen>();
      SceneObject& page = root.AddChild("Page");
      screen->m_ScreenAnimation = page.Add<DailyStatisticsScreenAnimation>();
      // Each part takes 0.3 s to fade in and 0.1 s of pause, so part i starts near 0.4 * i
      // seconds. Part 2 is done by about 1.1 s, and part 3 runs from 1.2 s to 1.5 s.
      for (int i = 0; i < 4; ++i) {
        screen->m_ScreenAnimation->m_UIElements.emplace_back(page.AddChild(Concat("Part ", i)).Add<CanvasGroup>());
      }
      screen->m_ScreenAnimation->m_FadeInDurationPerElement = 0.3f;
      screen->m_ScreenAnimation->m_IntervalBetweenElements = 0.1f;
      // The page starts hidden, so finding it active later shows that the end of the day opened
      // it.
      page.SetActive(false);
      // The loop goes over the addresses of the screen's references, so each assignment binds a
      // label to the screen itself and not to a copy.
      for (Ref<Text>* label : {&screen->m_DayText, &screen->m_SatisfiedCustomerText, &screen->m_ProductsNotFoundText,
                               &screen->m_ProductsFoundExpensiveText, &screen->m_ShortChangeText,
                               &screen->m_TotalCustomerText, &screen->m_StorePointText, &screen->m_CheckoutIncomeText,
                               &screen->m_SupplyCostsText, &screen->m_UpgradeCostsText, &screen->m_RentText,
                               &screen->m_BillsText, &screen->m_TotalProfitText, &screen->m_BalanceText}) {
        *label = root.AddChild("Label").Add<Text>();
      }
      screen->m_PositiveTextColor = kPlus;
      screen->m_NegativeTextColor = kMinus;
      screen->m_NeutralTextColor = kZero;
      screen->m_BankruptcyManager = root.Add<BankruptcyManager>();
      screen->m_StartNextDayButton = root.AddChild("Next day");
      screen->m_StartNewGameButton = root.AddChild("New game");
      screen->m_BankruptedText = root.AddChild("Bankrupt");
    });
    app.Step();
  }

  CoreManagers core;
  Ref<DailyStatisticsScreen> screen;
};

TEST(DayReport, ShowsTheDayInItsColoursAndLeavesRentAndBillsOutOfTheProfit) {
  TestApp app;
  Report report(app);
  // This has to be a reference: the assignment below writes into the statistics manager, where the
  // screen reads its figures.
  DailyStatisticsData& day = report.core.statistics->DailyStatisticsData();
  day = {.SatisfiedCustomerCount = 12,
         .CouldntFindProduct = 3,
         .ShortChangeAmount = 0,
         .TotalCustomerCount = 15,
         .StorePoint = -2,
         .CheckoutIncome = 300,
         .SupplyCosts = -120,
         .UpgradeCosts = 0,
         .RentCosts = -50};
  // Exactly zero is the edge case: it takes the neutral colour and still allows a next day.
  report.core.money->SetMoney(0);
  report.core.clock->SetCurrentDay(3);
  report.core.clock->FinishTheDay();
  const DailyStatisticsScreen& screen = *report.screen;
  const std::string plus = ColorTag(kPlus), minus = ColorTag(kMinus), zero = ColorTag(kZero);
  EXPECT_EQ(screen.m_DayText->GetText(), "Day 3");
  EXPECT_EQ(screen.m_SatisfiedCustomerText->GetText(), plus + "12");
  EXPECT_EQ(screen.m_ProductsNotFoundText->GetText(), minus + "3");
  EXPECT_EQ(screen.m_ShortChangeText->GetText(), zero + "0");
  // The customer total carries no colour tag, unlike the counts around it.
  EXPECT_EQ(screen.m_TotalCustomerText->GetText(), "15");
  EXPECT_EQ(screen.m_StorePointText->GetText(), minus + "-2");
  EXPECT_EQ(screen.m_CheckoutIncomeText->GetText(), plus + "+$300.00");
  EXPECT_EQ(screen.m_RentText->GetText(), minus + "-$50.00");
  // 300 - 120 + 0 = 180. With the rent of 50 taken off as well it would be 130.
  EXPECT_EQ(screen.m_TotalProfitText->GetText(), plus + "+$180.00");
  EXPECT_EQ(screen.m_BalanceText->GetText(), zero + "$0.00");
  EXPECT_TRUE(screen.m_StartNextDayButton->ActiveSelf()) << "a balance of exactly 0 is no bankruptcy";
  EXPECT_FALSE(screen.m_StartNewGameButton->ActiveSelf() || screen.m_BankruptedText->ActiveSelf());

  // Its parts appear one after another in real time, while the game's time stands still.
  const auto& parts = screen.m_ScreenAnimation->m_UIElements;
  EXPECT_TRUE(screen.m_ScreenAnimation->Object().ActiveSelf());
  // 1.2 s falls between the end of part 2 and the end of part 3, and the further 0.3 s brings part
  // 3 to its end.
  app.Run(1.2f);
  EXPECT_EQ(parts[2]->Alpha(), 1);
  EXPECT_LT(parts[3]->Alpha(), 1);
  app.Run(0.3f);
  EXPECT_EQ(parts[3]->Alpha(), 1);
}

TEST(DayReport, OffersOnlyANewGameAfterABankruptcy) {
  TestApp app;
  Report report(app);
  // One cent below zero is enough for bankruptcy, the counterpart of the zero balance above.
  report.core.money->SetMoney(-0.01f);
  report.core.clock->FinishTheDay();
  const DailyStatisticsScreen& screen = *report.screen;
  EXPECT_TRUE(screen.Bankrupt());
  EXPECT_FALSE(screen.m_StartNextDayButton->ActiveSelf());
  EXPECT_TRUE(screen.m_StartNewGameButton->ActiveSelf() && screen.m_BankruptedText->ActiveSelf());
  // The call goes past the hidden button, so the screen itself has to refuse and leave the clock
  // between days.
  report.screen->StartNextDay();
  EXPECT_TRUE(report.core.clock->BetweenDays()) << "a bankrupt game has no next day";
}

}  // namespace
}  // namespace aisle
