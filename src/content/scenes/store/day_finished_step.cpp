#include "content/scenes/store/store_parts.h"
#include "content/screens/management/finance/finance_screens.h"
#include "management/finance/bankruptcy.h"

namespace aisle {

/// The day's report, after everything that books the day's costs, so that it shows them.
void BuildStoreDayFinished(SceneObject& root, StoreParts& /*parts*/) {
  auto& bankruptcy = root.AddChild("Bankruptcy").Add<BankruptcyManager>();
  BuildDayReport(root, bankruptcy);
}

}  // namespace aisle
