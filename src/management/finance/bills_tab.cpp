/*
 * Keeps a row on screen for every open electricity bill and rent, in two separate lists. The tab
 * builds its rows from the expenses manager's records, then follows its change event to add or
 * remove them. A row's Pay button only asks that manager to pay; the row itself goes when the
 * change event comes back. A new day refreshes the due dates, and a money transition refreshes the
 * buttons.
 */
#include "management/finance/bills_tab.h"

#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "management/finance/expenses_manager.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/ui.h"

namespace aisle {

std::string DaysLeftText(int daysLeft) {
  if (daysLeft == 0) return "(Today)";
  if (daysLeft == 1) return "(Tomorrow)";
  return Concat("(", daysLeft, " days left)");
}

void BillItem::Setup(std::shared_ptr<PlayerPaymentData> data) {
  m_Data = std::move(data);
  m_BillDateText->SetText(Concat("Day ", m_Data->Date));
  // A bill of day 3 with 4 days to pay would be due on day 7. This has to be set before
  // CheckDueDate, which counts down from it.
  m_PaymentDueDate = m_Data->Date + ExpensesManager::Instance()->BillPaymentDueDate();
  m_DueDateText->SetText(Concat("Day ", m_PaymentDueDate));
  m_BillAmountText->SetText(Extensions::ToMoneyText(m_Data->Amount));
  CheckDueDate();
  UpdatePayButton();
}

void BillItem::CheckDueDate() {
  m_TimeToPaymentDueDate = m_PaymentDueDate - DayCycleManager::Instance()->CurrentDay();
  m_DaysLeftToDueDateText->SetText(DaysLeftText(m_TimeToPaymentDueDate));
  // The colour is chosen after the days left have been stored, and is set both ways because a
  // pooled row may still have the colour of its last use.
  m_DaysLeftToDueDateText->SetColor(m_IsDueDateClose() ? m_CloseDueDateColor : m_DefaultDueDateColor);
}

void BillItem::UpdatePayButton() {
  // A row without data, or without a button, is left alone.
  if (m_Data && m_PayButton) m_PayButton->SetInteractable(MoneyManager::Instance()->HasMoney(m_Data->Amount));
}

void BillItem::Pay() {
  // The balance is asked again at the click, so payment does not rest on the button's last
  // refresh.
  if (!m_Data || !MoneyManager::Instance()->HasMoney(m_Data->Amount)) return;
  const auto data = m_Data;  // The row may go back to its pool on the way.
  ExpensesManager::Instance()->PayBill(data, false);
}

void BillsTab::Start() {
  // Rows for the existing records come first; from then on the events below keep them in step.
  LoadBillDatas();
  ExpensesManager& expenses = *ExpensesManager::Instance();
  expenses.OnBillDataChanged.Add(this, &BillsTab::OnBillDataChanged).Until(expenses.OnDisabled);
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, &BillsTab::OnNewDayStarted).Until(clock.OnDisabled);
  auto& money = *MoneyManager::Instance();
  money.onMoneyTransition.Add(this, &BillsTab::UpdatePayButtons).Until(money.onDisabled);
}

void BillsTab::LoadBillDatas() {
  const ExpensesManager& expenses = *ExpensesManager::Instance();
  for (const auto& bill : expenses.Bills()) SpawnBillItem(bill);
  for (const auto& rent : expenses.Rents()) SpawnBillItem(rent);
  // Needed for the case without records, where no row is spawned and the empty notices would not
  // be updated.
  CheckIfAnyBillsLeft();
}

void BillsTab::SpawnBillItem(const std::shared_ptr<PlayerPaymentData>& data) {
  const bool rent = data->PaymentType == PlayerPaymentType::RENT;
  // Records of other types, such as loan payments and wages, get no row here.
  if (!rent && data->PaymentType != PlayerPaymentType::BILL) return;
  BillItem* row = Pool::Spawn<BillItem>(rent ? m_RentItemTemplate : m_BillItemTemplate,
                                        rent ? m_RentsContent.Get() : m_BillsContent.Get());
  if (!row) return;
  (rent ? m_RentItems : m_BillItems).emplace_back(row);
  row->Setup(data);
  CheckIfAnyBillsLeft();
}

void BillsTab::RemoveBillItem(const std::shared_ptr<PlayerPaymentData>& data) {
  // The list is picked by the same type test as when the row was added, so a record's type must
  // not change in between.
  auto& rows = data->PaymentType == PlayerPaymentType::RENT ? m_RentItems : m_BillItems;
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Ref<BillItem>& row) { return row && row->Data() == data; });
  if (found == rows.end()) return;
  // The row is bound before the erase, which makes `found` invalid; the row itself is still needed
  // for its return to the pool.
  BillItem& row = **found;
  rows.erase(found);
  Pool::Despawn(row);
  CheckIfAnyBillsLeft();
}

void BillsTab::CheckIfAnyBillsLeft() {
  if (m_NoBills) m_NoBills->SetActive(m_BillItems.empty());
  if (m_NoRents) m_NoRents->SetActive(m_RentItems.empty());
}

void BillsTab::OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>& data, bool added) {
  if (added) {
    SpawnBillItem(data);
  } else {
    RemoveBillItem(data);
  }
}

void BillsTab::OnNewDayStarted() {
  for (const auto* rows : {&m_BillItems, &m_RentItems}) {
    for (const auto& row : *rows) {
      if (row) row->CheckDueDate();
    }
  }
}

// The amount and type do not matter: a gain or a loss can change which rows are affordable, so all
// of them ask the balance again.
void BillsTab::UpdatePayButtons(float, MoneyManager::TransitionType) {
  for (const auto* rows : {&m_BillItems, &m_RentItems}) {
    for (const auto& row : *rows) {
      if (row) row->UpdatePayButton();
    }
  }
}

}  // namespace aisle
