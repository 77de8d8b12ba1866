/*
 * Collects the day's figures straight in the saved progress, from money transitions and from the
 * counting calls of others. Awake fetches the record before Start subscribes the handlers that
 * write to it, and each new day clears it in place, so the pointer stays good.
 */
#include "core/day/daily_statistics_manager.h"

#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"

namespace aisle {

void DailyStatisticsManager::Awake() {
  m_DailyStatisticsData = &SaveManager::Instance()->Progression->DailyStatisticsData;
}

void DailyStatisticsManager::Start() {
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, [this] { m_DailyStatisticsData->Clear(); }).Until(clock.OnDisabled);
  MoneyManager::Instance()->onMoneyTransition.Add(this, &DailyStatisticsManager::OnMoneyTransition);
}

float DailyStatisticsManager::DailyProfit() const {
  const auto& day = *m_DailyStatisticsData;
  // Costs are kept as negative amounts, hence the sum: 200 income, -80 supplies and -50 upgrades
  // give 70.
  return day.CheckoutIncome + (day.SupplyCosts + day.UpgradeCosts);
}

void DailyStatisticsManager::OnMoneyTransition(float amount, MoneyManager::TransitionType type) {
  using enum MoneyManager::TransitionType;
  auto& day = *m_DailyStatisticsData;
  // An order enters its own costs, since it splits them between supplies and upgrades.
  if (type == CHECKOUT_INCOME) day.CheckoutIncome += amount;
  if (type == UPGRADE_COSTS) day.UpgradeCosts += amount;
  if (type == RENT) day.RentCosts += amount;
  if (type == BILLS) day.BillCosts += amount;
}

}  // namespace aisle
