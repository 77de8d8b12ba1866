#pragma once

#include "platform/scene.h"

namespace aisle {

class BankruptcyManager;
class CanvasGroup;
class Selectable;
class Text;

/// Shows and hides the day's report, a part after another, in real time: game time stands still meanwhile.
class DailyStatisticsScreenAnimation : public Component {
 public:
  // Set by the scene.
  Ref<Selectable> first_Selected;
  std::vector<Ref<CanvasGroup>> m_UIElements;  ///< In the order in which they appear.
  float m_FadeInDurationPerElement = 0.3f;
  float m_IntervalBetweenElements = 0.1f;
  float m_FadeOutDurationOfTheScreen = 0.3f;

  void Open();
  void Close();
};

/// The report at the end of a day: customers, complaints, store points, income and costs, the profit and the balance.
/// It checks for bankruptcy, and then offers the next day, or a new game.
class DailyStatisticsScreen : public Component {
 public:
  // Set by the scene.
  Ref<DailyStatisticsScreenAnimation> m_ScreenAnimation;
  Ref<Text> m_DayText;
  Ref<Text> m_SatisfiedCustomerText, m_ProductsNotFoundText, m_ProductsFoundExpensiveText, m_ShortChangeText,
      m_TotalCustomerText, m_StorePointText;
  Ref<Text> m_CheckoutIncomeText, m_SupplyCostsText, m_UpgradeCostsText, m_RentText, m_BillsText, m_TotalProfitText;
  Ref<Text> m_BalanceText;
  Color m_PositiveTextColor, m_NeutralTextColor, m_NegativeTextColor;
  Ref<BankruptcyManager> m_BankruptcyManager;
  Ref<SceneObject> m_StartNextDayButton, m_StartNewGameButton, m_BankruptedText;

  bool Bankrupt() const { return m_Bankrupt; }

  void OnDayFinished();
  void StartNextDay();
  void StartNewGame();
  void SetEnableStatisticsScreen(bool enable);
  void UpdateDailyStatistics();
  void CheckBankruptcy();

  std::string StatisticPreColorCode(int value) const;
  std::string StatisticPreCode(int value) const;
  std::string StatisticPreCode(float value) const;

 private:
  void Awake() override;
  void Start() override;

  std::string m_PositiveColorCode, m_NegativeColorCode, m_NeutralColorCode;
  bool m_Bankrupt = false;
};

}  // namespace aisle
