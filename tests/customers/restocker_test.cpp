/*
 * Runs restockers inside small stores built in memory and checks which display slots and products
 * they take up, who may release a product's reservation, and what remains once one of them is let
 * go. The roster is the shared state: it records which products are occupied, and two restockers
 * keep apart through it. The first fixture offers no possible work, while the second has a shelf,
 * a rack and two restockers. Expectations depend on how far Run or Step has moved the app, so the
 * durations are part of the tests.
 */
#include "customers/staff/restocker.h"
#include "customers/staff/employee_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack_manager.h"
#include "goods/shelves_fixture.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// A restocker in a store whose displayed-count table lists two products and that has neither displays nor racks.
struct BareStore {
  explicit BareStore(TestApp& testApp) : app(testApp), core(testApp, {.m_Products = {Cereal()}}) {
    // Product 5 stands at zero displayed units and so looks like work by this table alone, but
    // there is no slot to fill and no box to fetch.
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
  // The reservation goes straight to the roster, so the restocker under test holds no claim to
  // product 5.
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
  // Half of a slot's 16 units is 8, and the limit is inclusive: 8 qualifies, while 9 of 16 is
  // about 0.56 and does not.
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
  // No entry at all differs from an entry of zero units: {5, 0} above still names a product to
  // bring.
  slot.Data()->Products.clear();
  EXPECT_FALSE(store.restocker->IsDisplaySlotAvailableToRestock(slot)) << "an unlabelled slot is nobody's work";
}

/// Two restockers beside the fixture's long shelf and rack. They have no legs: each walk ends where it starts, so only
/// the work at hand is watched, not the way to it.
class TwoRestockers : public ShelvesTest {
 protected:
  TwoRestockers() {
    StartDisplays({{kLongShelf, Vec3(0, 0, 0)}});
    StartRacks(1);
    app.Build([&](SceneObject& root) {
      SceneObject& staff = root.AddChild("Staff");
      roster = staff.Add<EmployeeManager>();
      for (const int id : {1, 2}) {
        roster->m_RestockerSpawnPositions.emplace_back(&staff.AddChild("Spot", {3.f + static_cast<float>(id), 0, 0}));
        auto& restocker = root.AddChild("Restocker").Add<Restocker>();
        restocker.SetRestockerID(id);
        restocker.m_BoxHolder = &restocker.Object().AddChild("Hands", {0, 1, 0.4f});
        restocker.m_MinFillRateForDisplaySlotsToRestock = 0.5f;
        team.emplace_back(&restocker);
      }
    });
    app.Step();
  }

  // Counts from zero in the order of creation, so Staff(0) is the restocker with ID 1.
  Restocker& Staff(int index) const { return *team[static_cast<size_t>(index)]; }

  Ref<EmployeeManager> roster;
  std::vector<Ref<Restocker>> team;
};

TEST_F(TwoRestockers, TakeTheEmptiestProductFirstEachOnItsOwnAndLetGoOfItWhenFired) {
  Fill(SlotOf(0, 0), kOats, 2);  // 2 of 6: at or below half, so it wants units too
  // Writing the record directly labels the slot for tea with no units, and the table entry below
  // is set by hand to match.
  SlotOf(0, 1).Data()->Products = {{kTea, 0}};
  core.Progress().DisplayedProductData[kTea] = 0;
  Box& tea = BoxOf(kTea, 6);
  RackSlotOf(0, 0).AddBox(kBoxType, tea);
  Box& oats = BoxOf(kOats, 6);
  RackSlotOf(0, 1).AddBox(kBoxType, oats);

  // By 5.2 seconds both have chosen and reserved a product; the further second is for lifting the
  // boxes off the rack.
  app.Run(5.2f);
  EXPECT_EQ(Staff(0).TargetProductID(), kTea) << "the product with nothing on display comes first";
  EXPECT_EQ(Staff(1).TargetProductID(), kOats) << "the other restocker leaves it alone";
  EXPECT_TRUE(roster->IsProductOccupied(kTea) && roster->IsProductOccupied(kOats));
  app.Run(1);
  ASSERT_EQ(Staff(0).CarriedBox(), &tea);
  ASSERT_EQ(Staff(1).CarriedBox(), &oats);
  EXPECT_FALSE(RackSlotOf(0, 0).HasBox() || RackSlotOf(0, 1).HasBox()) << "both boxes are off the rack";

  Staff(0).DropTheBox();
  EXPECT_FALSE(roster->IsProductOccupied(kTea)) << "its product is free for others";
  EXPECT_TRUE(roster->IsProductOccupied(kOats)) << "the other's is not its own to free";
  // The inventory lists shared records, so a box is looked up by its Data() pointer.
  EXPECT_EQ(std::ranges::count(inventory->Boxes(), tea.Data()), 0) << "a fired restocker's box is discarded";
  EXPECT_EQ(std::ranges::count(inventory->Boxes(), oats.Data()), 1);
  EXPECT_TRUE(Staff(0).State() == RestockerState::IDLE && !Staff(0).CarryingBox());
}

}  // namespace
}  // namespace aisle
