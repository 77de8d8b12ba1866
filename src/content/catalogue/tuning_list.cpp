/*
 * Reads every listed tuning type once, so that a fault in a file shows here and not at its first
 * use. The results are dropped because Tuning keeps each object with the application and returns
 * that one on later calls.
 */
#include "content/catalogue/pricing_tuning.h"
#include "content/catalogue/store_tuning.h"
#include "content/catalogue/tuning.h"
#include "content/screens/computer/market_tuning.h"
#include "content/screens/management/growth/growth_tuning.h"
#include "content/screens/menus/menu_tuning.h"
#include "content/templates/player_tuning.h"

namespace aisle {

void ReadAllTuning() {
  Tuning<CustomerLevelTuning>();
  Tuning<DayTuning>();
  Tuning<ExpensesTuning>();
  Tuning<GrowthTuning>();
  Tuning<LevelTuning>();
  Tuning<LightingTuning>();
  Tuning<MarketTuning>();
  Tuning<MenuTuning>();
  Tuning<PlayerTuning>();
  Tuning<PricingTuning>();
}

}  // namespace aisle
