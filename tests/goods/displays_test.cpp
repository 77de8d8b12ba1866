/*
 * Stocks, empties, reloads and boxes up shop displays, and checks that the slots, the manager's
 * lists of slots by product and the saved records keep telling the same story. StartDisplays comes
 * first in each test, because SlotOf and the manager work on what it sets up. A slot keeps its
 * product as a label after the last unit is taken, so many checks ask separately for labelled
 * slots and for slots with stock.
 */
#include "goods/displays/display_interaction.h"
#include "goods/shelves_fixture.h"

namespace aisle {
namespace {

// A unit's collider is off while it stands on a slot and on again once taken, so the collider
// tells which state it is in.
bool Shelved(const Product* unit) { return !unit->Object().Get<Collider>()->Enabled(); }

TEST_F(ShelvesTest, ASlotHandsOutTheUnitPlacedLastAndKeepsItsLabelWhenEmpty) {
  StartDisplays({{kSmallShelf, {}}});
  DisplaySlot& slot = SlotOf(0, 0);
  // Remembers the order of placing, so the loop below can walk it backwards and expect unit 2,
  // then 1, then 0.
  std::vector<Product*> placed;
  for (int i = 0; i < 3; ++i) {
    placed.push_back(&Unit(kOats));
    slot.AddProduct(kOats, *placed.back());
  }
  EXPECT_EQ(slot.Data()->FirstItemCount(), 3);
  EXPECT_TRUE(slot.m_PriceTag->Enabled());
  EXPECT_TRUE(slot.m_Label->Enabled());
  EXPECT_EQ(slot.m_Label->m_ProductCount->GetText(), "3");
  EXPECT_TRUE(std::ranges::all_of(placed, Shelved)) << "units on a slot stay out of the physics world";

  for (int i = 2; i >= 0; --i) {
    Product* unit = slot.TakeProductFromDisplay();
    EXPECT_EQ(unit, placed[i]);
    EXPECT_FALSE(Shelved(unit));
  }
  // Taking from an empty slot gives null and leaves the label and the product in place.
  EXPECT_EQ(slot.TakeProductFromDisplay(), nullptr);
  EXPECT_EQ(slot.ProductID(), kOats);
  EXPECT_FALSE(slot.HasProduct());
  EXPECT_FALSE(slot.m_PriceTag->Enabled());
  EXPECT_TRUE(slot.m_Label->Enabled());
  EXPECT_EQ(slot.m_Label->m_ProductCount->GetText(), "0");
  // With false the list includes labelled slots that hold no units; with true it is limited to
  // slots with stock, which is why the same slot is missing two lines down.
  EXPECT_EQ(displays->GetDisplaySlots(kOats, false), std::vector<DisplaySlot*>{&slot});
  EXPECT_EQ(displays->GetLabeledEmptyDisplaySlots(kOats), std::vector<DisplaySlot*>{&slot});
  EXPECT_TRUE(displays->GetDisplaySlots(kOats, true).empty());

  slot.AddProduct(kOats, Unit(kOats));
  EXPECT_EQ(displays->GetDisplaySlots(kOats)->size(), 1u) << "refilling lists the slot once";
}

TEST_F(ShelvesTest, AnEmptySlotTakesAnotherProductAndMovesToItsList) {
  StartDisplays({{kSmallShelf, {}}});
  DisplaySlot& slot = SlotOf(0, 1);
  slot.AddProduct(kOats, Unit(kOats));
  slot.TakeProductFromDisplay();
  slot.AddProduct(kTea, Unit(kTea));
  // This form returns a pointer to the product's list, and null once no slot carries the product,
  // so callers must check it before use.
  EXPECT_EQ(displays->GetDisplaySlots(kOats), nullptr);
  EXPECT_EQ(displays->GetDisplaySlots(kTea, true), std::vector<DisplaySlot*>{&slot});
  EXPECT_EQ(slot.ProductID(), kTea);
  // The old product's entry has to leave the record when the slot is relabelled, or the slot would
  // be saved with two products.
  EXPECT_EQ(slot.Data()->Products.size(), 1u);
}

TEST_F(ShelvesTest, ASlotIsFullAtItsProductsCapacityAndCountsAddUp) {
  StartDisplays({{kSmallShelf, {}}, {kSmallShelf, {3, 0, 0}}});
  EXPECT_FALSE(SlotOf(0, 0).Full()) << "an unlabelled slot is never full";
  // Stops one unit short, so the next unit added is the one that makes the slot full.
  Fill(SlotOf(0, 0), kOats, kUnitsOnSlot - 1);
  EXPECT_FALSE(SlotOf(0, 0).Full());
  SlotOf(0, 0).AddProduct(kOats, Unit(kOats));
  EXPECT_TRUE(SlotOf(0, 0).Full());
  Fill(SlotOf(1, 2), kOats, 2);
  SlotOf(0, 1).AddProduct(kOats, Unit(kOats));
  SlotOf(0, 1).TakeProductFromDisplay();
  EXPECT_EQ(displays->GetDisplayedProductCount(kOats), kUnitsOnSlot + 2) << "a labelled empty slot adds nothing";
  EXPECT_EQ(displays->GetDisplayedProductCount(kTea), 0);
  // Slot 2 of the second display has stock too, yet the answer is expected to be fixed, which fits
  // a draw that leaves out the last of several.
  EXPECT_EQ(displays->GetRandomFilledDisplay(), &SlotOf(0, 0));
}

TEST_F(ShelvesTest, ARandomSlotIsNeverTheLastOfSeveral) {
  StartDisplays({{kSmallShelf, {}}});
  const Display& display = *displays->Displays()[0];
  std::set<DisplaySlot*> drawn;
  // With an even draw between two slots, the chance that 200 tries miss one of them is negligible,
  // so the exact set can be compared.
  for (int i = 0; i < 200; ++i) drawn.insert(display.RandomSlot());
  EXPECT_EQ(drawn, (std::set<DisplaySlot*>{&SlotOf(0, 0), &SlotOf(0, 1)}));
  EXPECT_NE(displays->GetRandomDisplaySlot(), &SlotOf(0, 2));
}

TEST_F(ShelvesTest, ALabelIsClearedOnlyOnceItsSlotIsEmpty) {
  StartDisplays({{kSmallShelf, {}}});
  DisplaySlot& slot = SlotOf(0, 0);
  Fill(slot, kOats, 2);
  EXPECT_FALSE(slot.m_Label->InstantInteract());
  EXPECT_TRUE(slot.m_Label->Enabled()) << "refused: the slot still holds units";
  EXPECT_EQ(slot.ProductID(), kOats);
  // Taking both units empties the slot but keeps its label; it takes the interaction below to
  // reset the product to 0.
  slot.TakeProductFromDisplay();
  slot.TakeProductFromDisplay();
  slot.m_Label->InstantInteract();
  EXPECT_FALSE(slot.m_Label->Enabled());
  EXPECT_EQ(slot.ProductID(), 0);
  EXPECT_FALSE(displays->HasAnythingDisplayed());
}

TEST_F(ShelvesTest, ACarriedDisplayLeavesTheIndexUntilItIsPlaced) {
  StartDisplays({{kSmallShelf, {}}});
  Display& display = *displays->Displays()[0];
  Fill(SlotOf(0, 0), kOats, 2);
  // Leaves one slot stocked and one labelled but empty, since both kinds must return to the lists
  // after the display is placed.
  SlotOf(0, 1).AddProduct(kTea, Unit(kTea));
  SlotOf(0, 1).TakeProductFromDisplay();
  display.RemoveFromDisplayManagerWhileCarrying();
  EXPECT_FALSE(displays->HasAnythingDisplayed());
  display.AddBackToDisplayManagerAfterPlaced();
  EXPECT_EQ(displays->GetDisplaySlots(kOats, false), std::vector<DisplaySlot*>{&SlotOf(0, 0)});
  EXPECT_EQ(displays->GetDisplaySlots(kTea, false), std::vector<DisplaySlot*>{&SlotOf(0, 1)});
  // The third slot was never labelled and has product 0, which must not get a list of its own.
  EXPECT_EQ(displays->GetDisplaySlots(0), nullptr);
}

TEST_F(ShelvesTest, ASavedListBringsBackEachDisplayWithItsUnitsAndMendsWhatItCan) {
  // Builds a saved display with the given number of slot entries. A pair with count 0 makes a
  // label without units, and entries beyond the given pairs, or with product 0, stay unlabelled.
  const auto record = [](int furniture, int entries, Vec3 position, std::vector<std::pair<int, int>> slots) {
    auto data = std::make_shared<DisplayData>();
    data->FurnitureID = furniture;
    data->Transform.Position = position;
    for (int i = 0; i < entries; ++i) {
      auto slot = std::make_shared<ItemQuantity>();
      if (i < static_cast<int>(slots.size()) && slots[i].first != 0) slot->Products[slots[i].first] = slots[i].second;
      data->DisplaySlots.push_back(slot);
    }
    return data;
  };
  // The first three records carry no usable furniture id, and the display is found from the number
  // of entries: 5 gives the short shelf and 8 the long one. The record with 6 ends up on the small
  // shelf and is cut to its 3 slots. Furniture 77 is unknown, so its record is dropped and three
  // remain.
  core.Progress().DisplayDatas = {
      record(-1, 5, {1, 0, 0}, {{kOats, 4}, {kTea, 0}}),
      record(-1, 8, {2, 0, 0}, {}),
      record(-1, 6, {3, 0, 0}, {{999, 3}, {kTea, 500}}),
      record(77, 3, {4, 0, 0}, {}),
  };
  // The scene's own shelf at x 9 is not among the three displays checked below: a saved list
  // replaces the scene's layout.
  StartDisplays({{kLongShelf, {9, 0, 9}}});
  const auto errors = app.TakeErrors();
  EXPECT_EQ(errors.size(), 4u) << "the unknown product and the unknown furniture, each twice: "
                               << testing::PrintToString(errors);

  ASSERT_EQ(displays->Displays().size(), 3u);
  const struct {
    int furniture;
    size_t slots;
  } expected[] = {{kShortShelf, 5}, {kLongShelf, 8}, {kSmallShelf, 3}};
  for (int i = 0; i < 3; ++i) {
    const Display& display = *displays->Displays()[i];
    EXPECT_EQ(display.ID(), expected[i].furniture);
    EXPECT_EQ(display.DisplaySlots().size(), expected[i].slots);
    // The records were written with x 1, 2 and 3, so display i is expected at i + 1, which also
    // checks that the order is kept.
    EXPECT_TRUE(Near(display.Object().Position(), {i + 1.f, 0, 0}));
    EXPECT_EQ(core.Progress().DisplayDatas[i]->DisplaySlots.size(), expected[i].slots) << "the record fits its display";
  }
  EXPECT_EQ(SlotOf(0, 0).Products().size(), 4u);
  EXPECT_EQ(displays->GetDisplaySlots(kOats, true), std::vector<DisplaySlot*>{&SlotOf(0, 0)});
  EXPECT_EQ(displays->GetLabeledEmptyDisplaySlots(kTea), std::vector<DisplaySlot*>{&SlotOf(0, 1)});
  EXPECT_EQ(SlotOf(2, 0).ProductID(), 0) << "an unknown product is cleared";
  EXPECT_EQ(SlotOf(2, 1).Products().size(), static_cast<size_t>(kUnitsOnSlot)) << "a huge count is cut to the slot";
  EXPECT_EQ(core.Progress().DisplayDatas.size(), 3u);
  // This compares pointers. The slot works on the saved record itself, so a change in stock is in
  // the progress without being copied back.
  EXPECT_EQ(core.Progress().DisplayDatas[0]->DisplaySlots[0], SlotOf(0, 0).Data()) << "the slots keep the records";
}

// With nothing saved, the displays found in the scene are kept, and their own data objects become
// the records, in the same order.
TEST_F(ShelvesTest, AnEmptySavedListMakesTheScenesDisplaysTheStartingLayout) {
  StartDisplays({{kLongShelf, {1, 0, 2}}, {kShortShelf, {3, 0, 2}}});
  ASSERT_EQ(displays->Displays().size(), 2u);
  EXPECT_EQ(displays->Displays()[1]->ID(), kShortShelf);
  EXPECT_TRUE(Near(displays->Displays()[1]->Object().Position(), {3, 0, 2}));
  ASSERT_EQ(core.Progress().DisplayDatas.size(), 2u);
  EXPECT_EQ(core.Progress().DisplayDatas[0], displays->Displays()[0]->Data());
  EXPECT_EQ(core.Progress().DisplayDatas[0]->DisplaySlots.size(), 8u);
  EXPECT_EQ(core.Progress().DisplayDatas[1]->FurnitureID, kShortShelf);
}

TEST_F(ShelvesTest, BoxingADisplayTakesItsUnitsOutOfTheCountsAndTheNextOneFromThePoolIsEmpty) {
  StartDisplays({{kSmallShelf, {}}});
  Display& display = *displays->Displays()[0];
  Fill(SlotOf(0, 0), kOats, 3);
  // Makes sure the units were counted at all, so that the 0 after boxing means they were taken
  // out.
  ASSERT_EQ(inventory->Products().ValueOr(kOats, 0), 3);
  display.Despawn();
  EXPECT_TRUE(core.Progress().DisplayDatas.empty());
  EXPECT_EQ(inventory->Products().ValueOr(kOats, 0), 0) << "no phantom stock";
  EXPECT_FALSE(displays->HasAnythingDisplayed());
  // The display reaches its pool some time after Despawn, so the clock runs before the check.
  app.Run(0.5f);
  ASSERT_TRUE(Pool::IsWaiting(display.Object()));

  auto* again = Pool::Spawn<Display>(IDManager::Instance()->FurnitureSO(kSmallShelf)->FurniturePrefab);
  ASSERT_EQ(again, &display) << "the pool hands out the same display";
  for (const auto& slot : again->Data()->DisplaySlots) EXPECT_FALSE(slot->HasLabel());
  EXPECT_TRUE(again->DisplaySlots()[0]->Products().empty());
  EXPECT_FALSE(again->DisplaySlots()[0]->m_Label->Enabled());

  app.Step();
  DisplaySlot& slot = *again->DisplaySlots()[0];
  slot.AddProduct(kTea, Unit(kTea));
  // Blanks the text and raises the price event by hand. A slot that had not subscribed again after
  // its time in the pool would keep the blank.
  slot.m_PriceTag->m_PriceText->SetText(PriceTag::kNoPrice);
  PriceManager::Find()->onPriceSet(kTea);
  EXPECT_NE(slot.m_PriceTag->m_PriceText->GetText(), PriceTag::kNoPrice) << "a slot in its second life hears of prices";
}

}  // namespace
}  // namespace aisle
