/*
 * Follows customers from spawning to payment: how many come and when, what they want to buy, how a
 * fruitless visit is recorded, which sum they hand over and which animation triggers a reach sets.
 * In the shared fixture the generator, the strategies, the spawn settings and the manager sit on
 * one object, and the store's level picks the strategy and the spawn interval. The outcome of a
 * visit is read from the day's statistics and the store points, as the customer itself is soon
 * gone. Payment and animator are tested without that fixture.
 */
#include <set>

#include "content/templates/people/customer_template.h"
#include "content/templates/people/figure.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_animator.h"
#include "customers/shoppers/customer_manager.h"
#include "customers/shoppers/customer_payment.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "platform/animation/animator.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// The core, an inventory, and the customers' managers with one look. With no walkable ground, every walk ends where it
/// starts, so a customer's visit runs through in the frame it begins.
class Shoppers : public testing::Test {
 protected:
  Shoppers() {
    app.Build([this](SceneObject& object) {
      inventory = object.Add<InventoryManager>();
      generator = object.Add<CustomerGenerator>();
      generator->m_Customers = {CustomerTemplate(0)};
      generator->SpawningTransforms = {&object.AddChild("Spawn", {-10, 0, 0})};
      strategies = object.Add<CustomerStrategiesManager>();
      // The level ranges join without a gap: 0 to 1, then 2, then 3. The maximum count is 1, 2 or
      // 3, so a test can tell from it alone which entry was chosen.
      strategies->m_CustomerStrategies = {{.DisplayedProductsRate = 100,
                                           .MaxProductVariantsCountToBuy = 1,
                                           .MaxProductCountToBuy = 1,
                                           .LevelRange = {0, 1}},
                                          {.DisplayedProductsRate = 100,
                                           .MaxProductVariantsCountToBuy = 2,
                                           .MaxProductCountToBuy = 2,
                                           .LevelRange = {2, 2}},
                                          {.DisplayedProductsRate = 100,
                                           .MaxProductVariantsCountToBuy = 3,
                                           .MaxProductCountToBuy = 3,
                                           .LevelRange = {3, 3}}};
      setting = object.Add<CustomerSpawnSettingManager>();
      // Both ends of each time range are equal, so the interval has one possible value: 0.5
      // seconds up to level 1, and 2 seconds at levels 2 and 3.
      setting->m_SpawnSettings = {{.SpawnTimeRange = {0.5f, 0.5f}, .PlayerLevelRange = {0, 1}},
                                  {.SpawnTimeRange = {2, 2}, .PlayerLevelRange = {2, 3}}};
      manager = object.Add<CustomerManager>();
      manager->m_SpawnSetting = setting;
      manager->m_StoreDoor = &object.AddChild("Door", {0, 0, 5});
      manager->m_LatestTimeToSpawnCustomer = 6;
      manager->m_AM = false;
    });
    app.Step();
  }

  DailyStatisticsData& Today() const { return core.statistics->DailyStatisticsData(); }
  // Turns the 12-hour clock into 0 to 23. The remainder makes 12 count as 0 first, so 12 AM gives
  // 0, 12 PM gives 12 and 8 PM gives 20.
  int Hour() const { return core.clock->CurrentHour() % 12 + (core.clock->AM() ? 0 : 12); }
  void RunUntilHour(int hour) {
    // Returns at once if the hour has already passed. Targets above 23 cannot be reached, and a
    // failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(app.RunUntil([&] { return Hour() >= hour; }, 30)) << "the clock stands at " << Hour();
  }

  TestApp app;
  CoreManagers core{app};
  Ref<InventoryManager> inventory;
  Ref<CustomerGenerator> generator;
  Ref<CustomerStrategiesManager> strategies;
  Ref<CustomerSpawnSettingManager> setting;
  Ref<CustomerManager> manager;
};

TEST_F(Shoppers, ComeUntilTheLatestHourAndThenOnlyOneAnHourToAStoreWithoutMoney) {
  core.Progress().Money = -10;
  core.status->SetIsOpen(true);
  app.Step();
  EXPECT_EQ(Today().TotalCustomerCount, 1) << "the first comes at once";
  RunUntilHour(12 + 6);
  app.Step();
  const int byTheLatestHour = Today().TotalCustomerCount;
  // Ten hours of one every half second, and the one for the empty till at 6 PM.
  EXPECT_NEAR(byTheLatestHour, 1 + 10 * 2 + 1, 2);
  // The regular stream is closed from here, yet the count still grows at 7 PM and at 8 PM, so the
  // hourly customer does not depend on this answer.
  EXPECT_FALSE(manager->CanSpawnCustomer());
  RunUntilHour(12 + 7);
  app.Step();
  EXPECT_EQ(Today().TotalCustomerCount, byTheLatestHour + 1);
  RunUntilHour(12 + 8);
  app.Step();
  EXPECT_EQ(Today().TotalCustomerCount, byTheLatestHour + 2);
}

