/*
 * Exercises racks end to end: boxes are stacked, taken, relabelled, moved and reloaded, and after
 * the changes the slot's data, its label and the manager's product lookups must agree. The tests
 * start with two racks of two slots, stack boxes through one helper, and read the outcome from the
 * slot and the manager. The two reload tests copy the saved rack records, destroy the manager, put
 * the copy back and start a new manager without spawning racks, so the racks that appear come from
 * the records.
 */
#include "goods/shelves_fixture.h"

namespace aisle {
namespace {

class RacksTest : public ShelvesTest {
 protected:
  RacksTest() {
    StartRacks(2);
    // Subscribed after StartRacks has run its step, so the arrival of the two initial racks is not
    // counted.
    racks->OnRackCountChanged.Add(&app, [this] { ++countChanges; });
  }

  void Stack(RackSlot& slot, Box& box) {
    box.SetRacked(true);
    slot.AddBox(kBoxType, box);
  }

  int countChanges = 0;
};

TEST_F(RacksTest, ASlotStacksUpToItsBoxTypesCountAndHandsOutTheLastBoxFirst) {
  RackSlot& slot = RackSlotOf(0, 0);
  std::vector<Box*> stacked;
  // The box type stacks four to a slot, so the slot must have room before each of the four
  // additions and none after. Four boxes of 5 units give the label its 20.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(slot.Full());
    stacked.push_back(&BoxOf(kOats, 5));
    Stack(slot, *stacked.back());
  }
  EXPECT_TRUE(slot.Full());
  EXPECT_TRUE(inventory->Boxes().empty()) << "racked boxes are not loose";
  EXPECT_EQ(slot.m_Label->m_ProductCount->GetText(), "20");
  EXPECT_EQ(racks->GetRackSlotThatHas(kOats), &slot);

