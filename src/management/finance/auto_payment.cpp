/*
 * Settles overdue records and wages when a day starts and shows the result in a popup.
 * CheckOverdues, run by the new-day event, gathers what the expenses and bank managers report,
 * charges the wages itself, and hands two parallel lists, records and their names, to the canvas.
 * The canvas puts the first entry on its fixed texts and takes pooled lines for the rest, which go
 * back to the pool when the popup ends or a new one replaces it.
 */
#include "management/finance/auto_payment.h"

#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/notices/popup.h"
#include "core/text/rich_text.h"
#include "management/finance/bank_manager.h"
#include "management/finance/expenses_manager.h"
#include "management/finance/payments.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {

std::string AutoPaidLineText(const PlayerPaymentData& record, Color color) {
  return Concat(ColorTag(color), record.TotalAmount(), "</color>");
}

std::string PaymentKindText(const PlayerPaymentData& record) {
  switch (record.PaymentType) {
    case PlayerPaymentType::RENT:
      return Concat("Rent of day ", record.Date);
    case PlayerPaymentType::BILL:
      return Concat("Electricity of day ", record.Date);
    case PlayerPaymentType::LOAN:
      return Concat("Loan payment of day ", record.Date);
    case PlayerPaymentType::STAFF:
      return "Staff wages";
  }
  return {};
}

void AutoPaymentManager::Start() {
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, &AutoPaymentManager::CheckOverdues).Until(clock.OnDisabled);
}

// A record of nothing is settled like any other, but no money moved for it, so it is not listed.
void AutoPaymentManager::Listed(std::shared_ptr<PlayerPaymentData> record, std::string kind) {
  // The total is compared in cents, so one of 0.004 counts as nothing. Both lists grow together
  // below, which keeps entry i of one matched to entry i of the other.
  if (!record || RoundToCents(record->TotalAmount()) == 0) return;
  m_LastPaid.push_back(std::move(record));
  m_LastKinds.push_back(std::move(kind));
}

void AutoPaymentManager::CheckOverdues() {
  // Emptied first, so that the lists hold this morning's payments alone, even when nothing falls
  // due.
  m_LastPaid.clear();
  m_LastKinds.clear();
  if (auto* expenses = ExpensesManager::Find()) {
    for (auto& record : expenses->OverdueBills()) Listed(std::move(record), {});
  }
  if (auto* bank = BankManager::Find()) {
    // The bank has already charged these, so they are listed without a further booking. The empty
    // kind makes the popup derive the name from the record.
    for (auto& record : bank->OverdueRepayments()) Listed(std::move(record), {});
  }
  if (m_WagesDue) {
    // A wage that the money manager refuses is not charged, and not listed.
    for (auto& wage : m_WagesDue()) {
      if (wage.record && BookPayment(RoundToCents(wage.record->TotalAmount()), MoneyManager::TransitionType::STAFF)) {
        Listed(std::move(wage.record), std::move(wage.kind));
      }
    }
  }
  if (m_AutoPaidBillsCanvas) m_AutoPaidBillsCanvas->ShowAutoPaidBills(m_LastPaid, m_LastKinds);
}

void AutoPaidBillsCanvas::ShowAutoPaidBills(const std::vector<std::shared_ptr<PlayerPaymentData>>& bills,
                                            const std::vector<std::string>& kinds) {
  if (bills.empty() || !m_CanvasGroup) return;
  // A popup that is still showing gives way to this morning's.
  RemoveExtraTexts();
  // The earlier fade has to stop before a new one starts, or both would drive the same canvas
  // group.
  Tween::KillAll(*m_CanvasGroup);
  m_Lines = static_cast<int>(bills.size());
  for (size_t i = 0; i < bills.size(); ++i) {
    const PlayerPaymentData& bill = *bills[i];
    // A missing or empty kind falls back to the record's type and date, so `kinds` may be shorter
    // than `bills`.
    const std::string kind = i < kinds.size() && !kinds[i].empty() ? kinds[i] : PaymentKindText(bill);
    if (i == 0) {
      m_BillInfoText->SetText(AutoPaidLineText(bill, m_NegativeTextColor));
      if (m_BillKindText) m_BillKindText->SetText(kind);
      continue;
    }
    // Three payments take the fixed texts for the first and two pooled lines for the others.
    auto* line = Pool::Spawn<AutoPaidBillLine>(m_BillLineTemplate, m_BillsContent.Get());
    if (!line) continue;
    line->m_AmountText->SetText(AutoPaidLineText(bill, m_NegativeTextColor));
    line->m_KindText->SetText(kind);
    m_BillTexts.emplace_back(line->Object());
  }
  Extensions::OpenAnimation(*m_CanvasGroup, m_FadeInDuration, m_FadeOutDuration, m_LifetimeDuration,
                            [self = Ref<AutoPaidBillsCanvas>(this)] {
                              // The callback runs later, so it checks that the canvas is still
                              // there.
                              if (self) self->RemoveExtraTexts();
                            });
}

void AutoPaidBillsCanvas::RemoveExtraTexts() {
  for (const auto& line : m_BillTexts) {
    if (line) Pool::Despawn(*line);
  }
  m_BillTexts.clear();
  m_Lines = 0;
  if (m_CanvasGroup) m_CanvasGroup->Object().SetActive(false);
}

}  // namespace aisle
