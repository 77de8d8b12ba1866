#include "customers/staff/restocker.h"
#include "customers/staff/employee_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack_manager.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// A restocker in a store whose displayed-count table lists two products and that has neither displays nor racks.
struct BareStore {
  explicit BareStore(TestApp& testApp) : app(testApp), core(testApp, {.m_Products = {Cereal()}}) {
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

  /// Sixteen to a display slot.
  static const ProductSO* Cereal() {
    ProductSO product;
    product.ID = 5;
    product.GridLayoutInStorage.productCount = 16;
    return Define(std::move(product));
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

TEST(Restocker, ASlotQualifiesUpToTheFillShareOfItsRoom) {
  TestApp app;
  BareStore store(app);
  store.restocker->m_MinFillRateForDisplaySlotsToRestock = 0.5f;
  auto& slot = store.app.Add("Slot").Add<DisplaySlot>();
  const struct {
    int units;
    bool qualifies;
  } cases[] = {{0, true}, {8, true}, {9, false}, {16, false}};
  for (const auto& c : cases) {
    slot.Data()->Products = {{5, c.units}};
    EXPECT_EQ(store.restocker->IsDisplaySlotAvailableToRestock(slot), c.qualifies) << c.units << " of 16";
  }
  slot.Data()->Products.clear();
  EXPECT_FALSE(store.restocker->IsDisplaySlotAvailableToRestock(slot)) << "an unlabelled slot is nobody's work";
}

}  // namespace
}  // namespace aisle
