/*
 * Runs the loans from taking to paying off, working directly on the lists of the saved game.
 * Taking a loan pays out its amount and sets a count of payments; each day's end turns one of them
 * into an open repayment record, and the loan completes when the count reaches zero. The records
 * live on apart from the loan, gather late fees each morning, and leave the list when they are
 * paid. Start must run first, since it points the manager at the saved lists.
 */
#include "management/finance/bank_manager.h"

#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "management/finance/payments.h"

namespace aisle {

void BankManager::Start() {
  LoadLoanDatas();
  LoadLoanRepaymentDatas();
  auto& clock = *DayCycleManager::Instance();
  clock.OnDayFinished.Add(this, &BankManager::TryAddingLoanBills).Until(clock.OnDisabled);
  clock.OnStartedNewDay.Add(this, &BankManager::BringLateFeesUpToDate).Until(clock.OnDisabled);
  BringLateFeesUpToDate();
}

int BankManager::DaysPastDue(const PlayerPaymentData& record) const {
  const int today = DayCycleManager::Instance()->CurrentDay();
  const int due = record.Date + m_RepaymentsDueDate;
  // A record of day 3 with 2 days to pay is due on day 5: on day 5 this gives 0, on day 7 it gives
  // 2.
  return due < today ? today - due : 0;
}

float BankManager::LateFee(const PlayerPaymentData& record) const {
  const int pastDue = DaysPastDue(record);
  // A payment of 100 that is 2 days past due at 0.05 a day costs 100 * 2 * 0.05 = 10. The fee is
  // worked out afresh from the base amount, so running this twice does not add it twice.
  const float fee = record.Amount * static_cast<float>(pastDue) * m_LatePaymentFeePenaltyPercentage;
  return pastDue <= 0 ? 0 : RoundToCents(fee);
}

void BankManager::BringLateFeesUpToDate() {
  for (const auto& record : *m_LoanBillDatas) record->LatePaymentFee = LateFee(*record);
}

void BankManager::LoadLoanDatas() {
  RecordList<LoanData>& saved = SaveManager::Instance()->Progression->LoanDatas;
  // A saved game keeps exactly its own loan records, even when the offers have changed since.
  if (saved.empty()) {
    for (const BankCreditSO* offer : m_Loans)
      saved.push_back(std::make_shared<LoanData>(LoanData{.LoanID = offer->ID}));
  }
  // The pointer leads into the save data itself, so later changes to a loan need no copying back.
  m_LoanDatas = &saved;
}

void BankManager::LoadLoanRepaymentDatas() { m_LoanBillDatas = &SaveManager::Instance()->Expenses->LoanRepayments; }

int BankManager::TakenLoanCount() const {
  int count = 0;
  for (const auto& loan : *m_LoanDatas) count += loan->Taken ? 1 : 0;
  return count;
}

int BankManager::PaymentsRemaining() const {
  int count = static_cast<int>(m_LoanBillDatas->size());
  // A running loan with 4 payments to come and 2 open records counts as 6.
  for (const auto& loan : *m_LoanDatas) count += loan->Taken ? loan->RemainingPayments : 0;
  return count;
}

float BankManager::TotalLatePaymentFee() const {
  float fee = 0;
  for (const auto& record : *m_LoanBillDatas) fee += record->LatePaymentFee;
  return fee;
}

float BankManager::TotalDebt() const {
  float debt = 0;
  const IDManager& ids = *IDManager::Instance();
  for (const auto& loan : *m_LoanDatas) {
    if (!loan->Taken) continue;
    // A loan whose offer is no longer in the catalogue adds nothing here, though its open records
    // still count below.
    if (const BankCreditSO* offer = ids.BankCreditSO(loan->LoanID)) {
      debt += offer->RemainingPayment(loan->TermLength, loan->RemainingPayments);
    }
  }
  for (const auto& record : *m_LoanBillDatas) debt += record->TotalAmount();
  return debt;
}

void BankManager::TryAddingLoanBills() {
  const int day = DayCycleManager::Instance()->CurrentDay();
  const IDManager& ids = *IDManager::Instance();
  for (const auto& loan : *m_LoanDatas) {
    if (!loan->Taken) continue;
    // A taken loan with nothing left to bill is closed without another record.
    if (loan->RemainingPayments <= 0) {
      CompleteLoan(*loan);
      continue;
    }
    const BankCreditSO* offer = ids.BankCreditSO(loan->LoanID);
    if (!offer) continue;
    auto record = std::make_shared<PlayerPaymentData>(PlayerPaymentData{
        .Date = day, .Amount = offer->DailyPayment(loan->TermLength), .PaymentType = PlayerPaymentType::LOAN});
    m_LoanBillDatas->push_back(record);
    // The count drops before the event, so listeners see the new state. For the last payment, the
    // loan's completion is announced before its record.
    if (--loan->RemainingPayments <= 0) CompleteLoan(*loan);
    OnLoanBillDataChanged(record, true);
  }
}

void BankManager::CompleteLoan(LoanData& loan) {
  // Read before the reset, so that the event's ID does not depend on what Reset clears.
  const int id = loan.LoanID;
  loan.Reset();
  onCompletedLoan(id);
}

bool BankManager::TakeLoan(LoanData& loan, int termLength) {
  const BankCreditSO* offer = IDManager::Instance()->BankCreditSO(loan.LoanID);
  const StoreLevelManager* level = StoreLevelManager::Instance();
  // The offer is tested first because the level test reads from it. Without a level manager, no
  // level is required.
  if (!offer || loan.Taken || termLength < 1 || (level && level->CurrentLevel() < offer->RequiredPlayerLevel)) {
    return false;
  }
  MoneyManager::Instance()->MoneyTransition(offer->Amount, MoneyManager::TransitionType::LOAN_INCOME);
  loan.TermLength = loan.RemainingPayments = termLength;
  loan.Taken = true;
  onTakenLoan(loan.LoanID);
  return true;
}

bool BankManager::PayOffEarly(LoanData& loan) {
  const BankCreditSO* offer = IDManager::Instance()->BankCreditSO(loan.LoanID);
  if (!offer || !loan.Taken) return false;
  const float amount = offer->EarlyPayOffAmount(loan.TermLength, loan.RemainingPayments);
  MoneyManager& money = *MoneyManager::Instance();
  // Unlike a forced repayment, this is refused when the balance is too small, and the loan then
  // stays as it was.
  if (!money.HasMoney(amount)) return false;
  money.MoneyTransition(-amount, MoneyManager::TransitionType::LOAN_PAYMENT);
  CompleteLoan(loan);
  return true;
}

bool BankManager::PayRepayment(const std::shared_ptr<PlayerPaymentData>& record, bool /*byForce*/) {
  if (!record) return false;
  // The record goes only after the booking succeeds, so a refused payment can be tried again.
  if (!BookPayment(RoundToCents(record->TotalAmount()), MoneyManager::TransitionType::LOAN_PAYMENT)) return false;
  RemoveBill(record);
  return true;
}

void BankManager::RemoveBill(const std::shared_ptr<PlayerPaymentData>& record) {
  // Listeners hear of a removal only when the record was really in the list.
  if (RemoveRecord(*m_LoanBillDatas, *record)) OnLoanBillDataChanged(record, false);
}

std::vector<std::shared_ptr<PlayerPaymentData>> BankManager::OverdueRepayments() {
  const int today = DayCycleManager::Instance()->CurrentDay();
  std::vector<std::shared_ptr<PlayerPaymentData>> overdue;
  for (const auto& record : *m_LoanBillDatas) {
    // With both periods at 2, a record of day 3 is taken from day 7 on. The records are collected
    // before any is paid, because paying removes them from the list that this loop walks.
    if (today >= record->Date + m_RepaymentsDueDate + m_AutoPayingRepaymentsDueDate) overdue.push_back(record);
  }
  std::vector<std::shared_ptr<PlayerPaymentData>> paid;
  for (const auto& record : overdue) {
    if (PayRepayment(record, true)) paid.push_back(record);
  }
  return paid;
}

}  // namespace aisle
