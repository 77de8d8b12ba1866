/*
 * Shows each bank loan as a pooled row in one of three states: locked by store level, available
 * with a term slider, or taken with its remaining debt. SetStatus is the one way between states;
 * it drops the old state's subscriptions and sets up the matching layout. Taking or paying off
 * goes to the bank, and its events come back through LoansTab, which finds the row by loan id.
 * Repayment changes refresh the rows of taken loans.
 */
#include "management/finance/loans_tab.h"

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/store/store_level_manager.h"
#include "platform/math.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/ui.h"

namespace aisle {

std::string InterestText(float fraction) {
  // Shown as a percentage: the fraction itself would read a hundred times too cheap.
  return Concat("%", RoundHalfEven(fraction * 100, 4));
}

// With a required level of 5, level 4 is locked and level 5 is not. A row with no loan settings,
// or a scene with no level manager, counts as unlocked.
bool LoanItem::m_Locked() const {
  const StoreLevelManager* level = StoreLevelManager::Find();
  return m_Loan && level && level->CurrentLevel() < m_Loan->RequiredPlayerLevel;
}

void LoanItem::Setup(std::shared_ptr<LoanData> loan) {
  if (!loan) return;
  m_LoanID = loan->LoanID;
  m_Loan = IDManager::Instance()->BankCreditSO(m_LoanID);
  m_Data = std::move(loan);
  // The layouts read m_Loan, so without a catalogue entry no status is set.
  if (!m_Loan) return;
  // Tested before the level, so a loan already taken stays taken even if the store's level is
  // below the requirement.
  if (Taken()) {
    SetStatus(LoanStatus::TAKEN);
  } else if (m_Locked()) {
    SetStatus(LoanStatus::LOCKED);
  } else {
    SetStatus(LoanStatus::AVAILABLE);
  }
}

void LoanItem::SetStatus(LoanStatus status) {
  m_LoanStatus = status;
  // Cancelled on each change, so that a row entering the same state again does not listen twice.
  // The level subscription is dropped here only on leaving the locked state; the locked layout
  // renews its own.
  m_MoneySubscription.Cancel();
  m_SliderSubscription.Cancel();
  if (status != LoanStatus::LOCKED) m_LevelSubscription.Cancel();
  if (status == LoanStatus::TAKEN) {
    // Set before the layout is built, because the update methods called from there return early
    // unless Taken() holds.
    if (m_Data) m_Data->Taken = true;
    SetupTakenLayout();
  } else if (status == LoanStatus::LOCKED) {
    SetupLockedLayout();
  } else {
    SetupAvailableLayout();
  }
}

void LoanItem::ShowLayout(const Ref<SceneObject>& layout) {
  // Layouts are compared by address, so the argument must be one of these three members. A copy
  // would match none and hide them all.
  for (const auto* each : {&m_LockedLayout, &m_AvailableLayout, &m_TakenLayout}) {
    if (*each) (*each)->SetActive(each == &layout);
  }
}

void LoanItem::SetupLockedLayout() {
  ShowLayout(m_LockedLayout);
  const std::string required = Concat("Required Level: ", m_Loan->RequiredPlayerLevel);
  // The taken layout writes the outstanding payment into this same text, so each state has to set
  // it anew.
  if (m_RemainingPaymentText) m_RemainingPaymentText->SetText(required);
  if (m_RequiredLevelText) m_RequiredLevelText->SetText(required);
  if (StoreLevelManager* level = StoreLevelManager::Find()) {
    m_LevelSubscription.Cancel();
    m_LevelSubscription =
        level->onLevelChanged.Add(this, &LoanItem::CheckIfReachedRequiredLevel).Until(level->onDisabled);
  }
}

void LoanItem::CheckIfReachedRequiredLevel(bool) {
  // The level is compared again instead of relying on the event's argument. Becoming available
  // also ends the level subscription.
  if (m_LoanStatus == LoanStatus::LOCKED && !m_Locked()) SetStatus(LoanStatus::AVAILABLE);
}

void LoanItem::SetupAvailableLayout() {
  ShowLayout(m_AvailableLayout);
  m_CreditName->SetText(m_Loan->CreditName());
  m_Amount = m_Loan->Amount;
  // The slider event reports later changes only, so the starting term is read here before the
  // payment texts are worked out.
  m_LoanTermLength = static_cast<int>(m_LoanTermLengthSlider->Value());
  m_SliderSubscription =
      m_LoanTermLengthSlider->onValueChanged.Add(this, &LoanItem::OnLoanTermLengthChanged).While(ThisLife());
  m_LoanAmountText->SetText(Extensions::ToMoneyText(m_Amount));
  m_DailyInterestText->SetText(InterestText(m_Loan->DailyInterestPercent));
  UpdateAvailableLayoutUI();
}

void LoanItem::UpdateAvailableLayoutUI() {
  m_LoanTermLengthText->SetText(Concat(m_LoanTermLength, " Day"));
  m_ReturnPaymentText->SetText(Extensions::ToMoneyText(m_Loan->ReturnPayment(m_LoanTermLength)));
  m_DailyPaymentText->SetText(Extensions::ToMoneyText(m_Loan->DailyPayment(m_LoanTermLength)));
}

void LoanItem::OnLoanTermLengthChanged(float value) {
  // Rounded to whole days before the cast, which alone would cut 7.6 down to 7 instead of 8. Exact
  // halves go to the even number, so 6.5 gives 6.
  m_LoanTermLength = static_cast<int>(RoundHalfEven(value, 0));
  UpdateAvailableLayoutUI();
}

void LoanItem::SetupTakenLayout() {
  ShowLayout(m_TakenLayout);
  m_TakenLoanAmountText->SetText(Extensions::ToMoneyText(m_Loan->Amount));
  UpdateTakenLayoutUI();
  // Called once by hand, as the event below fires only at the next money movement. The arguments
  // are fillers that the method ignores.
  UpdatePayOffButton(0, MoneyManager::TransitionType::NONE);
  auto& money = *MoneyManager::Instance();
  m_MoneySubscription = money.onMoneyTransition.Add(this, &LoanItem::UpdatePayOffButton).Until(money.onDisabled);
}

void LoanItem::UpdateTakenLayoutUI() {
  if (!Taken() || !m_Loan) return;
  const int term = m_Data->TermLength;
  const int left = m_Data->RemainingPayments;
  m_RemainingPaymentText->SetText(Extensions::ToMoneyText(m_Loan->RemainingPayment(term, left)));
  m_EarlyPayOffAmountText->SetText(Extensions::ToMoneyText(m_Loan->EarlyPayOffAmount(term, left)));
  // Two or more payments read "Days"; a single one reads "1 Day".
  m_NumberOfPaymentsLeftText->SetText(Concat(left, left > 1 ? " Days" : " Day"));
}

void LoanItem::UpdatePayOffButton(float, MoneyManager::TransitionType) {
  if (!Taken() || !m_PayOffEarlyButton) return;
  const float amount = m_Loan->EarlyPayOffAmount(m_Data->TermLength, m_Data->RemainingPayments);
  m_PayOffEarlyButton->SetInteractable(MoneyManager::Instance()->HasMoney(amount));
}

void LoanItem::TakeLoan() {
  // The level is checked again on top of the status, so the request is dropped if either
  // disagrees.
  if (!m_Data || m_LoanStatus != LoanStatus::AVAILABLE || m_Locked()) return;
  // The bank raises `onTakenLoan`, which shows this row as taken.
  BankManager::Instance()->TakeLoan(*m_Data, m_LoanTermLength);
}

void LoanItem::PayOffEarly() {
  if (m_Data && Taken()) BankManager::Instance()->PayOffEarly(*m_Data);
}

void LoanItem::OnDespawn() {
  // A pooled row must not go on reacting to level, money or slider events for a loan it no longer
  // shows. Setup fills the row again when it is reused.
  m_LevelSubscription.Cancel();
  m_MoneySubscription.Cancel();
  m_SliderSubscription.Cancel();
  m_Data.reset();
  m_Loan = nullptr;
}

void LoansTab::Start() {
  // Rows exist before the bank events are connected, since the handlers look them up by loan id.
  SpawnLoanItems();
  BankManager& bank = *BankManager::Instance();
  bank.OnLoanBillDataChanged.Add(this, &LoansTab::OnBillDataChanged).Until(bank.onDisabled);
  bank.onTakenLoan.Add(this, &LoansTab::OnLoanTaken).Until(bank.onDisabled);
  bank.onCompletedLoan.Add(this, &LoansTab::OnLoanCompleted).Until(bank.onDisabled);
}

void LoansTab::SpawnLoanItems() {
  for (const auto& loan : BankManager::Instance()->LoanDatas()) {
    LoanItem* row = Pool::Spawn<LoanItem>(m_LoanItemTemplate, m_LoanItemsContent.Get());
    if (!row) continue;
    m_LoanItems.emplace_back(row);
    row->Setup(loan);
  }
}

void LoansTab::UpdateActiveLoanItems() {
  for (const auto& row : m_LoanItems) {
    if (row && row->Taken()) row->UpdateTakenLayoutUI();
  }
}

// Gives null when no row shows that loan, for instance when the pool returned none, so callers
// test the result.
LoanItem* LoansTab::Row(int id) const {
  for (const auto& row : m_LoanItems) {
    if (row && row->LoanID() == id) return row.Get();
  }
  return nullptr;
}

void LoansTab::OnLoanTaken(int id) {
  if (LoanItem* row = Row(id)) row->SetStatus(LoanStatus::TAKEN);
}

void LoansTab::OnLoanCompleted(int id) {
  if (LoanItem* row = Row(id)) row->SetStatus(LoanStatus::AVAILABLE);
}

// Which repayment changed does not matter: all taken rows read their remaining payments again.
void LoansTab::OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>&, bool) { UpdateActiveLoanItems(); }

}  // namespace aisle
