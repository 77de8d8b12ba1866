#pragma once

#include "core/money/money_manager.h"
#include "core/save/element_records.h"

namespace aisle {

/// Keeps the figures of the day's report, in the saved progress.
class DailyStatisticsManager : public Singleton<DailyStatisticsManager> {
 public:
  aisle::DailyStatisticsData& DailyStatisticsData() const { return *m_DailyStatisticsData; }
  /// Rent and bills are not part of it.
  float DailyProfit() const;

  void AddSatisfiedCustomer() { ++m_DailyStatisticsData->SatisfiedCustomerCount; }
  void AddCustomer() { ++m_DailyStatisticsData->TotalCustomerCount; }
  void AddCouldntFindProduct() { ++m_DailyStatisticsData->CouldntFindProduct; }
  void AddExpensiveProducts() { ++m_DailyStatisticsData->ExpensiveProducts; }
  void AddIncorrectChangeAmount() { ++m_DailyStatisticsData->ShortChangeAmount; }

 private:
  void Awake() override;
  void Start() override;
  void OnMoneyTransition(float amount, MoneyManager::TransitionType type);

  aisle::DailyStatisticsData* m_DailyStatisticsData = nullptr;
};

}  // namespace aisle
