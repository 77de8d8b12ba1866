/*
 * Checks the life of a stock box: where its units sit, how it opens, shuts, fills and empties, how
 * it returns from its pool, and when the rules refuse a move. A box shows its state in three ways
 * that change at different moments: the record, which can outlast the box's use; the live unit
 * objects; and the look drawn. Opening and closing each hold a lock that 0.75 seconds outlast, and
 * waits of 0.6 and 0.15 seconds straddle the moment the flaps are shut. The rules return the
 * reason for refusing, or nothing when the move is allowed.
 */
#include "goods/boxes/box_rules.h"
#include "goods/boxes/grid_layout_previews.h"
#include "goods/boxes/item_position.h"
#include "goods/stock_fixture.h"

namespace aisle {
namespace {

TEST(ItemPosition, RowsRunLeftRowsFollowBackwardsAndLayersStackUp) {
  // An index splits into column, row and layer by the placement. For {3, 2} and index 11, column
  // 11 % 3 = 2 gives x -0.2, row 11 / 3 % 2 = 1 gives z 0.15, and layer 11 / 6 = 1 gives y 0.2. A
  // zero in the placement must not fail: {0, 2} gives the origin, and {3, 0} still gets its
  // column, 7 % 3 = 1.
  const struct {
    Vec2i placement;
    int index;
    Vec3 expected;
  } cases[] = {
      {{3, 2}, 0, {0, 0, 0}},       {{3, 2}, 4, {-0.1f, 0, 0.15f}}, {{3, 2}, 6, {0, 0.2f, 0}},
      {{3, 2}, 11, {-0.2f, 0.2f, 0.15f}}, {{0, 2}, 5, {0, 0, 0}}, {{3, 0}, 7, {-0.1f, 0, 0}},
  };
  for (const auto& c : cases) {
    const ProductGridLayout units{.spacing = {0.1f, 0.2f, 0.15f}, .productPlacement = c.placement};
    const BoxGridLayout boxes{.spacing = {0.1f, 0.2f, 0.15f}, .itemPlacement = c.placement};
    EXPECT_TRUE(Near(ItemPosition::GetPosition(units, c.index), c.expected)) << c.index;
    EXPECT_TRUE(Near(ItemPosition::GetPosition(boxes, c.index), c.expected)) << c.index;
  }
}

using Boxes = StockTest;

TEST_F(Boxes, ADeliveredBoxHoldsThePurchaseAmountAndTakesMoreBackUpToItsCapacity) {
  Box& box = NewBox(kA);
  EXPECT_EQ(box.Data()->ProductCount, 12);
  EXPECT_EQ(box.Size(), BoxSize::_20x20x10);
  EXPECT_FALSE(box.Full());
  EXPECT_EQ(inventory->Boxes(), RecordList<BoxData>{box.Data()});
  EXPECT_TRUE(box.m_IconCanvas->ActiveSelf());

  box.OpenBox();
  app.Run(0.8f);
  Box& other = NewBox(kA, {2, 0, 0});
  other.OpenBox();
  // Twelve and four make 16, the capacity, so the last unit lands on grid index 15 as checked
  // below.
  for (int i = 0; i < 4; ++i) {
    Product* unit = other.GetProductFromBox();
    unit->Object().Get<Collider>()->SetEnabled(true);  // As a display slot leaves a unit that it hands out.
    box.AddProduct(kA, unit);
    EXPECT_FALSE(unit->Object().Get<Collider>()->Enabled()) << "a unit in a box does not collide with it";
  }
  app.Run(0.5f);
  EXPECT_EQ(box.Data()->ProductCount, 16);
  EXPECT_TRUE(box.Full());
  EXPECT_EQ(LiveUnits(box), 16);
  EXPECT_TRUE(Near(box.Products().back()->Object().LocalPosition(), ItemPosition::GetPosition(Def(kA).GridLayoutInBox, 15)));
  EXPECT_TRUE(Near(box.Products().back()->Object().LocalScale(), Vec3(0.9f)));
}

TEST_F(Boxes, OpeningAndClosingEachHoldALockAndClosingPutsTheUnitsAwayButKeepsTheCount) {
  Box& box = NewBox(kA);
  box.OpenBox();
  EXPECT_TRUE(box.IsOpen());
  EXPECT_FALSE(box.m_IconCanvas->ActiveSelf());
  EXPECT_EQ(LiveUnits(box), 12);
  // Comes within the lock that opening took, so the request has no effect.
  box.CloseBox(false);
  EXPECT_TRUE(box.IsOpen()) << "a second request within the lock is ignored";

  app.Run(0.75f);
  box.CloseBox(false);
  // IsOpen turns false with the request, while the units are put away between 0.5 and 0.8 seconds
  // later. Code that needs the flaps shut cannot rely on IsOpen.
  EXPECT_FALSE(box.IsOpen());
  app.Run(0.5f);
  EXPECT_EQ(LiveUnits(box), 12) << "the units stay until the flaps are shut";
  app.Run(0.3f);
  EXPECT_EQ(LiveUnits(box), 0);
  EXPECT_EQ(box.Data()->ProductCount, 12);
  EXPECT_TRUE(box.m_IconCanvas->ActiveSelf());

  box.OpenBox();
  ASSERT_EQ(LiveUnits(box), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(Near(box.Products()[i]->Object().LocalPosition(), ItemPosition::GetPosition(Def(kA).GridLayoutInBox, i)));
  }
}

TEST_F(Boxes, UnitsLeaveLastInFirstOutAndAnEmptyBoxTakesAnyProductOfItsSize) {
  Box& box = NewBox(kA);
  box.OpenBox();
  // The last unit in the list is the first one out; the remaining eleven follow, and the null
  // after them ends the loop.
  const Product* last = box.Products().back();
  EXPECT_EQ(box.GetProductFromBox(), last);
  std::vector<Product*> taken;
  while (Product* unit = box.GetProductFromBox()) taken.push_back(unit);
  EXPECT_EQ(taken.size(), 11u);
  // The last unit takes the product label with it, which lets the box accept kB below. The record
  // stays in the inventory while the box is empty.
  EXPECT_EQ(box.Data()->ProductID, kNoID);
  EXPECT_EQ(box.Data()->ProductCount, 0);
  EXPECT_EQ(box.Product(), nullptr);
  EXPECT_EQ(box.GetProductFromBox(), nullptr);
  box.AddProduct(kB, nullptr);
  EXPECT_EQ(box.Product(), nullptr) << "nothing added is nothing changed";

  box.AddProduct(kB, taken.front());
  EXPECT_EQ(box.Product(), &Def(kB));
  EXPECT_EQ(box.Data()->ProductCount, 1);
  EXPECT_EQ(inventory->Boxes().size(), 1u) << "a refilled box is not listed again";
}

TEST_F(Boxes, RackingAnOpenBoxClosesItAtOnceEvenDuringItsLock) {
  Box& box = NewBox(kA);
  box.OpenBox();
  // Racking does not wait for the lock that turns a plain close away. InstantInteract below undoes
  // the racking and its tag.
  box.SetRacked(true);
  EXPECT_FALSE(box.IsOpen());
  EXPECT_EQ(box.Object().Tag(), "Racked Box");
  box.InstantInteract();
  EXPECT_FALSE(box.Racked());
  EXPECT_EQ(box.Object().Tag(), "Untagged");
}

TEST_F(Boxes, ABoxBackFromItsPoolIsClosedEmptyAndHasARecordOfItsOwn) {
  Box& box = NewBox(kA);
  box.OpenBox();
  const auto record = box.Data();
  inventory->RemoveBox(record);
  Pool::Despawn(box);
  EXPECT_EQ(record->ProductCount, 12) << "the old record is left as it was";

  Box& again = NewBox(kB);
  EXPECT_EQ(&again, &box);
  EXPECT_NE(again.Data(), record);
  EXPECT_FALSE(again.IsOpen());
  EXPECT_EQ(again.Data()->ProductCount, 16);
  EXPECT_EQ(inventory->Boxes(), RecordList<BoxData>{again.Data()});
}

/// Which of its looks a box draws: "shell", "open", or what went wrong.
std::string Look(const Box& box) {
  const bool shell = box.m_Look->m_Shell->Enabled();
  // For an empty list all_of is true and any_of false, so a box with neither a shell drawn nor any
  // open parts reads as "open".
  const bool open = std::ranges::all_of(box.m_Look->m_OpenParts, [](const auto& part) { return part->Enabled(); });
  const bool anyOpen = std::ranges::any_of(box.m_Look->m_OpenParts, [](const auto& part) { return part->Enabled(); });
  if (shell && !anyOpen) return "shell";
  if (open && !shell) return "open";
  return shell ? "both" : (anyOpen ? "part of the open look" : "nothing");
}

TEST_F(Boxes, AShutBoxIsDrawnAsItsShellAndOpensAtOnceButShowsItOnlyOnceItsFlapsAreDown) {
  for (const bool open : {false, true}) {
    auto record = std::make_shared<BoxData>(BoxData{.IsOpen = open, .ProductID = kA, .ProductCount = 5});
    Box& loaded = *generator->SpawnBox({}, {}, record);
    EXPECT_EQ(Look(loaded), open ? "open" : "shell") << "loaded " << (open ? "open" : "shut");
    Pool::Despawn(loaded);
  }

  Box& box = NewBox(kA);
  EXPECT_EQ(Look(box), "shell");
  box.OpenBox();
  EXPECT_EQ(Look(box), "open") << "at once, as the flaps start to swing";
  app.Run(0.75f);
  box.CloseBox(false);
  app.Run(0.6f);
  EXPECT_EQ(Look(box), "open") << "the flaps are still on their way down";
  app.Run(0.15f);
  EXPECT_EQ(Look(box), "shell");

  // Emptied, it has no icon to show, and shuts all the same.
  box.OpenBox();
  // Takes units until null comes back. An empty box shows no icon, so the icon cannot serve as the
  // sign that shutting is done.
  while (box.GetProductFromBox()) {
  }
  app.Run(0.75f);
  box.CloseBox(false);
  app.Run(0.6f);
  EXPECT_EQ(Look(box), "open");
  app.Run(0.15f);
  EXPECT_EQ(Look(box), "shell");
  EXPECT_FALSE(box.m_IconCanvas->ActiveSelf());

  // Racked just after opening, it shuts at once; opened again as soon as the opening's lock lets go, the racking's
  // close comes due while it stands open, and must leave it so.
  app.Run(0.75f);
  box.OpenBox();
  app.Run(0.1f);
  box.SetRacked(true);
  app.Run(0.65f);
  box.InstantInteract();
  box.OpenBox();
  ASSERT_TRUE(box.IsOpen());
  // Racking came 0.1 seconds after the opening and the reopening at 0.75. This wait ends 0.95
  // seconds after the racking, later than the 0.75 within which a close finishes, so a late effect
  // would show.
  app.Run(0.3f);
  EXPECT_EQ(Look(box), "open") << "an earlier close does not shut it";
}

TEST_F(Boxes, ABoxPutAwayOpenOrWhileItShutsComesBackShutAsItsShell) {
  for (const bool closing : {false, true}) {
    Box& box = NewBox(kA);
    box.OpenBox();
    app.Run(0.75f);
    if (closing) box.CloseBox(false);
    app.Run(0.2f);
    inventory->RemoveBox(box.Data());
    Pool::Despawn(box);
    EXPECT_EQ(Look(box), "shell") << (closing ? "shutting" : "open");

    Box& again = NewBox(kB);
    EXPECT_EQ(&again, &box);
    EXPECT_FALSE(again.IsOpen());
    EXPECT_EQ(Look(again), "shell");
    EXPECT_LT(AngleBetween(again.Object().Find("Lid")->LocalRotation() * kForward, kForward), 1) << "its lid is down";
    // A second outlasts an opening or closing begun before the despawn, so a timer still pending
    // would have run out.
    app.Run(1);
    EXPECT_EQ(Look(again), "shell") << "nothing left over from its last life opens it";
    inventory->RemoveBox(again.Data());
    Pool::Despawn(again);
  }
}

TEST_F(Boxes, AFaultySavedRecordLoadsAsABoxThatMakesSense) {
  const struct {
    int product, count;
    int expectedProduct, expectedCount;
    bool error;
  } cases[] = {
      {kA, 500, kA, 16, false}, {kA, 0, kNoID, 0, false}, {kNoID, 5, kNoID, 0, false}, {404, 3, kNoID, 0, true},
  };
  // Loading corrects the record in place: 500 units are cut to the capacity of 16, a product
  // without units and units without a product both become an empty box, and the unknown product
  // 404 does the same but also reports an error.
  for (const auto& c : cases) {
    auto record = std::make_shared<BoxData>(BoxData{.IsOpen = true, .ProductID = c.product, .ProductCount = c.count});
    Box& box = *generator->SpawnBox({}, {}, record);
    EXPECT_EQ(record->ProductID, c.expectedProduct) << c.product << " " << c.count;
    EXPECT_EQ(record->ProductCount, c.expectedCount) << c.product << " " << c.count;
    EXPECT_EQ(LiveUnits(box), c.expectedCount);
    EXPECT_EQ(!app.TakeErrors().empty(), c.error);
    Pool::Despawn(box);
  }
}

TEST_F(Boxes, EachPhysicsStepCopiesThePoseIntoTheRecord) {
  Box& box = NewBox(kA, {1, 0.5f, 2});
  box.Object().SetPosition({3, 0.5f, 1});
  app.Step();
  EXPECT_TRUE(Near(box.Data()->Transform.Position, {3, 0.5f, 1}));
}

TEST_F(Boxes, APreviewLaysOutAGridInAPlainBoxFromScratchEachTime) {
  Ref<DummyBoxGenerator> boxes = app.Build([](SceneObject& root) {
                                        auto& dummies = root.Add<DummyBoxGenerator>();
                                        // The template with ID 2 comes first, so finding ID 1
                                        // below shows that the choice goes by box size and not by
                                        // place in the list.
                                        dummies.m_ClosedBoxPrefabs = {BoxTemplate(2), BoxTemplate(1)};
                                      }).Get<DummyBoxGenerator>();
  auto& preview = app.Add("Preview", {1, 0, 1}).Add<GridLayout3D>();
  preview.Product = &Def(kA);
  preview.GenerateBox = true;
  preview.OpenBox = false;
  preview.Validate();
  // The second call must replace what the first laid out; adding to it would give 34 items instead
  // of 17.
  preview.Validate();
  ASSERT_EQ(preview.Items().size(), 17u) << "one box and sixteen units, once";
  const Box* box = preview.Items().front()->Get<Box>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_ID, 1) << "the first template of the product's box size";
  EXPECT_TRUE(Near(preview.Items().back()->LocalPosition(), ItemPosition::GetPosition(Def(kA).GridLayoutInBox, 15)));
  EXPECT_TRUE(inventory->Boxes().empty()) << "a preview is no stock";
  // The generator was given closed templates alone, and a request for an open box gives null
  // instead of a closed one.
  EXPECT_EQ(boxes->GenerateBox(true, BoxSize::_8x8x8, {}, {}, preview.Object()), nullptr) << "no open templates";
}

using Refusal = std::optional<InteractionWarningType>;
using enum InteractionWarningType;

TEST(BoxRules, AUnitGoesOnlyOntoAFittingSlotThatHasRoomAndNoOtherProduct) {
  const ProductSO milk{.ID = 5, .ProductDisplayType = DisplayType::FRIDGE};
  // A label of 0 means none here, and a label binds only while the slot holds units. The product
  // is checked before the room, so a full slot with units of another product is refused for the
  // product.
  const struct {
    DisplayType type;
    int label;
    bool units, full;
    Refusal refusal;
  } cases[] = {
      {DisplayType::FRIDGE, 0, false, false, {}},
      {DisplayType::FRIDGE, 5, true, false, {}},
      {DisplayType::FRIDGE, 6, false, false, {}},  // an empty slot labelled for another product is relabelled
      {DisplayType::SHELF, 0, false, false, PRODUCT_PLACEMENT_DISPLAY_TYPE},
      {DisplayType::FRIDGE, 6, true, true, PRODUCTS_MUSTBE_SAME},
      {DisplayType::FRIDGE, 5, true, true, FULL_DISPLAY},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box_rules::RefusePlacing(milk, c.type, c.label, c.units, c.full), c.refusal) << c.label << c.units;
  }
}

