#pragma once

#include "core/catalogue/definitions.h"
#include "core/money/money_manager.h"
#include "platform/color.h"
#include "platform/scene/component.h"

namespace aisle {

class Button;
class Text;

/// A row of the staff app: who it is, what it costs, what hiring takes, and a hire or a fire button. The cashier's and
/// the restocker's rows differ only in their requirements.
class StaffItem : public Component {
 public:
  // Set by the app.
  Ref<Text> m_DailyWageText;
  Ref<Text> m_HiringCostText;
  Ref<Text> m_RequiredStoreLevelText;
  Ref<Button> m_HireButton;
  Ref<Button> m_FireButton;
  Color m_CompletedRequirementColor;
  Color m_IncompletedRequirementColor;

  bool Hired() const { return m_Hired; }
  /// Shows the hire button while not hired, the fire button while hired.
  void SetHired(bool hired);
  bool ReachedRequiredLevel() const;

  virtual void Setup() = 0;
  virtual void Hire() = 0;
  virtual void Fire() = 0;
  void MoneyChanged(float amount, MoneyManager::TransitionType type);
  void UpdateRequiredStoreLevel(bool levelUp);
  /// Whether the hire button may be pressed now.
  virtual bool HireRule() const = 0;

 protected:
  void Start() override;
  /// Adds the handlers of the requirements that are not met yet.
  virtual void WatchRequirements() = 0;
  virtual const EmployeeDefinition& Definition() const = 0;
  void ApplyHireRule();
  void SetFacts(Text* name, const std::string& employeeName);
  void ShowRequirement(Text* text, std::string caption, bool met) const;

 private:
  bool m_Hired = false;
};

class CashierItem : public StaffItem {
 public:
  // Set by the app.
  const CashierSO* m_CashierSetup = nullptr;
  Ref<Text> m_CashierName;
  Ref<Text> m_CheckoutObjectiveText;

  bool CompletedCheckout() const;
  void Setup() override;
  void Hire() override;
  void Fire() override;
  void UpdateCheckoutObjective();
  bool HireRule() const override;

 private:
  void WatchRequirements() override;
  const EmployeeDefinition& Definition() const override { return *m_CashierSetup; }
};

class RestockerItem : public StaffItem {
 public:
  // Set by the app.
  const RestockerSO* m_RestockerSetup = nullptr;
  Ref<Text> m_RestockerName;
  Ref<Text> m_StorageObjectiveText;
  Ref<Text> m_RackObjectiveText;

  bool PurchasedRack() const;
  void Setup() override;
  void Hire() override;
  void Fire() override;
  void UpdateStorageObjective();
  void UpdateRackObjective();
  bool HireRule() const override;

 private:
  void OnEnable() override;
  void WatchRequirements() override;
  const EmployeeDefinition& Definition() const override { return *m_RestockerSetup; }
};

}  // namespace aisle
