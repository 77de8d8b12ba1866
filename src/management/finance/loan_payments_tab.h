#pragma once

#include "core/money/money_manager.h"
#include "core/save/element_records.h"
#include "platform/scene.h"

namespace aisle {

class Button;
class Text;

/// One open loan repayment: its day, its due day, the days left or past due, the late fee and a pay button. The row
/// works the fee out and keeps it in the record, where the bank's totals and the automatic payment read it.
class LoanRepaymentItem : public Component {
 public:
  static constexpr int m_DaysForCloseDueDate = 0;

  // Set by the scene.
  Ref<Text> m_BillDateText;
  Ref<Text> m_DueDateText;
  Ref<Text> m_DaysLeftToDueDateText;
  Ref<Text> m_LatePaymentFeeText;
  Ref<Text> m_BillAmountText;
  Ref<Button> m_PayButton;
  Color m_DefaultDueDateColor;
  Color m_CloseDueDateColor;
  Color m_OverDueDateColor;

  const std::shared_ptr<PlayerPaymentData>& Data() const { return m_Data; }
  bool m_IsDueDateClose() const { return m_TimeToPaymentDueDate <= m_DaysForCloseDueDate; }
  int m_DaysPastDue() const;

  void Setup(std::shared_ptr<PlayerPaymentData> data);
  void CheckDueDate();
  void UpdateLatePaymentFee();
  void UpdatePayButton();
  void Pay();

 private:
  void OnDespawn() override { m_Data.reset(); }

  int m_PaymentDueDate = 0;
  int m_TimeToPaymentDueDate = 0;
  std::shared_ptr<PlayerPaymentData> m_Data;
};

/// The loan-payments tab: the open repayments, and the loans taken, payments remaining, late fees and total debt.
class LoanPaymentsTab : public Component {
 public:
  // Set by the scene.
  Template m_RepaymentItemTemplate;
  Ref<SceneObject> m_RepaymentsContent;
  Ref<SceneObject> m_NoRepayments;
  Ref<Text> m_LoansTakenText;
  Ref<Text> m_PaymentsRemainingText;
  Ref<Text> m_LatePaymentFeeText;
  Ref<Text> m_TotalDebtText;

  const std::vector<Ref<LoanRepaymentItem>>& RepaymentItems() const { return m_RepaymentItems; }

  void LoadBillDatas();
  void SpawnBillItem(const std::shared_ptr<PlayerPaymentData>& data);
  void RemoveBillItem(const std::shared_ptr<PlayerPaymentData>& data);
  void CheckIfAnyRepaymentsLeft();
  void UpdateLoansTaken(int = 0);
  void UpdatePaymentsRemaining(int = 0);
  void UpdateLatePaymentFee();
  void UpdateTotalDebt(int = 0);

  void OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>& data, bool added);
  void OnNewDayStarted();
  void UpdatePayButtons(float, MoneyManager::TransitionType);

 private:
  void Start() override;

  std::vector<Ref<LoanRepaymentItem>> m_RepaymentItems;
};

/// The text of a repayment's distance from its due day: "(2 days left)", "(1 day left)", "(Today)", "(Yesterday)",
/// "(3 days past due)".
std::string RepaymentDueText(int daysLeft);

}  // namespace aisle
