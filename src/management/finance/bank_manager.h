#pragma once

#include "core/catalogue/definitions.h"
#include "core/save/element_records.h"
#include "core/singleton.h"

namespace aisle {

enum class LoanStatus { LOCKED, AVAILABLE, TAKEN };

/// The bank's loans: which are taken, the repayment record that each running loan makes at every day's end, and what
/// the store owes in all.
class BankManager : public Singleton<BankManager> {
 public:
  // Set by the scene.
  Definitions<BankCreditSO> m_Loans;
  float m_LatePaymentFeePenaltyPercentage = 0.05f;  ///< Of a payment, for each day past due.
  int m_RepaymentsDueDate = 2;                      ///< Days after its date.
  int m_AutoPayingRepaymentsDueDate = 2;            ///< Days after the due day before it is taken automatically.

  Event<int> onTakenLoan;      ///< With the offer's ID.
  Event<int> onCompletedLoan;  ///< With the offer's ID.
  Event<> onDisabled;
  /// A repayment record, and whether it was added (or paid).
  Event<std::shared_ptr<PlayerPaymentData>, bool> OnLoanBillDataChanged;

  const Definitions<BankCreditSO>& Loans() const { return m_Loans; }
  float LatePaymentFeePenaltyPercentage() const { return m_LatePaymentFeePenaltyPercentage; }
  int RepaymentDueDate() const { return m_RepaymentsDueDate; }
  const RecordList<LoanData>& LoanDatas() const { return *m_LoanDatas; }
  const RecordList<PlayerPaymentData>& Repayments() const { return *m_LoanBillDatas; }

  int TakenLoanCount() const;
  /// Day ends still to come for the running loans, and the open repayment records.
  int PaymentsRemaining() const;
  float TotalLatePaymentFee() const;
  float TotalDebt() const;
  /// Pays, whatever the balance, every repayment that has waited long enough past its due day, with the fee that it
  /// carries, and gives those that were paid.
  std::vector<std::shared_ptr<PlayerPaymentData>> OverdueRepayments();

  /// Pays the amount with its fee. A payment that the money manager refuses leaves the record open and gives false.
  bool PayRepayment(const std::shared_ptr<PlayerPaymentData>& record, bool byForce);
  void RemoveBill(const std::shared_ptr<PlayerPaymentData>& record);
  /// Ends the loan; its open repayments stay to be paid.
  void CompleteLoan(LoanData& loan);
  /// Takes the offer for that many days and pays its amount out. False when it is taken already or out of reach.
  bool TakeLoan(LoanData& loan, int termLength);
  /// Pays off what is left of the loan, at the price of two days' interest. False without the money.
  bool PayOffEarly(LoanData& loan);

  void TryAddingLoanBills();
  /// Each morning, and when the game loads: every open repayment's fee for the days that it is past due. It is kept
  /// in the record, so that it does not depend on whether the loan-payments tab has been opened.
  void BringLateFeesUpToDate();
  /// A simple charge: one day's worth for each day past due, in cents.
  float LateFee(const PlayerPaymentData& record) const;
  int DaysPastDue(const PlayerPaymentData& record) const;

 private:
  void Start() override;
  void OnDisable() override { onDisabled(); }

  void LoadLoanDatas();
  void LoadLoanRepaymentDatas();

  RecordList<LoanData> m_OwnLoans;
  RecordList<PlayerPaymentData> m_OwnRepayments;
  RecordList<LoanData>* m_LoanDatas = &m_OwnLoans;
  RecordList<PlayerPaymentData>* m_LoanBillDatas = &m_OwnRepayments;
};

}  // namespace aisle