TEST_F(Shoppers, ATooLateHourCountsOnlyInItsHalfOfTheDay) {
  const struct {
    int latest;
    bool am;
    int hour;  ///< On the 24-hour clock.
    bool tooLate;
  } cases[] = {{8, false, 20, true}, {8, false, 8, false},   {8, false, 19, false}, {8, true, 9, true},
               {0, false, 12, true}, {12, false, 20, false}, {6, false, 21, true}};
  core.status->SetIsOpen(true);
  for (const auto& c : cases) {
    manager->m_LatestTimeToSpawnCustomer = c.latest;
    manager->m_AM = c.am;
    if (Hour() > c.hour) continue;
    RunUntilHour(c.hour);
    EXPECT_EQ(manager->TooLateToSpawnCustomers(), c.tooLate) << c.latest << (c.am ? " AM" : " PM") << " at " << c.hour;
  }
}

TEST_F(Shoppers, PickTheFirstStrategyAndSettingOfTheirLevelAndTheLastBeyondThem) {
  const struct {
    int level, maxCount;
    float seconds;
  } cases[] = {{0, 1, 0.5f}, {1, 1, 0.5f}, {2, 2, 2}, {3, 3, 2}, {9, 3, 2}};
  // Levels 0 and 1 share the first entry; level 9 lies past the ranges and falls back to the last
  // entries, with a maximum of 3 and 2 seconds.
  for (const auto& c : cases) {
    core.level->SetCurrentLevel(c.level);
    EXPECT_EQ(strategies->CurrentStrategy().MaxProductCountToBuy, c.maxCount) << "level " << c.level;
    EXPECT_EQ(setting->GetCustomerSpawningTime(), c.seconds) << "level " << c.level;
  }
}

TEST_F(Shoppers, OpeningTheStoreAgainStartsNoSecondStream) {
  core.status->SetIsOpen(true);
  core.status->SetIsOpen(false);
  core.status->SetIsOpen(true);
  app.Run(2.1f);
  // One at once, and one every half second: two streams would have sent ten.
  EXPECT_EQ(Today().TotalCustomerCount, 5);
}

TEST_F(Shoppers, DrawListsFromWhatIsDisplayedInDrawOrderWithCountsUpToTheMaximum) {
  // Quantity 0 enters each product into the displayed table without units. The draw goes by the
  // entries, so all three can still be picked.
  for (int id : {4, 7, 9}) inventory->AddProductToDisplay(ItemQuantity(id, 0));
  core.level->SetCurrentLevel(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const ItemQuantity list = manager->CreateShoppingList();
    ASSERT_FALSE(list.Products.empty());
    for (const auto& [id, count] : list.Products) {
      EXPECT_TRUE(id == 4 || id == 7 || id == 9) << id;
      EXPECT_GE(count, 1);
      EXPECT_LE(count, 3);
      seen.insert(id);
    }
  }
  EXPECT_EQ(seen.size(), 3u);

  inventory->RemoveProductFromDisplay(ItemQuantity(7, 0));
  // The static draw works on the passed list alone. Zero wanted gives an empty result, and five
  // wanted of three gives all three; the set makes their order irrelevant.
  EXPECT_EQ(CustomerManager::GetRandomProducts({1, 2, 3}, 0).size(), 0u);
  const std::vector<int> all = CustomerManager::GetRandomProducts({1, 2, 3}, 5);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{1, 2, 3})) << "each at most once";
}

TEST_F(Shoppers, WhoFindNothingOnSaleComplainOnceAndCostAPointOnce) {
  // A shelf that is labelled but sold out offers nothing either: the report counts the customer all the same.
  const struct {
    const char* store;
    bool labelledShelf;
  } cases[] = {{"with nothing displayed", false}, {"whose only labelled shelf is sold out", true}};
  core.status->SetIsOpen(true);
  // Opening has already sent one customer. Spawning is blocked and that visit is run out first, so
  // it cannot add to the counts of the cases.
  manager->SetCanSpawnCustomer(false);
  app.Run(1);
  ASSERT_FALSE(manager->AnyCustomers()) << "the stream's first customer has been and gone";
  for (const auto& c : cases) {
    Today() = {};
    core.Progress().CurrentStorePoint = 50;
    SceneObject& shelf = app.Add("Shelf");
    auto& displays = shelf.Add<DisplayManager>();
    if (c.labelledShelf) displays.AddDisplaySlot(4, shelf.Add<DisplaySlot>());
    ASSERT_EQ(displays.HasAnythingDisplayed(), c.labelledShelf);
    manager->SpawnCustomer(Vec3(-10, 0, 0));
    app.Run(1);
    // A slot on no display says so when it starts; it need not stand on one to be listed.
    EXPECT_EQ(app.TakeErrors().size(), c.labelledShelf ? 1u : 0u);
    EXPECT_EQ(Today().TotalCustomerCount, 1) << c.store;
    EXPECT_EQ(Today().SatisfiedCustomerCount, 0) << c.store;
    EXPECT_EQ(Today().CouldntFindProduct, 1) << c.store;
    EXPECT_EQ(core.Progress().CurrentStorePoint, 49) << c.store;
    EXPECT_FALSE(manager->AnyCustomers()) << c.store << ": it has gone back to its pool";
    shelf.DestroyNow();
    app.Step();
  }
}