  for (int i = 3; i >= 0; --i) EXPECT_EQ(slot.TakeBoxFromRack(), stacked[i]);
  // Taking from an empty slot yields null.
  EXPECT_EQ(slot.TakeBoxFromRack(), nullptr);
  EXPECT_EQ(inventory->Boxes().size(), 4u);
  // Taking the last box resets the box type to -1 and drops the slot from the product lookup, but
  // the label stays, so the slot remains kept for its product.
  EXPECT_TRUE(slot.HasLabel());
  EXPECT_EQ(slot.CurrentBoxID(), -1);
  EXPECT_EQ(slot.m_Label->m_ProductCount->GetText(), "0");
  EXPECT_EQ(racks->GetRackSlotThatHas(kOats), nullptr);
}

TEST_F(RacksTest, AnEmptyBoxInAnEmptySlotSetsTheBoxTypeButNoLabel) {
  RackSlot& slot = RackSlotOf(0, 0);
  // An empty box is written as product -1 with 0 units.
  Stack(slot, BoxOf(-1, 0));
  EXPECT_EQ(slot.CurrentBoxID(), kBoxType);
  EXPECT_FALSE(slot.HasLabel());
  EXPECT_FALSE(slot.m_Label->Enabled());

  // Emptied of a product's boxes, the slot takes an empty box, which leaves it unlabelled, and its label goes.
  RackSlot& kept = RackSlotOf(0, 1);
  Stack(kept, BoxOf(kOats, 5));
  kept.TakeBoxFromRack();
  // Checked first, because the label must still be showing here for its disappearance below to
  // prove anything.
  ASSERT_TRUE(kept.m_Label->Enabled());
  Stack(kept, BoxOf(-1, 0));
  EXPECT_FALSE(kept.HasLabel());
  EXPECT_FALSE(kept.m_Label->Enabled());
}

TEST_F(RacksTest, AFullBoxOnAStackOfEmptyBoxesRelabelsTheSlot) {
  RackSlot& slot = RackSlotOf(0, 0);
  Stack(slot, BoxOf(kOats, 5));
  // Only the count drops to 0, so the slot still carries the oats label when the tea arrives.
  slot.Data()->RackedBoxDatas[0]->ProductCount = 0;  // The player has emptied it onto a shelf.
  Stack(slot, BoxOf(kTea, 5));
  EXPECT_EQ(slot.Data()->ProductID, kTea);
  EXPECT_EQ(racks->GetRackSlotThatHas(kTea), &slot);
  EXPECT_TRUE(racks->ProductsInRacks() == std::vector<int>{kTea});
  EXPECT_EQ(slot.m_Label->m_ProductCount->GetText(), "5");

  Stack(slot, BoxOf(-1, 0));
  EXPECT_EQ(slot.Data()->ProductID, kTea) << "an empty box does not relabel a stack";
}

TEST_F(RacksTest, ASpaceIsFoundInASlotKeptForTheProductBeforeAnUnusedOne) {
  Stack(RackSlotOf(0, 0), BoxOf(kTea, 5));
  RackSlotOf(0, 1).Data()->ProductID = kOats;  // Labelled, without boxes.
  EXPECT_EQ(racks->GetRackSlotThatHasSpaceFor(kOats, kBoxType), &RackSlotOf(0, 1));
  EXPECT_EQ(racks->GetRackSlotThatHasSpaceFor(kTea, kBoxType), &RackSlotOf(0, 0));
  // Milk has no slot of its own and the first slot holds tea, so the search settles on the second,
  // although that one is labelled for oats.
  EXPECT_EQ(racks->GetRackSlotThatHasSpaceFor(kMilk, kBoxType), &RackSlotOf(0, 1)) << "no box type and no boxes";
  // With the tea box from above these make four, which fills the slot. The oats box then occupies
  // the other slot of this rack, leaving the second rack as the nearest free place.
  for (int i = 0; i < 3; ++i) Stack(RackSlotOf(0, 0), BoxOf(kTea, 5));
  Stack(RackSlotOf(0, 1), BoxOf(kOats, 5));
  EXPECT_EQ(racks->GetRackSlotThatHasSpaceFor(kTea, kBoxType), &RackSlotOf(1, 0)) << "the full slot is passed over";
}

TEST_F(RacksTest, ARackSlotsLabelClearsWhileItHoldsOnlyEmptyBoxes) {
  RackSlot& slot = RackSlotOf(0, 0);
  Stack(slot, BoxOf(kOats, 5));
  slot.m_Label->InstantInteract();
  EXPECT_TRUE(slot.m_Label->Enabled()) << "refused: its box holds units";
  slot.Data()->RackedBoxDatas[0]->ProductCount = 0;
  slot.m_Label->InstantInteract();
  EXPECT_FALSE(slot.m_Label->Enabled());
  EXPECT_FALSE(slot.HasLabel());
  EXPECT_EQ(slot.Boxes().size(), 1u) << "the empty box stays";
  EXPECT_TRUE(racks->ProductsInRacks().empty());
}

TEST_F(RacksTest, BoxesMovedWithTheirRackComeBackInItAtItsNewPlace) {
  Stack(RackSlotOf(1, 0), BoxOf(kOats, 5));
  app.Run(0.5f);  // The box has settled in its slot.
  Rack& rack = *racks->Racks()[1];
  // Measured from the rack, before the move, so the same offset can be expected wherever the rack
  // ends up.
  const Vec3 offset = RackSlotOf(1, 0).Boxes()[0]->Object().Position() - rack.Object().Position();
  rack.Object().SetPosition(rack.Object().Position() + Vec3(3, 0, 1));
  rack.Place();
  app.Step();
  // Copied before the manager goes, since the copy replaces the live list after the old racks have
  // been destroyed.
  const RecordList<RackData> saved = core.Progress().RackDatas;

  racks->Object().Destroy();
  app.Step();
  core.Progress().RackDatas = saved;
  StartRacks(0);
  const Rack& again = *racks->Racks()[1];
  const Box& box = *RackSlotOf(1, 0).Boxes()[0];
  EXPECT_LT(glm::distance(box.Object().Position() - again.Object().Position(), offset), 0.01f)
      << "the box stands where it stood in the rack, not where the rack stood before";
}

TEST_F(RacksTest, ASavedRackComesBackWithItsBoxesAndBoxingItDropsThemFromTheSave) {
  Stack(RackSlotOf(1, 1), BoxOf(kOats, 5));
  Stack(RackSlotOf(1, 1), BoxOf(kOats, 3));
  const RecordList<RackData> saved = core.Progress().RackDatas;
  ASSERT_EQ(saved.size(), 2u);

  racks->Object().Destroy();
  app.Step();
  core.Progress().RackDatas = saved;
  StartRacks(0);
  ASSERT_EQ(racks->Racks().size(), 2u);
  RackSlot& slot = RackSlotOf(1, 1);
  EXPECT_EQ(slot.Boxes().size(), 2u);
  EXPECT_EQ(slot.Data()->TotalProductCount(), 8);
  EXPECT_TRUE(slot.Boxes()[0]->Racked());
  EXPECT_EQ(racks->GetRackSlotThatHas(kOats), &slot);

  Rack& rack = *racks->Racks()[1];
  // The reloaded manager is a new object, so the subscription made in the constructor does not
  // reach it.
  racks->OnRackCountChanged.Add(&app, [this] { ++countChanges; });
  rack.Despawn();
  EXPECT_EQ(countChanges, 1);
  EXPECT_EQ(core.Progress().RackDatas.size(), 1u);
  EXPECT_EQ(core.Progress().RackDatas[0], racks->Racks()[0]->Data());
  app.Run(0.5f);
  // The pool hands back the very rack that was despawned, which the next check insists on.
  // Otherwise empty slots would prove nothing, as a newly made rack has empty slots anyway.
  auto* again = Pool::Spawn<Rack>(IDManager::Instance()->FurnitureSO(kRack)->FurniturePrefab);
  ASSERT_EQ(again, &rack);
  for (RackSlot* emptied : again->RackSlots()) EXPECT_FALSE(emptied->HasBox());
}

}  // namespace
}  // namespace aisle
