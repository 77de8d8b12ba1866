/*
 * Lists the open loan repayments as pooled rows and keeps the tab's totals in step with the bank.
 * A row works out its late fee and writes it into the shared record, and the bank's totals read it
 * there, so rows are refreshed before totals. Bank events add and remove rows, a new day updates
 * due days and fees, and money changes update the pay buttons. Paying goes through the bank, whose
 * event then removes the row.
 */
#include "management/finance/loan_payments_tab.h"

#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "management/finance/bank_manager.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/ui.h"

namespace aisle {

std::string RepaymentDueText(int daysLeft) {
  if (daysLeft >= 2) return Concat("(", daysLeft, " days left)");
  if (daysLeft == 1) return "(1 day left)";
  if (daysLeft == 0) return "(Today)";
  if (daysLeft == -1) return "(Yesterday)";
  // Reached only from -2 downwards, so the negated number is at least 2: -3 reads "(3 days past
  // due)".
  return Concat("(", -daysLeft, " days past due)");
}

int LoanRepaymentItem::m_DaysPastDue() const { return m_Data ? BankManager::Instance()->DaysPastDue(*m_Data) : 0; }

void LoanRepaymentItem::Setup(std::shared_ptr<PlayerPaymentData> data) {
  m_Data = std::move(data);
  m_BillDateText->SetText(Concat("Day ", m_Data->Date));
  // Must be set before CheckDueDate, which counts the days from it. That call also stores the late
  // fee and rewrites the amount text, so the pay button is updated last.
  m_PaymentDueDate = m_Data->Date + BankManager::Instance()->RepaymentDueDate();
  m_DueDateText->SetText(Concat("Day ", m_PaymentDueDate));
  m_BillAmountText->SetText(Extensions::ToMoneyText(m_Data->TotalAmount()));
  CheckDueDate();
  UpdatePayButton();
}

void LoanRepaymentItem::CheckDueDate() {
  // For a repayment of day 3 with 2 days allowed, the due day is 5. Day 4 leaves 1 and uses the
  // close colour; day 6 leaves -1, reads "(Yesterday)" and uses the overdue colour.
  const int left = m_PaymentDueDate - DayCycleManager::Instance()->CurrentDay();
  m_TimeToPaymentDueDate = left;
  m_DaysLeftToDueDateText->SetText(RepaymentDueText(left));
  m_DaysLeftToDueDateText->SetColor(left >= 2   ? m_DefaultDueDateColor
                                    : left >= 0 ? m_CloseDueDateColor
                                                : m_OverDueDateColor);
  UpdateLatePaymentFee();
}

void LoanRepaymentItem::UpdateLatePaymentFee() {
  const float fee = BankManager::Instance()->LateFee(*m_Data);
  // The fee replaces the stored one and Amount stays as it was, so repeated refreshes do not pile
  // fees onto the base amount.
  m_Data->LatePaymentFee = fee;
  m_LatePaymentFeeText->SetText(Extensions::ToMoneyText(fee));
  m_LatePaymentFeeText->SetColor(fee <= 0 ? m_DefaultDueDateColor : m_CloseDueDateColor);
  m_BillAmountText->SetText(Extensions::ToMoneyText(m_Data->Amount + fee));
}

void LoanRepaymentItem::UpdatePayButton() {
  if (m_Data && m_PayButton) m_PayButton->SetInteractable(MoneyManager::Instance()->HasMoney(m_Data->TotalAmount()));
}

void LoanRepaymentItem::Pay() {
  if (!m_Data || !MoneyManager::Instance()->HasMoney(m_Data->TotalAmount())) return;
  // OnDespawn resets m_Data, so this copy keeps the record alive for the whole call.
  const auto data = m_Data;  // The row goes back to its pool on the way.
  BankManager::Instance()->PayRepayment(data, false);
}

void LoanPaymentsTab::Start() {
  // Rows come first because setting them up stores the late fees that the totals below read.
  LoadBillDatas();
  CheckIfAnyRepaymentsLeft();
  UpdateLoansTaken();
  UpdatePaymentsRemaining();
  UpdateLatePaymentFee();
  UpdateTotalDebt();

  BankManager& bank = *BankManager::Instance();
  bank.OnLoanBillDataChanged.Add(this, &LoanPaymentsTab::OnBillDataChanged).Until(bank.onDisabled);
  // The loan's id is ignored, since these figures cover all loans and are read afresh from the
  // bank.
  const auto loansChanged = [this](int) {
    UpdateLoansTaken();
    UpdatePaymentsRemaining();
    UpdateTotalDebt();
  };
  bank.onTakenLoan.Add(this, loansChanged).Until(bank.onDisabled);
  bank.onCompletedLoan.Add(this, loansChanged).Until(bank.onDisabled);
  auto& money = *MoneyManager::Instance();
  money.onMoneyTransition.Add(this, &LoanPaymentsTab::UpdatePayButtons).Until(money.onDisabled);
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, &LoanPaymentsTab::OnNewDayStarted).Until(clock.OnDisabled);
}

