/*
 * Shows the end-of-day report and leads into the next day or a new game. The day clock's
 * OnDayFinished drives it: the texts are filled, the bankruptcy check picks the buttons, and then
 * the animation opens the screen. StartNextDay closes the screen before it moves the clock on, and
 * refuses while m_Bankrupt is set. The colour tags made in Awake are put in front of the figures,
 * so they must exist before the first report.
 */
#include "management/finance/daily_statistics_screen.h"

#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/flow/game_keys.h"
#include "core/money/money_format.h"
#include "core/text/rich_text.h"
#include "management/finance/bankruptcy.h"
#include "platform/strings.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {

void DailyStatisticsScreenAnimation::Open() {
  Object().SetActive(true);
  UiSelection::Select(first_Selected ? &first_Selected->Object() : nullptr);
  const Tween sequence = Tween::Sequence(*this);
  for (const auto& element : m_UIElements) {
    if (!element) continue;
    // A fade still running from an earlier Close would work against the new one, so it is stopped
    // before the alpha is reset.
    Tween::KillAll(*element);
    element->SetAlpha(0);
    // With the default 0.3 s fade and 0.1 s interval, an element starts 0.4 s after the one before
    // it.
    sequence.Append(Tween::Fade(*element, 1, m_FadeInDurationPerElement)).Wait(m_IntervalBetweenElements);
  }
  sequence.On(Clock::Real);
}

void DailyStatisticsScreenAnimation::Close() {
  UiSelection::Select(nullptr);
  // Stops an opening sequence that is still running. It must come before the delayed call below,
  // which belongs to this component too and would be cancelled with the rest.
  Tween::KillAll(*this);
  for (const auto& element : m_UIElements) {
    if (element) Tween::Fade(*element, 0, m_FadeOutDurationOfTheScreen).On(Clock::Real);
  }
  Tween::After(*this, m_FadeOutDurationOfTheScreen, [this] { Object().SetActive(false); }).On(Clock::Real);
}

void DailyStatisticsScreen::Awake() {
  m_PositiveColorCode = ColorTag(m_PositiveTextColor);
  m_NegativeColorCode = ColorTag(m_NegativeTextColor);
  m_NeutralColorCode = ColorTag(m_NeutralTextColor);
}

void DailyStatisticsScreen::Start() {
  auto& clock = *DayCycleManager::Instance();
  clock.OnDayFinished.Add(this, &DailyStatisticsScreen::OnDayFinished).Until(clock.OnDisabled);
}

// Gives the colour alone, with no plus sign, for plain counts.
std::string DailyStatisticsScreen::StatisticPreColorCode(int value) const {
  if (value >= 1) return m_PositiveColorCode;
  if (value < 0) return m_NegativeColorCode;
  return m_NeutralColorCode;
}

std::string DailyStatisticsScreen::StatisticPreCode(int value) const {
  if (value > 0) return m_PositiveColorCode + "+";
  if (value < 0) return m_NegativeColorCode;
  return m_NeutralColorCode;
}

std::string DailyStatisticsScreen::StatisticPreCode(float value) const {
  if (value > 0) return m_PositiveColorCode + "+";
  if (value < 0) return m_NegativeColorCode;
  return m_NeutralColorCode;
}

void DailyStatisticsScreen::OnDayFinished() {
  UpdateDailyStatistics();
  CheckBankruptcy();
  SetEnableStatisticsScreen(true);
}

void DailyStatisticsScreen::UpdateDailyStatistics() {
  const DailyStatisticsManager* statistics = DailyStatisticsManager::Find();
  if (!statistics) return;
  const DailyStatisticsData& day = statistics->DailyStatisticsData();
  // Costs share this formatter with income and are added into the profit, so the sign carries the
  // meaning: income 120, supplies -70 and upgrades -20 make a profit of 30, shown with a plus.
  const auto money = [this](float amount) { return StatisticPreCode(amount) + Extensions::ToMoneyText(amount); };
  const auto count = [this](int amount) { return StatisticPreColorCode(amount) + std::to_string(amount); };
  // The count is negated only to choose the colour: 3 complaints are coloured as -3, thus
  // negative, but print as 3. Zero stays neutral.
  const auto complaints = [this](int amount) { return StatisticPreColorCode(-amount) + std::to_string(amount); };

  m_DayText->SetText(Concat("Day ", DayCycleManager::Instance()->CurrentDay()));
  m_SatisfiedCustomerText->SetText(count(day.SatisfiedCustomerCount));
  m_ProductsNotFoundText->SetText(complaints(day.CouldntFindProduct));
  m_ProductsFoundExpensiveText->SetText(complaints(day.ExpensiveProducts));
  m_ShortChangeText->SetText(complaints(day.ShortChangeAmount));
  m_TotalCustomerText->SetText(std::to_string(day.TotalCustomerCount));
  m_StorePointText->SetText(StatisticPreCode(day.StorePoint) + std::to_string(day.StorePoint));
  m_CheckoutIncomeText->SetText(money(day.CheckoutIncome));
  m_SupplyCostsText->SetText(money(day.SupplyCosts));
  m_UpgradeCostsText->SetText(money(day.UpgradeCosts));
  m_RentText->SetText(money(day.RentCosts));
  m_BillsText->SetText(money(day.BillCosts));
  // Rent and bills are shown, but are not part of the day's profit.
  m_TotalProfitText->SetText(money(day.CheckoutIncome + (day.SupplyCosts + day.UpgradeCosts)));
  m_BalanceText->SetText(money(MoneyManager::Instance()->Money()));
}

void DailyStatisticsScreen::CheckBankruptcy() {
  // With no bankruptcy manager set, the game counts as not bankrupt and the next day is offered.
  m_Bankrupt = m_BankruptcyManager && m_BankruptcyManager->CheckForBankruptcy();
  if (m_StartNextDayButton) m_StartNextDayButton->SetActive(!m_Bankrupt);
  if (m_StartNewGameButton) m_StartNewGameButton->SetActive(m_Bankrupt);
  if (m_BankruptedText) m_BankruptedText->SetActive(m_Bankrupt);
}

void DailyStatisticsScreen::SetEnableStatisticsScreen(bool enable) {
  if (!m_ScreenAnimation) return;
  if (enable) {
    m_ScreenAnimation->Open();
  } else {
    m_ScreenAnimation->Close();
  }
}

void DailyStatisticsScreen::StartNextDay() {
  if (m_Bankrupt) return;
  SetEnableStatisticsScreen(false);
  DayCycleManager::Instance()->StartNextDay();
}

void DailyStatisticsScreen::StartNewGame() { LeaveBankruptGame(GameKeys::Scene_GamePlay); }

}  // namespace aisle
