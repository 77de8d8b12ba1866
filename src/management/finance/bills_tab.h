#pragma once

#include "core/money/money_manager.h"
#include "core/save/element_records.h"
#include "platform/scene.h"

namespace aisle {

class Button;
class Text;

/// One open bill or rent on the bills tab: its day, its due day, the days left, the amount and a pay button.
class BillItem : public Component {
 public:
  static constexpr int m_DaysForCloseDueDate = 0;

  // Set by the scene.
  Ref<Text> m_BillDateText;
  Ref<Text> m_DueDateText;
  Ref<Text> m_DaysLeftToDueDateText;
  Ref<Text> m_BillAmountText;
  Ref<Button> m_PayButton;
  Color m_DefaultDueDateColor;
  Color m_CloseDueDateColor;

  const std::shared_ptr<PlayerPaymentData>& Data() const { return m_Data; }
  bool m_IsDueDateClose() const { return m_TimeToPaymentDueDate <= m_DaysForCloseDueDate; }

  void Setup(std::shared_ptr<PlayerPaymentData> data);
  void CheckDueDate();
  void UpdatePayButton();
  void Pay();

 private:
  void OnDespawn() override { m_Data.reset(); }

  int m_PaymentDueDate = 0;
  int m_TimeToPaymentDueDate = 0;
  std::shared_ptr<PlayerPaymentData> m_Data;
};

/// The bills tab: a list of electricity bills and one of rents, each with a placeholder for when it is empty.
class BillsTab : public Component {
 public:
  // Set by the scene.
  Template m_BillItemTemplate;
  Ref<SceneObject> m_BillsContent;
  Template m_RentItemTemplate;
  Ref<SceneObject> m_RentsContent;
  Ref<SceneObject> m_NoBills;
  Ref<SceneObject> m_NoRents;

  const std::vector<Ref<BillItem>>& BillItems() const { return m_BillItems; }
  const std::vector<Ref<BillItem>>& RentItems() const { return m_RentItems; }

  void LoadBillDatas();
  void SpawnBillItem(const std::shared_ptr<PlayerPaymentData>& data);
  void RemoveBillItem(const std::shared_ptr<PlayerPaymentData>& data);
  void CheckIfAnyBillsLeft();

  void OnBillDataChanged(const std::shared_ptr<PlayerPaymentData>& data, bool added);
  void OnNewDayStarted();
  void UpdatePayButtons(float, MoneyManager::TransitionType);

 private:
  void Start() override;

  std::vector<Ref<BillItem>> m_BillItems;
  std::vector<Ref<BillItem>> m_RentItems;
};

/// The text of a due day's distance, such as "(Tomorrow)" or "(3 days left)". Shared by the bill and loan rows.
std::string DaysLeftText(int daysLeft);

}  // namespace aisle
