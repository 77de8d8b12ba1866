#include "content/templates/people/customer_template.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "goods/shelves_fixture.h"
#include "platform/save_store.h"
#include "platform/strings.h"

namespace aisle {
namespace {

/// The shelf pieces of the goods' tests.
struct Pieces : ShelvesTest {
  using ShelvesTest::DisplayPrefab;
};

/// Oats that cost 2.00, with a fair price of 3.20 and nobody buying from 4.40, on a shelf of one slot of six units.
/// The shop's chance of a purchase, at any price short of its maximum, is one figure; each customer wants one unit.
struct JudgedShelf {
  static constexpr int kOats = 1, kShelf = 1;

  JudgedShelf(TestApp& testApp, float chance)
      : app(testApp), core(testApp, Catalogue{.m_Products = {Oats()}, .m_Furnitures = {Shelf()}}) {
    app.Build([&](SceneObject& root) {
      root.Add<FurnitureGenerator>();
      root.Add<FurniturePlacer>();
      prices = root.Add<PriceManager>();
      auto& judge = root.Add<PriceEvaluationManager>();
      judge.m_PurchaseChanceCurveForCheapPrice = Curve({{0, chance}, {1, chance}});
      judge.m_PurchaseChanceCurveForExpensivePrice = Curve({{0, chance}, {1, chance}});
      inventory = root.Add<InventoryManager>();
      SceneObject& shop = root.AddChild("Displays");
      shop.Add<DisplayManager>();
      Pool::Spawn(IDManager::Instance()->FurnitureSO(kShelf)->FurniturePrefab, Vec3(0, 0, 3), {}, &shop);

      generator = root.Add<CustomerGenerator>();
      generator->m_Customers = {CustomerTemplate(0)};
      generator->SpawningTransforms = {&root.AddChild("Spawn", {-10, 0, 0})};
      root.Add<CustomerStrategiesManager>().m_CustomerStrategies = {{.DisplayedProductsRate = 100,
                                                                     .MaxProductVariantsCountToBuy = 1,
                                                                     .MaxProductCountToBuy = 1,
                                                                     .LevelRange = {0, 99}}};
      auto& setting = root.Add<CustomerSpawnSettingManager>();
      setting.m_SpawnSettings = {{.SpawnTimeRange = {100, 100}, .PlayerLevelRange = {0, 99}}};
      auto& manager = root.Add<CustomerManager>();
      manager.m_SpawnSetting = setting;
      manager.m_StoreDoor = &root.AddChild("Door", {0, 0, 1});
      // Too late from the morning on: only the customer that the test sends comes.
      manager.m_LatestTimeToSpawnCustomer = 0;
      manager.m_AM = true;
    });
    app.Step();
    slot = DisplayManager::Instance()->Displays().front()->DisplaySlots().front();
    for (int i = 0; i < 6; ++i) {
      const ProductSO& oats = *IDManager::Instance()->ProductSO(kOats);
      auto& unit = Pool::Spawn(oats.ProductPrefab, Vec3(0, 1, 2), Quat())->GetOrAdd<Product>();
      unit.SetProductSO(&oats);
      slot->AddProduct(kOats, unit);
    }
    ItemQuantity shelved;
    shelved.Products[kOats] = 6;
    inventory->AddProductToDisplay(shelved);
    core.status->SetIsOpen(true);
  }

  static const ProductSO* Oats() {
    ProductSO product{.ID = kOats,
                      .BasePrice = 2,
                      .MinDynamicPrice = 2,
                      .MaxDynamicPrice = 2,
                      .OptimumProfitRate = 60,
                      .MaxProfitRate = 120};
    product.ProductName = "Oats";
    product.ProductPrefab = Template{"Oats", [](SceneObject& unit) { unit.Add<BoxCollider>(Vec3(0.1f)); }};
    product.GridLayoutInStorage = {.productCount = 6,
                                   .firstObjectPosition = {0.1f, 0, -0.1f},
                                   .spacing = {0.1f, 0.2f, 0.2f},
                                   .productPlacement = {3, 2}};
    return Define(std::move(product));
  }

  static const FurnitureSO* Shelf() {
    DisplaySO shelf;
    shelf.ID = kShelf;
    shelf.DisplayType = DisplayType::SHELF;
    shelf.FurniturePrefab = Pieces::DisplayPrefab(kShelf, 1);
    return Define(shelf);
  }

  /// One customer, whose bargains change its wanted count by this factor, at the shelf.
  Customer& Send(float bargainFactor) {
    Customer& customer = *generator->Spawn(Vec3(-10, 0, 0));
    customer.m_ExtraPurchaseAmount = {bargainFactor, bargainFactor};
    customer.GoToStore(CustomerManager::Instance()->m_StoreDoor->Position());
    return customer;
  }

  int Taken() const { return 6 - slot->Data()->FirstItemCount(); }