TEST_F(Shoppers, WhoFindTheDoorClosedTurnBackUncounted) {
  manager->SpawnCustomer(Vec3(-10, 0, 0));
  app.Run(1);
  EXPECT_EQ(Today().TotalCustomerCount, 0);
  EXPECT_EQ(Today().CouldntFindProduct, 0);
  EXPECT_FALSE(manager->AnyCustomers());
}

TEST_F(Shoppers, ACustomerSentHomeIgnoresACounterThatStillListsIt) {
  core.status->SetIsOpen(true);
  manager->SetCanSpawnCustomer(false);
  // The active list still holds the first customer here, although AnyCustomers already reports
  // none. That gives the test its hold on a customer whose visit is over.
  ASSERT_FALSE(manager->ActiveCustomers().empty());
  Customer& gone = *manager->ActiveCustomers().front();
  ASSERT_FALSE(manager->AnyCustomers());
  const int counted = Today().TotalCustomerCount;
  // These are the calls a counter would make to a customer it still lists. Arriving after the
  // visit, they must neither bring out a payment nor count the customer again.
  gone.DoPayment(false);
  gone.FinishShopping(false);
  app.Step();
  EXPECT_FALSE(gone.HandingPayment());
  EXPECT_EQ(Today().TotalCustomerCount, counted) << "it was counted once, when it left";
}

TEST(CustomerPayment, OffersTheNextMultipleOfANoteAndTheExactSumOnlyAfterTheLessonOnChange) {
  TestApp app;
  CoreManagers core(app);
  // Each offer is the next higher multiple of 1, 5, 10, 20, 50 or 100: 23.45 gives 24, 25, 30, 40,
  // 50 and 100. A total already on a multiple moves on, so 20 gives 21 and not 20.
  const struct {
    float total;
    std::set<float> offers;
  } cases[] = {{23.45f, {24, 25, 30, 40, 50, 100}}, {0.30f, {1, 5, 10, 20, 50, 100}}, {20, {21, 25, 30, 40, 50, 100}}};
  core.tutorial->SetStep(OnboardingManager::CollectChange);
  for (const auto& c : cases) {
    std::set<float> offered;
    for (int i = 0; i < 300; ++i) offered.insert(RoundHalfEven(CustomerPayment::GenerateRandomPayment(c.total), 2));
    EXPECT_EQ(offered, c.offers) << "for " << c.total;
  }
  core.tutorial->SetStep(OnboardingManager::StepCount);
  int exact = 0;
  // An exact payment returns the total itself, so comparing floats with == works. About 300 are
  // expected; the standard deviation is near 14.5, so 60 allows about four of them.
  for (int i = 0; i < 1000; ++i) exact += CustomerPayment::GenerateRandomPayment(13.7f) == 13.7f;
  EXPECT_NEAR(exact, 300, 60);
}

TEST(CustomerAnimator, ReachesByTheHeightOfTheSlotAndStandsUpOnceAtTheEnd) {
  TestApp app;
  const Figure figure = BuildFigure(app.Add("Person"), art::CrowdLook(0), Role::Customer);
  auto& animator = figure.animator->Object().Parent()->Add<CustomerAnimator>();
  animator.m_Animator = figure.animator;
  const std::vector<std::string> triggers{
      "PickUpProduct_High", "PickUpProduct_Medium", "PickUpProduct_Low", "Bend Down", "Stand Up", "Finish Animation"};
  // Lists the triggers that are set and clears them, so each check sees what happened since the
  // last one. The names come in the order of the list, not in the order they were set.
  const auto set = [&] {
    std::string names;
    for (const auto& name : triggers) {
      if (figure.animator->GetBool(name)) names += name + " ";
      figure.animator->ResetTrigger(name);
    }
    return names;
  };
  // The first and second reach differ in just one row: at 0.6 the customer bends down first and
  // stays bent, so the second reach has no Bend Down.
  const struct {
    float height;
    const char* first;
    const char* again;
  } cases[] = {{1.5f, "PickUpProduct_High ", "PickUpProduct_High "},
               {1.0f, "PickUpProduct_Medium ", "PickUpProduct_Medium "},
               {0.6f, "PickUpProduct_Medium Bend Down ", "PickUpProduct_Medium "},
               {0.2f, "PickUpProduct_Low ", "PickUpProduct_Low "}};
  for (const auto& c : cases) {
    animator.PickUpProductFromDisplay(c.height);
    EXPECT_EQ(set(), c.first) << c.height;
    animator.FinishAnimation(false);
    EXPECT_EQ(set(), "") << "between two reaches at " << c.height;
    animator.PickUpProductFromDisplay(c.height);
    EXPECT_EQ(set(), c.again) << c.height;
    animator.FinishAnimation(true);
    EXPECT_EQ(set(), "Stand Up Finish Animation ") << c.height;
  }
  // The last row ended upright. The same false that set nothing between two reaches now sets
  // Finish Animation, without a second Stand Up.
  animator.FinishAnimation(false);
  EXPECT_EQ(set(), "Finish Animation ") << "one who stands";
}

}  // namespace
}  // namespace aisle
