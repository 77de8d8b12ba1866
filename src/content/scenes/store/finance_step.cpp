#include "content/catalogue/game_data.h"
#include "content/catalogue/store_tuning.h"
#include "content/scenes/store/store_parts.h"
#include "content/screens/management/finance/finance_screens.h"
#include "content/screens/management/finance/finance_tuning.h"
#include "content/screens/management/licences/licence_screens.h"
#include "content/screens/management/missions/mission_panels.h"
#include "customers/staff/employee_manager.h"
#include "management/finance/auto_payment.h"
#include "management/finance/bank_manager.h"
#include "management/finance/expenses_manager.h"
#include "management/licences/license_popups.h"
#include "management/missions/mission_system.h"

namespace aisle {

/// The store's money beyond the till: electricity, rent and loans, what is paid automatically each morning, the
/// licences and the missions. The apps go on the computer, so this comes after it.
void BuildStoreFinance(SceneObject& root, StoreParts& parts) {
  const FinanceTuning& tuning = Tuning<FinanceTuning>();
  SceneObject& managers = root.AddChild("Finance");

  // Each morning: the late fees are brought up to date before anything is paid automatically.
  auto& expenses = managers.Add<ExpensesManager>();
  expenses.m_ExpensesSettings = Tuning<ExpensesTuning>();
  auto& bank = managers.Add<BankManager>();
  bank.m_Loans = GameData::Get().m_BankCredits;
  bank.m_LatePaymentFeePenaltyPercentage = tuning.lateFee;
  bank.m_RepaymentsDueDate = tuning.repaymentDueDays;
  bank.m_AutoPayingRepaymentsDueDate = tuning.autoPayAfterDueDays;
  auto& autoPayment = managers.Add<AutoPaymentManager>();
  autoPayment.m_AutoPaidBillsCanvas = BuildAutoPaidBillsPopup(*parts.hud.centreColumn);
  autoPayment.m_AutoPaidBillsCanvas->m_LifetimeDuration = tuning.autoPaidSeconds;
  parts.autoPayment = autoPayment;
  // The staff's wages: the cashiers' line, then the restockers'.
  autoPayment.m_WagesDue = [] {
    std::vector<AutoPaidLine> wages;
    if (const EmployeeManager* roster = EmployeeManager::Find()) {
      for (const PlayerPaymentData& line : roster->OverduePayments())
        wages.push_back({std::make_shared<PlayerPaymentData>(line), "Cashiers' wages"});
      for (const PlayerPaymentData& line : roster->RestockerOverduePayments())
        wages.push_back({std::make_shared<PlayerPaymentData>(line), "Restockers' wages"});
    }
    return wages;
  };

  // The store's lights use electricity while they are on.
  for (const World::Fitting& fitting : parts.world.fittings) {
    if (fitting.light) fitting.light->Add<ElectricalDevice>().m_ExpenseType = ExpenseType::INDOOR_LIGHT;
  }

  BuildBillsApp(parts.computer);
  BuildBankApp(parts.computer);
  BuildLicencesApp(parts.computer);
  BuildLicencePopups(root, *parts.hud.centreColumn);
  for (const auto& popup : root.ComponentsBelow<NewProductLicenseCanvas>(Include::Inactive)) {
    popup->m_WindowLifetime = tuning.newProductsSeconds;
    popup->m_LicenseQueueInterval = tuning.queueSeconds;
  }
  for (const auto& notice : root.ComponentsBelow<PurchasedLicenseIndicator>(Include::Inactive)) {
    notice->m_TextLifetime = tuning.licenceNoticeSeconds;
    notice->m_QueueInterval = tuning.queueSeconds;
  }

  parts.missions = BuildMissionPanels(*parts.hud.leftColumn, tuning);
}

}  // namespace aisle
