/*
 * Tests stock from the delivery to the checkout belt: counts on display, records of loose boxes,
 * orders that turn into columns of boxes, and the pooled units inside them. The inventory works
 * directly on the lists in the saved progress, so several tests compare addresses. The two reload
 * tests save, destroy the managers and what they made, and build new ones that have to restore the
 * boxes from the save. The last tests follow a single unit through its pool and past a counter.
 */
#include "goods/delivery/delivery_manager.h"
#include "goods/delivery/mystery_box.h"
#include "goods/delivery/temp_buy_sugar.h"
#include "goods/furniture/furniture_box.h"
#include "goods/stock_fixture.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"
#include "player/input/input_actions.h"

namespace aisle {
namespace {

// Furniture orders use this too, with the furniture's ID as the key.
ItemQuantity Units(int productID, int count) {
  ItemQuantity units;
  units.Products[productID] = count;
  return units;
}

using Inventory = StockTest;

TEST_F(Inventory, DisplayedCountsGoDownToZeroAndKeepTheirEntry) {
  inventory->AddProductToDisplay(Units(kA, 5));
  inventory->RemoveProductFromDisplay(Units(kA, 2));
  // The fallback of -1 tells a missing entry from one whose count is 0.
  EXPECT_EQ(inventory->Products().ValueOr(kA, -1), 3);
  inventory->AddProductToDisplay(Units(kB, 1));
  EXPECT_EQ(inventory->DisplayedProducts(), (std::vector{kA, kB}));

  // This takes the last 3. The entry stays with a count of 0, so the product still passes as
  // displayed, but DisplayedProducts leaves it out.
  inventory->RemoveProductFromDisplay(Units(kA, 3));
  EXPECT_EQ(inventory->Products().ValueOr(kA, -1), 0);
  EXPECT_TRUE(inventory->IsProductDisplayed(kA));
  EXPECT_EQ(inventory->DisplayedProducts(), std::vector{kB});
  EXPECT_EQ(&inventory->Products(), &core.Progress().DisplayedProductData) << "the counts are the saved ones";

  // Only 1 is there, so 1 is taken and the shortfall is logged; the count stops at 0 instead of
  // going to -3.
  inventory->RemoveProductFromDisplay(Units(kB, 4));
  EXPECT_EQ(inventory->Products().ValueOr(kB, -1), 0);
  EXPECT_EQ(app.Logged("Removed only 1 products since that's the count in inventory"), 1);

  // Without an entry the removal is an error, and it must not create one on the way.
  inventory->RemoveProductFromDisplay(Units(kSmall, 1));
  EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"Can't remove a product that doesn't exist inside inventory"});
  EXPECT_FALSE(inventory->IsProductDisplayed(kSmall));
}

TEST_F(Inventory, BoxRecordsAreRemovedByIdentityNotByValue) {
  // Both records hold the same default values, so a removal that compared values could take the
  // wrong one.
  const auto first = std::make_shared<BoxData>();
  const auto twin = std::make_shared<BoxData>();
  inventory->AddBox(first);
  inventory->AddBox(twin);
  inventory->RemoveBox(twin);
  // A record that was never added matches nothing, even though its values equal those of the one
  // still listed.
  inventory->RemoveBox(std::make_shared<BoxData>());
  EXPECT_EQ(inventory->Boxes(), RecordList<BoxData>{first});
  EXPECT_EQ(&inventory->Boxes(), &core.Progress().BoxDatas);
}

