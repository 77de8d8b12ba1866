#pragma once

#include "core/catalogue/definitions.h"
#include "core/money/money_manager.h"
#include "core/save/element_records.h"
#include "management/finance/bank_manager.h"
#include "platform/scene.h"

namespace aisle {

class Button;
class Slider;
class Text;

/// One loan offer on the loans tab. Locked below its store level; available, with a slider for the term; or taken,
/// with what is left to pay and the price of paying it off at once.
class LoanItem : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_LockedLayout;
  Ref<SceneObject> m_AvailableLayout;
  Ref<SceneObject> m_TakenLayout;
  Ref<Text> m_CreditName;
  Ref<Text> m_LoanAmountText;
  Ref<Text> m_DailyInterestText;
  Ref<Text> m_ReturnPaymentText;
  Ref<Text> m_DailyPaymentText;
  Ref<Text> m_LoanTermLengthText;
  Ref<Button> m_LoanButton;
  Ref<Slider> m_LoanTermLengthSlider;
  Ref<Text> m_TakenLoanAmountText;
  Ref<Text> m_RemainingPaymentText;  ///< Also the required level, while locked.
  Ref<Text> m_EarlyPayOffAmountText;
  Ref<Text> m_NumberOfPaymentsLeftText;
  Ref<Button> m_PayOffEarlyButton;
  Ref<Text> m_RequiredLevelText;  ///< The locked layout's own copy of the required level, if it has one.

  int LoanID() const { return m_LoanID; }
  bool Taken() const { return m_Data && m_Data->Taken; }
  bool m_Locked() const;
  LoanStatus Status() const { return m_LoanStatus; }
  int TermLength() const { return m_LoanTermLength; }

  void Setup(std::shared_ptr<LoanData> loan);
  void SetStatus(LoanStatus status);
  void TakeLoan();
  void PayOffEarly();
  void OnLoanTermLengthChanged(float value);
  void UpdateAvailableLayoutUI();
  void UpdateTakenLayoutUI();
  void SetupLockedLayout();
  void SetupAvailableLayout();
  void SetupTakenLayout();
  void UpdatePayOffButton(float, MoneyManager::TransitionType);
  void CheckIfReachedRequiredLevel(bool);

 private:
  void OnDespawn() override;
  void ShowLayout(const Ref<SceneObject>& layout);

  LoanStatus m_LoanStatus = LoanStatus::LOCKED;
  float m_Amount = 0;
  int m_LoanID = -1;
  const BankCreditSO* m_Loan = nullptr;
  int m_LoanTermLength = 0;
  std::shared_ptr<LoanData> m_Data;
  Subscription m_LevelSubscription, m_MoneySubscription, m_SliderSubscription;
};

/// The loans tab: a row for each offer of the bank.
class LoansTab : public Component {
 public:
  // Set by the scene.
  Template m_LoanItemTemplate;
  Ref<SceneObject> m_LoanItemsContent;

  const std::vector<Ref<LoanItem>>& LoanItems() const { return m_LoanItems; }

  void SpawnLoanItems();
  void UpdateActiveLoanItems();
  void OnLoanTaken(int id);
  void OnLoanCompleted(int id);
  void OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>&, bool);

 private:
  void Start() override;
  LoanItem* Row(int id) const;

  std::vector<Ref<LoanItem>> m_LoanItems;
};

/// The daily interest as the player reads it: 0.015 is "%1.5".
std::string InterestText(float fraction);

}  // namespace aisle
