#pragma once

#include "content/screens/computer/desktop.h"

namespace aisle {

class AutoPaidBillsCanvas;
class BankruptcyCanvas;
class DailyStatisticsScreen;
class BankruptcyManager;

/// The bills app: electricity bills and rents, each with its due day and a pay button.
void BuildBillsApp(DesktopParts& desktop);
/// The bank: the loan offers, and the repayments with their totals, on two tabs of one window.
void BuildBankApp(DesktopParts& desktop);

struct DayReportParts {
  Ref<DailyStatisticsScreen> report;
  Ref<BankruptcyCanvas> bankruptcyMenu;
};
/// The day's report over the whole screen, and the bankruptcy menu that it can open.
DayReportParts BuildDayReport(SceneObject& parent, BankruptcyManager& bankruptcy);
/// The morning's list of what was paid automatically, under the clock.
Ref<AutoPaidBillsCanvas> BuildAutoPaidBillsPopup(SceneObject& column);

}  // namespace aisle