TEST_F(Inventory, TheSavedLooseBoxesComeBackAsTheyWereLeft) {
  Box& full = NewBox(kA, {1, 0, 1});
  Box& empty = NewBox(kSmall, {3, 0, 1});
  // Both boxes are opened so that the open state has to come back from the save as well.
  full.OpenBox();
  empty.OpenBox();
  // Takes out unit after unit until the box has none left to give.
  while (empty.GetProductFromBox()) {
  }
  app.Step();
  ASSERT_TRUE(core.save->Save());

  // The old objects must be gone before the new ones are built, or the search for boxes below
  // would count old and restored ones together. The extra frame lets the destruction take effect.
  core.object->Destroy();
  generator->Object().Destroy();
  app.Step();
  CoreManagers loaded(app, MakeCatalogue());
  app.Build([&](SceneObject& root) {
    // The fixture's references are pointed at the new objects, since the old ones have been
    // destroyed.
    generator = root.Add<BoxGenerator>();
    inventory = root.Add<InventoryManager>();
  });
  app.Step();

  const auto boxes = Scenes::Root().ComponentsBelow<Box>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(inventory->Boxes().size(), 2u);
  for (const auto& box : boxes) EXPECT_TRUE(box->IsOpen());
  EXPECT_EQ(boxes[0]->Data()->ProductCount, 12);
  // The record's count and the units that really exist in the box are checked separately, because
  // one could come back without the other.
  EXPECT_EQ(LiveUnits(*boxes[0]), 12);
  EXPECT_TRUE(Near(boxes[0]->Object().Position(), {1, 0, 1}, 0.05f));
  // The emptied box is restored too, but without a product.
  EXPECT_EQ(boxes[1]->Product(), nullptr);
}

using Deliveries = StockTest;

TEST_F(Deliveries, AnOrderComesDownAsOneColumnAndEveryBoxIsListed) {
  auto* delivery = app.Build([](SceneObject& root) { root.Add<DeliveryManager>().space = 0.5f; }).Get<DeliveryManager>();
  delivery->m_DeliveryPosition = app.Add("Bay", {2, 0.1f, -1});
  CartData order;
  // The entry with a count of 0 yields no box, so the order makes 3 + 0 + 2 = 5.
  order.ProductInCarts = {std::make_shared<ItemQuantity>(Units(kA, 3)), std::make_shared<ItemQuantity>(Units(kB, 0)),
                          std::make_shared<ItemQuantity>(Units(kSmall, 2))};
  delivery->Delivery(order);
  // An empty order is allowed and adds nothing to those five.
  delivery->Delivery({});

  const auto boxes = delivery->Object().ComponentsBelow<Box>();
  ASSERT_EQ(boxes.size(), 5u);
  for (int n = 0; n < 5; ++n) {
    // The column starts at the bay's own height of 0.1 and rises by `space` for each box, across
    // products: the fifth box is at 0.1 + 4 * 0.5 = 2.1.
    EXPECT_TRUE(Near(boxes[n]->Object().Position(), {2, 0.1f + 0.5f * n, -1})) << n;
    EXPECT_EQ(boxes[n]->Product(), &Def(n < 3 ? kA : kSmall));
    EXPECT_EQ(boxes[n]->Data()->ProductCount, n < 3 ? 12 : 4) << "the purchase amount";
  }
  EXPECT_EQ(inventory->Boxes().size(), 5u);
}

