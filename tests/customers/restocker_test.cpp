#include "customers/staff/restocker.h"
#include "customers/staff/employee_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack_manager.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// A restocker in a store whose displayed-count table lists two products and that has neither displays nor racks.
struct BareStore {
  explicit BareStore(TestApp& testApp) : app(testApp), core(testApp) {
    core.Progress().DisplayedProductData = {{5, 0}, {6, 3}};
    app.Build([&](SceneObject& root) {
      root.AddChild("Stock").Add<InventoryManager>();
      root.AddChild("Displays").Add<DisplayManager>();
      root.AddChild("Racks").Add<RackManager>();
      SceneObject& staff = root.AddChild("Staff");
      roster = staff.Add<EmployeeManager>();
      roster->m_RestockerSpawnPositions.emplace_back(&staff.AddChild("Spot", {2, 0, 0}));
      restocker = root.AddChild("Restocker").Add<Restocker>();
      restocker->SetRestockerID(1);
    });
    app.Step();
  }

  TestApp& app;
  CoreManagers core;
  Ref<EmployeeManager> roster;
  Ref<Restocker> restocker;
};

TEST(Restocker, LeavesAnotherRestockersReservationAloneWhenItFindsNoWork) {
  TestApp app;
  BareStore store(app);
  store.roster->OccupyProductID(5, true);  // another restocker works on it
  store.app.Run(6);
  EXPECT_EQ(store.restocker->State(), RestockerState::IDLE) << "it looked for work, found none, and waits";
  EXPECT_TRUE(store.roster->IsProductOccupied(5)) << "the reservation was not its own to release";

  store.restocker->DropTheBox();
  EXPECT_TRUE(store.roster->IsProductOccupied(5));
  EXPECT_EQ(store.restocker->State(), RestockerState::IDLE);
  EXPECT_FALSE(store.restocker->CarryingBox());
}

}  // namespace
}  // namespace aisle
