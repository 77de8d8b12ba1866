/*
 * Meters electricity frame by frame, turns it into bill records at a day's end along with the
 * rent, and settles those records through BookPayment. Devices feed IncreaseDailyBill, which
 * counts only while m_IncreaseBills is on; opening the store turns it on and the full-hour check
 * turns it off. Adding and paying both raise OnBillDataChanged, so listeners can follow the lists.
 * The unbilled amount and, after Start, the lists live in the save data.
 */
#include "management/finance/expenses_manager.h"

#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "core/store/store_status.h"
#include "management/finance/payments.h"
#include "platform/clock.h"
#include "platform/enum_names.h"
#include "platform/log.h"
#include "management/sections/section_manager.h"

namespace aisle {

void ExpensesManager::Start() {
  auto& clock = *DayCycleManager::Instance();
  clock.OnDayFinished.Add(this, &ExpensesManager::AddBill).Until(clock.OnDisabled);
  clock.OnFullHour.Add(this, &ExpensesManager::CheckIfDaysOver).Until(clock.OnDisabled);
  if (auto* status = StoreStatus::Instance())
    status->onStoreStatusChaned.Add(this, &ExpensesManager::CheckIfDayStarted);
  // Each section bought raises the rent at once, not only from the next load.
  if (auto* sections = SectionManager::Find()) {
    sections->onSectionPurchased.Add(this, &ExpensesManager::OnSectionPurchased).Until(sections->onDisabled);
  }
  LoadDailyRentData();
  LoadBillDatas();
}

// Starts again from the default, so a repeated call does not count a section twice. A default of
// 50 with upgrade level 2 and additions of 10 and 15 gives 75. An id with no section is skipped.
void ExpensesManager::LoadDailyRentData() {
  m_DailyRentAmount = m_ExpensesSettings.DefaultDailyRent;
  const int bought = SaveManager::Instance()->Progression->StoreUpgradeLevel;
  const IDManager& ids = *IDManager::Instance();
  for (int id = 1; id <= bought; ++id) {
    if (const SectionSO* section = ids.SectionSO(id)) m_DailyRentAmount += section->DailyRentAddition;
  }
}

// Points at the saved lists instead of copying them, so later additions and removals change the
// save data directly. Until this runs, the pointers lead to the manager's own empty lists.
void ExpensesManager::LoadBillDatas() {
  ExpensesData& saved = *SaveManager::Instance()->Expenses;
  m_BillDatas = &saved.Bills;
  m_RentDatas = &saved.Rents;
}

void ExpensesManager::OnSectionPurchased(int id) {
  if (const SectionSO* section = IDManager::Instance()->SectionSO(id)) m_DailyRentAmount += section->DailyRentAddition;
}

float ExpensesManager::BillAmount() const { return SaveManager::Instance()->Expenses->CurrentDayBillAmount; }

void ExpensesManager::SetBillAmount(float amount) { SaveManager::Instance()->Expenses->CurrentDayBillAmount = amount; }

bool ExpensesManager::TooLateToIncreaseBills() const {
  // Noon counts as hour 0, so the meter runs from the opening to 9 PM.
  constexpr int kMeterOffHour = 9;
  return DayCycleManager::Instance()->HasReached(kMeterOffHour, false);
}

// Closing the store does not stop the meter, and opening it after the cut-off hour does not start
// it.
void ExpensesManager::CheckIfDayStarted(bool open) {
  if (open && !TooLateToIncreaseBills() && !m_IncreaseBills) m_IncreaseBills = true;
}

void ExpensesManager::CheckIfDaysOver() {
  if (TooLateToIncreaseBills()) m_IncreaseBills = false;
}

void ExpensesManager::IncreaseDailyBill(ExpenseType type) {
  if (!m_IncreaseBills) return;
  float rate = 0;
  switch (type) {
    case ExpenseType::INDOOR_LIGHT:
      rate = m_ExpensesSettings.IndoorLightExpensePerSecond;
      break;
    case ExpenseType::SMALL_FRIDGE:
      rate = m_ExpensesSettings.SmallFridgeExpensePerSecond;
      break;
    case ExpenseType::LARGE_FRIDGE:
      rate = m_ExpensesSettings.LargeFridgeExpensePerSecond;
      break;
    case ExpenseType::FREEZER:
      rate = m_ExpensesSettings.FreezerExpensePerSecond;
      break;
    default:
      Log::Warning("Expense of ", ToString(type), " is not set in Expenses Manager");
      return;
  }
  // The rate is per second, so scaling by the frame time makes the cost independent of the frame
  // rate: 0.01 per second over 100 seconds adds 1.00 for each device.
  SetBillAmount(BillAmount() + Time::Delta() * rate);
}

void ExpensesManager::AddBill() {
  const int day = DayCycleManager::Instance()->CurrentDay();
  // The first day's electricity is billed with the second day's.
  if (day < 2) return;
  // Rounded before the test, so a trace such as 0.004 becomes 0 and makes no bill.
  SetBillAmount(RoundToCents(BillAmount()));
  if (BillAmount() > 0) {
    auto bill = std::make_shared<PlayerPaymentData>(
        PlayerPaymentData{.Date = day, .Amount = BillAmount(), .PaymentType = PlayerPaymentType::BILL});
    // The record is in the list before the event goes out, so a listener that reads Bills()
    // already finds it.
    m_BillDatas->push_back(bill);
    OnBillDataChanged(bill, true);
    SetBillAmount(0);
  }
  // Unlike the electricity bill, the rent record is made whatever its amount.
  auto rent = std::make_shared<PlayerPaymentData>(
      PlayerPaymentData{.Date = day, .Amount = m_DailyRentAmount, .PaymentType = PlayerPaymentType::RENT});
  m_RentDatas->push_back(rent);
  OnBillDataChanged(rent, true);
}

bool ExpensesManager::PayBill(const std::shared_ptr<PlayerPaymentData>& billData, bool /*byForce*/) {
  if (!billData) return false;
  billData->Amount = RoundToCents(billData->Amount);
  const bool rent = billData->PaymentType == PlayerPaymentType::RENT;
  // Money is booked first, so a refusal returns before the record is touched beyond its rounding.
  // After success the record leaves its list before listeners hear of it.
  if (!BookPayment(billData->Amount, rent ? MoneyManager::TransitionType::RENT : MoneyManager::TransitionType::BILLS)) {
    return false;
  }
  RemoveBill(*billData);
  OnBillDataChanged(billData, false);
  return true;
}

void ExpensesManager::RemoveBill(const PlayerPaymentData& record) {
  RemoveRecord(record.PaymentType == PlayerPaymentType::RENT ? *m_RentDatas : *m_BillDatas, record);
}

std::vector<std::shared_ptr<PlayerPaymentData>> ExpensesManager::OverdueBills() {
  const int today = DayCycleManager::Instance()->CurrentDay();
  std::vector<std::shared_ptr<PlayerPaymentData>> overdue;
  for (const auto* list : {m_BillDatas, m_RentDatas}) {
    for (const auto& record : *list) {
      // The due day itself still counts as in time: with 3 days allowed, a record of day 4 is due
      // on day 7 and is first collected on day 8.
      if (record->Date + BillPaymentDueDate() < today) overdue.push_back(record);
    }
  }
  std::vector<std::shared_ptr<PlayerPaymentData>> paid;
  // Paying removes records from the lists walked above, so it waits until that walk is over. The
  // shared pointers keep the removed records alive for the caller.
  for (const auto& record : overdue) {
    if (PayBill(record, true)) paid.push_back(record);
  }
  return paid;
}

std::vector<std::shared_ptr<PlayerPaymentData>> ExpensesManager::GetBills(PlayerPaymentType type) const {
  std::vector<std::shared_ptr<PlayerPaymentData>> found;
  for (const auto* list : {m_BillDatas, m_RentDatas}) {
    for (const auto& record : *list) {
      if (record->PaymentType == type) found.push_back(record);
    }
  }
  return found;
}

void ElectricalDevice::Update() {
  if (auto* expenses = ExpensesManager::Find()) expenses->IncreaseDailyBill(m_ExpenseType);
}

}  // namespace aisle