TEST_F(Deliveries, FurnitureBoxesTopTheColumnAndComeBackWithTheSave) {
  const FurnitureSO* shelf = [] {
    FurnitureSO definition;
    definition.ID = 3;
    definition.BoxSize = BoxSize::_20x20x20;
    return Define(definition);
  }();
  core.ids->m_Furnitures = {shelf};
  const auto furnitureBox = [](BoxSize size) {
    return Template{"Furniture box", [size](SceneObject& root) { root.Add<FurnitureBox>().m_Size = size; }};
  };
  // The size that doesn't fit stands first, so the generator has to choose by size and can't just
  // take the first template.
  generator->m_ShelfBoxPrefabs = {furnitureBox(BoxSize::_8x8x8), furnitureBox(BoxSize::_20x20x20)};
  auto* delivery = app.Build([](SceneObject& root) { root.Add<DeliveryManager>().space = 0.5f; }).Get<DeliveryManager>();
  CartData order;
  // ID 404 has no definition; the order must go on past it.
  order.FurnituresInCarts = {std::make_shared<ItemQuantity>(Units(shelf->ID, 2)),
                             std::make_shared<ItemQuantity>(Units(404, 1))};
  order.ProductInCarts = {std::make_shared<ItemQuantity>(Units(kA, 1))};
  delivery->Delivery(order);
  EXPECT_EQ(app.TakeErrors().size(), 1u) << "the unknown furniture is named, and left out";

  const auto pieces = delivery->Object().ComponentsBelow<FurnitureBox>();
  ASSERT_EQ(pieces.size(), 2u);
  // The product box takes height 0 although the furniture was put into the order first, so the two
  // furniture boxes follow at 0.5 and 1.
  EXPECT_TRUE(Near(pieces[0]->Object().Position(), {0, 0.5f, 0})) << "after the one product box";
  EXPECT_TRUE(Near(pieces[1]->Object().Position(), {0, 1, 0}));
  EXPECT_EQ(pieces[1]->Size(), BoxSize::_20x20x20);
  EXPECT_EQ(inventory->ShelfBoxes().size(), 2u);

  // Moved off the column, so that the load has to bring back the box's last position and not the
  // one it was delivered to.
  pieces[1]->Object().SetPosition({2, 0, 3});
  app.Step();
  ASSERT_TRUE(core.save->Save());
  core.object->Destroy();
  generator->Object().Destroy();
  // The boxes hang below the delivery object, so it has to go as well, or they would be counted
  // again after the load.
  delivery->Object().Destroy();
  app.Step();
  CoreManagers loaded(app, MakeCatalogue());
  // The new managers start from a catalogue of their own, so the shelf is registered again before
  // the inventory looks for its boxes.
  loaded.ids->m_Furnitures = {shelf};
  app.Build([&](SceneObject& root) {
    generator = root.Add<BoxGenerator>();
    generator->m_ShelfBoxPrefabs = {furnitureBox(BoxSize::_20x20x20)};
    inventory = root.Add<InventoryManager>();
  });
  app.Step();
  const auto back = Scenes::Root().ComponentsBelow<FurnitureBox>();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1]->Data()->FurnitureID, shelf->ID);
  EXPECT_TRUE(Near(back[1]->Object().Position(), {2, 0, 3}));
  EXPECT_EQ(inventory->ShelfBoxes().size(), 2u);
}

TEST_F(Deliveries, TheStarterBoxesComeOnceInAGame) {
  // Each call builds another object with the same settings, as a second start of the scene would.
  const auto starter = [&] {
    return app
        .Build([&](SceneObject& root) {
          auto& boxes = root.Add<MysteryBox>();
          boxes.m_Product = &Def(kB);
          boxes.m_Count = 3;
        })
        .Get<MysteryBox>();
  };
  const Ref<MysteryBox> first = starter();
  app.Step();
  const auto boxes = first->Object().ComponentsBelow<Box>();
  ASSERT_EQ(boxes.size(), 3u);
  // The third box is at a height of 2, so this column rises by 1 per box.
  EXPECT_TRUE(Near(boxes[2]->Object().Position(), {0, 2, 0}));
  // This saved flag is what holds back the second object, which therefore spawns nothing.
  EXPECT_TRUE(core.Progress().MysteryBox);

  const Ref<MysteryBox> second = starter();
  app.Step();
  EXPECT_TRUE(second->Object().ComponentsBelow<Box>().empty());
  // The total is still 3, so no box was made elsewhere and listed either.
  EXPECT_EQ(inventory->Boxes().size(), 3u);
}

TEST_F(Deliveries, TheTestOrderDeliversItsProductOrEachProductOfItsLicence) {
  auto* delivery = app.Build([](SceneObject& root) { root.Add<DeliveryManager>(); }).Get<DeliveryManager>();
  const auto* licence = Define(ProductLicenseSO{.ID = 1, .Products = {&Def(kSmall), &Def(kB)}});
  // Builds the test order, gives it a frame to start and then delivers. Both calls share one
  // delivery manager, so the boxes of the second order add to those of the first.
  const auto order = [&](const ProductSO* product, const ProductLicenseSO* products) {
    Ref<Temp_BuySugar> test = app.Build([&](SceneObject& root) {
                                    auto& sugar = root.Add<Temp_BuySugar>();
                                    sugar.product = product;
                                    sugar.productLicense = products;
                                    sugar.count = 2;
                                  }).Get<Temp_BuySugar>();
    app.Step();
    test->Deliver();
    return test;
  };
  // With both set, the product wins: 2 boxes of it and none from the licence.
  EXPECT_EQ(order(&Def(kA), licence)->SalesItem().Products.ValueOr(kA, 0), 2);
  EXPECT_EQ(delivery->Object().ComponentsBelow<Box>().size(), 2u);
  // Without a product each product of the licence is delivered `count` times, and the order's own
  // item stays empty. That makes 2 * 2 = 4 more boxes, 6 in all.
  EXPECT_TRUE(order(nullptr, licence)->SalesItem().Products.empty());
  const auto boxes = delivery->Object().ComponentsBelow<Box>();
  ASSERT_EQ(boxes.size(), 6u);
  // Boxes 2 and 3 hold the licence's first product, 4 and 5 its second.
  EXPECT_EQ(boxes[2]->Product(), &Def(kSmall));
  EXPECT_EQ(boxes[5]->Product(), &Def(kB));
}