void LoanPaymentsTab::LoadBillDatas() {
  for (const auto& record : BankManager::Instance()->Repayments()) SpawnBillItem(record);
}

void LoanPaymentsTab::SpawnBillItem(const std::shared_ptr<PlayerPaymentData>& data) {
  auto* row = Pool::Spawn<LoanRepaymentItem>(m_RepaymentItemTemplate, m_RepaymentsContent.Get());
  if (!row) return;
  // Set up before it joins the list, so listed rows already hold a record.
  row->Setup(data);
  m_RepaymentItems.emplace_back(row);
  CheckIfAnyRepaymentsLeft();
}

void LoanPaymentsTab::RemoveBillItem(const std::shared_ptr<PlayerPaymentData>& data) {
  // Rows are matched by the identity of the shared record, not by its contents, so two repayments
  // with equal figures are not confused.
  const auto found = std::find_if(m_RepaymentItems.begin(), m_RepaymentItems.end(),
                                  [&](const Ref<LoanRepaymentItem>& row) { return row && row->Data() == data; });
  if (found == m_RepaymentItems.end()) return;
  // The row is taken out of the iterator first, because erasing invalidates it and the despawn
  // still needs the row.
  LoanRepaymentItem& row = **found;
  m_RepaymentItems.erase(found);
  Pool::Despawn(row);
  CheckIfAnyRepaymentsLeft();
}

void LoanPaymentsTab::CheckIfAnyRepaymentsLeft() {
  if (m_NoRepayments) m_NoRepayments->SetActive(m_RepaymentItems.empty());
}

void LoanPaymentsTab::UpdateLoansTaken(int) {
  m_LoansTakenText->SetText(std::to_string(BankManager::Instance()->TakenLoanCount()));
}

void LoanPaymentsTab::UpdatePaymentsRemaining(int) {
  m_PaymentsRemainingText->SetText(std::to_string(BankManager::Instance()->PaymentsRemaining()));
}

void LoanPaymentsTab::UpdateLatePaymentFee() {
  m_LatePaymentFeeText->SetText(Extensions::ToMoneyText(BankManager::Instance()->TotalLatePaymentFee()));
}

void LoanPaymentsTab::UpdateTotalDebt(int) {
  m_TotalDebtText->SetText(Extensions::ToMoneyText(BankManager::Instance()->TotalDebt()));
}

void LoanPaymentsTab::OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>& data, bool added) {
  if (added) {
    SpawnBillItem(data);
  } else {
    RemoveBillItem(data);
  }
  // Done after the row change, as a newly added row has only now written its fee into the record.
  UpdatePaymentsRemaining();
  UpdateTotalDebt();
  UpdateLatePaymentFee();
}

void LoanPaymentsTab::OnNewDayStarted() {
  // Each row recalculates its fee for the new day before the totals are read; the other order
  // would show yesterday's fees.
  for (const auto& row : m_RepaymentItems) {
    if (row) row->CheckDueDate();
  }
  UpdateLatePaymentFee();
  UpdateTotalDebt();
}

// Both arguments are ignored: a payment of any kind can change what is affordable, so each row
// checks the balance itself.
void LoanPaymentsTab::UpdatePayButtons(float, MoneyManager::TransitionType) {
  for (const auto& row : m_RepaymentItems) {
    if (row) row->UpdatePayButton();
  }
}

}  // namespace aisle
