#pragma once

#include "core/catalogue/settings.h"
#include "core/enums.h"
#include "core/save/element_records.h"
#include "core/singleton.h"

namespace aisle {

/// The store's electricity and rent. Devices run up the day's electricity while the store is in business; from the
/// second day on, each day's end turns it into a bill, and makes a rent record. Both are due some days later.
class ExpensesManager : public Singleton<ExpensesManager> {
 public:
  // Set by the scene.
  ExpensesSO m_ExpensesSettings;

  /// A bill or rent record, and whether it was added (or paid).
  Event<std::shared_ptr<PlayerPaymentData>, bool> OnBillDataChanged;
  Event<> OnDisabled;

  /// Each active device calls this once a frame.
  void IncreaseDailyBill(ExpenseType type);
  /// Pays one record, whatever the balance. A payment that the money manager refuses leaves the record open, and
  /// gives false. `byForce` changes nothing.
  bool PayBill(const std::shared_ptr<PlayerPaymentData>& billData, bool byForce);
  /// Pays every bill and rent record that is past its due day, bills first, and gives those that were paid.
  std::vector<std::shared_ptr<PlayerPaymentData>> OverdueBills();

  int BillPaymentDueDate() const { return m_ExpensesSettings.BillPaymentDueDate; }
  /// From 9 PM.
  bool TooLateToIncreaseBills() const;
  /// The electricity used and not yet billed, on the saved record.
  float BillAmount() const;
  void SetBillAmount(float amount);
  float RentAmount() const { return m_DailyRentAmount; }
  bool IncreasingBills() const { return m_IncreaseBills; }
  /// The bill records, then the rent records, of that type.
  std::vector<std::shared_ptr<PlayerPaymentData>> GetBills(PlayerPaymentType type) const;
  const RecordList<PlayerPaymentData>& Bills() const { return *m_BillDatas; }
  const RecordList<PlayerPaymentData>& Rents() const { return *m_RentDatas; }

  void AddBill();
  void CheckIfDaysOver();
  void CheckIfDayStarted(bool open);
  /// With the new store upgrade level.
  void OnSectionPurchased(int id);

 private:
  void Start() override;
  void OnDisable() override { OnDisabled(); }

  void RemoveBill(const PlayerPaymentData& record);
  void LoadDailyRentData();
  void LoadBillDatas();

  float m_DailyRentAmount = 0;
  bool m_IncreaseBills = false;
  RecordList<PlayerPaymentData> m_OwnBills, m_OwnRents;
  RecordList<PlayerPaymentData>* m_BillDatas = &m_OwnBills;
  RecordList<PlayerPaymentData>* m_RentDatas = &m_OwnRents;
};

/// Something that runs up the electricity bill for as long as it is active: a light, a fridge, a freezer.
class ElectricalDevice : public Component {
 public:
  ExpenseType m_ExpenseType = ExpenseType::INDOOR_LIGHT;  ///< Set by the scene.

 private:
  void Update() override;
};

}  // namespace aisle