using ProductUnits = StockTest;

TEST_F(ProductUnits, AUnitBackFromItsPoolBelongsToNoCounterAndHasNoOutline) {
  struct Counter : Component, ICheckoutCounter {
    void ProductScanned(Product&, bool) override {}
  };
  auto& counter = app.Add("Counter").Add<Counter>();
  auto* unit = Pool::Spawn<Product>(Def(kA).ProductPrefab);
  // Everything a unit can pick up on a belt is set here: a counter, a grid cell, hidden renderers
  // and an enabled collider. Whatever the pool failed to reset would follow the unit into its next
  // life.
  unit->SetCheckout(&counter);
  CheckoutBeltGrid cell;
  unit->AddOccupiedGrid(cell);
  unit->SetVisible(false);
  unit->Object().Get<Collider>()->SetEnabled(true);
  EXPECT_TRUE(unit->Highlightable()->Highlighted());
  for (const auto& renderer : unit->Renderers()) EXPECT_FALSE(renderer->Enabled());
  EXPECT_EQ(unit->Renderers().size(), 2u) << "inactive children's renderers too";
  EXPECT_EQ(unit->WhenAimedAt(), AimResult::Itself);

  Pool::Despawn(*unit);
  auto* again = Pool::Spawn<Product>(Def(kA).ProductPrefab);
  // The checks below say something about the reset only if this is the very same unit.
  ASSERT_EQ(again, unit);
  EXPECT_EQ(again->Checkout(), nullptr);
  EXPECT_TRUE(again->OccupiedGrids().empty());
  EXPECT_FALSE(again->Highlightable()->Highlighted());
  EXPECT_TRUE(again->Visible());
  EXPECT_FALSE(again->Object().Get<Collider>()->Enabled());
  for (const auto& renderer : again->Renderers()) EXPECT_TRUE(renderer->Enabled());
  EXPECT_EQ(again->WhenAimedAt(), AimResult::Ignored) << "a unit off the belt cannot be aimed at";
  // With no counter the scan ends in a log entry, so a unit off the belt can be scanned without
  // harm.
  again->Scan();
  EXPECT_EQ(app.Logged("Product on belt has no CheckoutBelt assigned"), 1);
}


// One tap, one scan, and only from where the player works the counter: walking past a belt scans nothing.
TEST_F(ProductUnits, ATapScansAUnitOnTheBeltOnlyFromTheCheckoutPosition) {
  struct Counter : Component, ICheckoutCounter {
    // A count rather than a flag, so that a tap which scanned twice would be noticed.
    int scans = 0;
    void ProductScanned(Product&, bool) override { ++scans; }
  };
  auto& counter = app.Add("Counter").Add<Counter>();
  auto* controller = app.Build([](SceneObject& body) {
                          body.Add<PlayerController>();
                          body.Add<InputActions>();
                          body.Add<FirstPersonController>();
                        }).Get<FirstPersonController>();
  auto* unit = Pool::Spawn<Product>(Def(kA).ProductPrefab);
  unit->SetCheckout(&counter);

  // Scan and click are separate ways in, and both have to be refused here.
  unit->Scan();
  unit->OnPointerClick({});
  EXPECT_EQ(counter.scans, 0) << "away from the counter";
  controller->SetControlForCheckoutPosition(true);
  unit->Scan();
  EXPECT_EQ(counter.scans, 1);
  unit->OnPointerClick({});
  EXPECT_EQ(counter.scans, 2) << "a click on the unit scans it too";
  controller->SetControlForCheckoutPosition(false);
  // A third way in, tried after the player has left the counter: the count stays at 2.
  unit->InstantInteract();
  EXPECT_EQ(counter.scans, 2);
}

}  // namespace
}  // namespace aisle