TEST_F(Boxes, AUnitGoesBackOnlyIntoABoxOfItsSizeThatHoldsItOrNothingAndHasRoom) {
  Box& box = NewBox(kA);
  EXPECT_EQ(box_rules::RefuseTaking(Def(kA), box), Refusal());
  EXPECT_EQ(box_rules::RefuseTaking(Def(kB), box), PRODUCTS_MUSTBE_SAME);
  box.OpenBox();
  Box& other = NewBox(kA, {2, 0, 0});
  other.OpenBox();
  while (!box.Full()) box.AddProduct(kA, other.GetProductFromBox());
  EXPECT_EQ(box_rules::RefuseTaking(Def(kA), box), FULL_BOX);
  while (other.GetProductFromBox()) {
  }
  EXPECT_EQ(box_rules::RefuseTaking(Def(kB), other), Refusal()) << "an empty box takes any product of its size";
  EXPECT_EQ(box_rules::RefuseTaking(Def(kSmall), other), BOX_DOESNT_MATCH);
}

TEST(BoxRules, ABoxGoesOntoARackSlotOfItsTypeThatHasRoomAndHoldsNoUnitsOfAnother) {
  // Builds the racked boxes from pairs of product and count; {-1, 0} is an empty box.
  const auto boxes = [](std::vector<std::pair<int, int>> held) {
    RecordList<BoxData> records;
    for (const auto& [product, count] : held) {
      records.push_back(std::make_shared<BoxData>(BoxData{.ProductID = product, .ProductCount = count}));
    }
    return records;
  };
  // RackSlotData lists the boxes held, the product label and the box type. Units of 7 in the slot
  // keep out both a box of 8 and an empty box. Once they are gone the label 7 does not bind, but
  // an unlabelled slot with empties takes further empties and refuses a box with units.
  const struct {
    const char* slot;
    RackSlotData data;
    bool full;
    BoxData box;
    Refusal refusal;
  } cases[] = {
      {"empty", {}, false, {.ProductID = 7, .ProductCount = 3}, {}},
      {"A's, with units", {boxes({{7, 2}}), 7, 1}, false, {.ProductID = 7, .ProductCount = 3}, {}},
      {"A's, with units", {boxes({{7, 2}}), 7, 1}, false, {.ProductID = 8, .ProductCount = 3}, PRODUCTS_MUSTBE_SAME},
      {"A's, emptied", {boxes({{-1, 0}}), 7, 1}, false, {.ProductID = 8, .ProductCount = 3}, {}},
      {"A's, with units", {boxes({{7, 2}}), 7, 1}, false, {}, PRODUCTS_MUSTBE_SAME},
      {"unlabelled empties", {boxes({{-1, 0}}), -1, 1}, false, {.ProductID = 8, .ProductCount = 3},
       PRODUCTS_MUSTBE_SAME},
      {"unlabelled empties", {boxes({{-1, 0}}), -1, 1}, false, {}, {}},
      {"another box type", {boxes({{7, 2}}), 7, 2}, false, {.ProductID = 7, .ProductCount = 3}, BOX_DOESNT_MATCH},
      {"full", {boxes({{7, 2}}), 7, 1}, true, {.ProductID = 7, .ProductCount = 3}, FULL_RACK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box_rules::RefuseRacking(c.data, c.full, c.box, /*boxID=*/1), c.refusal)
        << c.slot << ", a box of " << c.box.ProductID;
  }
}

}  // namespace
}  // namespace aisle