  TestApp& app;
  CoreManagers core;
  Ref<PriceManager> prices;
  Ref<InventoryManager> inventory;
  Ref<CustomerGenerator> generator;
  Ref<DisplaySlot> slot;
};

TEST(PriceJudgement, RefusesWhatItFindsTooDearAndTakesMoreOfABargain) {
  const struct {
    float chance;  ///< Below the maximum price.
    std::optional<float> price;
    float bargainFactor;
    int taken;
    bool refused;
  } cases[] = {
      {0, {}, 1, 0, true},          // nobody buys at this chance
      {100, {}, 1, 1, false},       // every draw is at most the chance
      {100, 4.4f, 1, 0, true},      // from the maximum price, nobody buys whatever the curves say
      {200, {}, 0.1f, 1, false},    // ceil(200 x 0.1 x 1 / 100) = 1
      {200, {}, 0.9f, 2, false},    // ceil(1.8)
      {200, 1.5f, 2.4f, 5, false},  // below cost the chance is 200 whatever the curves say: ceil(4.8)
  };
  for (const auto& c : cases) {
    TestApp app;
    JudgedShelf shop(app, c.chance);
    if (c.price) shop.prices->PriceSet(Pricing(JudgedShelf::kOats, *c.price));
    Customer& customer = shop.Send(c.bargainFactor);
    app.Run(12);
    const DailyStatisticsData& today = shop.core.statistics->DailyStatisticsData();
    const std::string at = Concat("chance ", c.chance, ", price ", c.price.value_or(2), ", factor ", c.bargainFactor);
    EXPECT_EQ(shop.Taken(), c.taken) << at;
    EXPECT_EQ(today.ExpensiveProducts, c.refused ? 1 : 0) << at;
    if (c.refused) {
      EXPECT_EQ(today.TotalCustomerCount, 1) << "it has left; " << at;
      EXPECT_EQ(today.SatisfiedCustomerCount, 0) << "unsatisfied; " << at;
    } else {
      EXPECT_EQ(customer.ShoppingCart().Products.ValueOr(JudgedShelf::kOats, 0), c.taken) << at;
      EXPECT_FLOAT_EQ(customer.ShoppingCart().ProductPrice.ValueOr(JudgedShelf::kOats, 0),
                      shop.prices->SellingPrice(JudgedShelf::kOats))
          << "the price of the first unit holds for the rest; " << at;
    }
  }
}

// A save keeps no customers: what a shopper carries unpaid is saved on the shelf it came from, as far as there is room,
// while the shelf in the store and its running count stay as they are; what a shopper has paid for has left.
TEST(SavedShelves, HoldWhatShoppersCarryUnpaidAndNotWhatTheyPaidFor) {
  const struct {
    const char* what;
    int refilled;  ///< Units put back on the shelf by hand before the save.
    bool paid;
    int saved;
  } cases[] = {
      {"two units in the cart", 0, false, 6},
      {"the shelf refilled by one: room for one of the two", 1, false, 6},
      {"the shelf refilled by two: no room", 2, false, 6},
      {"paid for", 0, true, 4},
  };
  for (const auto& c : cases) {
    TestApp app;
    JudgedShelf shop(app, 200);
    // Sent as the stream and the tutorial send them, so that the manager knows of it.
    CustomerManager::Instance()->SpawnCustomer(Vec3(-10, 0, 0));
    Customer& customer = *Scenes::FindFirst<Customer>();
    customer.m_ExtraPurchaseAmount = {0.9f, 0.9f};
    app.Run(12);
    ASSERT_EQ(customer.ShoppingCart().Products.ValueOr(JudgedShelf::kOats, 0), 2) << c.what;
    const ProductSO& oats = *IDManager::Instance()->ProductSO(JudgedShelf::kOats);
    for (int i = 0; i < c.refilled; ++i) {
      auto& unit = Pool::Spawn(oats.ProductPrefab, Vec3(0, 1, 2), Quat())->GetOrAdd<Product>();
      unit.SetProductSO(&oats);
      shop.slot->AddProduct(JudgedShelf::kOats, unit);
      ItemQuantity one;
      one.Products[JudgedShelf::kOats] = 1;
      shop.inventory->AddProductToDisplay(one);
    }
    if (c.paid) customer.FinishShopping(false);
    const int live = shop.slot->Data()->FirstItemCount();
    const int counted = shop.inventory->Products().ValueOr(JudgedShelf::kOats, 0);

    ASSERT_TRUE(shop.core.save->Save()) << c.what;
    const auto saved = SaveStore::Get().Load<ProgressionContainer>("Progression");
    ASSERT_EQ(saved.DisplayDatas.size(), 1u) << c.what;
    EXPECT_EQ(saved.DisplayDatas[0]->DisplaySlots[0]->FirstItemCount(), c.saved) << c.what;
    EXPECT_EQ(saved.DisplayedProductData.ValueOr(JudgedShelf::kOats, 0), c.saved) << c.what;
    EXPECT_EQ(shop.slot->Data()->FirstItemCount(), live) << "the shelf in the store: " << c.what;
    EXPECT_EQ(shop.inventory->Products().ValueOr(JudgedShelf::kOats, 0), counted) << "its count: " << c.what;
  }
}

}  // namespace
}  // namespace aisle
