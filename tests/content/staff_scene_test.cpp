/*
 * Checks that the staff and rent data agree with the scene built around them. The fixture passes
 * through the menu to save a finished tutorial, then enters the store where each test looks up its
 * managers.
 */
#include "core/catalogue/id_manager.h"
#include "core/flow/game_keys.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/staff/employee_manager.h"
#include "management/finance/expenses_manager.h"
#include "management/sections/section_manager.h"
#include "management/staff/staff_items.h"
#include "support/shipped_game.h"

namespace aisle {
namespace {

/// The shipped store, past its tutorial.
struct ShippedStore : ShippedGame {
  ShippedStore() {
    Enter(GameKeys::Scene_Menu);
    // The step is set and saved before the gameplay scene is entered, so that the store opens with
    // the tutorial already behind it.
    The<SaveManager>().Onboarding->Step = OnboardingManager::StepCount;
    The<SaveManager>().Save();
    Enter(GameKeys::Scene_GamePlay);
  }
};

TEST_F(ShippedStore, EveryEmployeeHasARowOnTheStaffAppAndEveryRestockerASpotToWaitAt) {
  const IDManager& ids = The<IDManager>();
  const EmployeeManager& roster = The<EmployeeManager>();
  for (const RestockerSO* restocker : ids.m_Restockers) {
    EXPECT_NE(roster.GetSpawnPosition(restocker->ID), nullptr) << "restocker " << restocker->ID;
  }
  // Inactive objects count too, since the rows need not be showing when the store opens.
  EXPECT_EQ(Scenes::Root().ComponentsBelow<CashierItem>(Include::Inactive).size(), ids.m_Cashiers.size());
  EXPECT_EQ(Scenes::Root().ComponentsBelow<RestockerItem>(Include::Inactive).size(), ids.m_Restockers.size());
}

TEST_F(ShippedStore, ASectionBoughtRaisesTheRentAtOnce) {
  // Read before the purchase, because the expected rent is this figure plus the section's daily
  // addition.
  const float rent = The<ExpensesManager>().RentAmount();
  The<SectionManager>().onSectionPurchased(1);
  EXPECT_FLOAT_EQ(The<ExpensesManager>().RentAmount(), rent + The<IDManager>().SectionSO(1)->DailyRentAddition);
}

}  // namespace
}  // namespace aisle
