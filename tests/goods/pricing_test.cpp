/*
 * Tests the pricing model without its windows: what a product costs, what it sells for, how
 * shoppers judge that price and when the market's costs move. The helper struct builds the
 * managers around a given product list, with simple straight curves for the purchase chance. Price
 * tests call PriceManager and compare its answers with the records in the save. Market tests start
 * a new day through the clock or ask for a single change directly, using equal bounds or chances
 * of 0 and 100 where luck must not decide.
 */
#include "goods/inventory/inventory_manager.h"
#include "goods/licences/product_license_manager.h"
#include "goods/pricing/price_manager.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

/// A cost of 2.00 with a fair price of 3.20 and nobody buying from 4.40, in a licence of its own.
const ProductSO* Cereal() {
  // Both rates are percentages on top of the cost: 2 x 1.60 gives the fair 3.20 and 2 x 2.20 gives
  // the limit of 4.40. The table of price bands below is built on these two edges.
  return Define(ProductSO{.ID = 1,
                          .BasePrice = 2,
                          .MinDynamicPrice = 1.8f,
                          .MaxDynamicPrice = 2.4f,
                          .OptimumProfitRate = 60,
                          .MaxProfitRate = 120});
}

/// The store's pricing model on a catalogue of products, all in one licence that it owns.
struct Pricing_ {
  // The list is used twice, for the catalogue and for the licence, so it must not be moved into
  // the first. Both then hold the same product pointers.
  explicit Pricing_(TestApp& app, std::vector<const ProductSO*> products, CostDrift drift = {})
      : core(app, Catalogue{.m_Products = products, .m_ProductLicenses = {Licence(products)}}) {
    app.Build([&](SceneObject& object) {
      auto& licences = object.Add<ProductLicenseManager>();
      licences.m_Licenses = core.ids->m_ProductLicenses;
      licences.m_DefaultUnlockedLicenses = licences.m_Licenses;
      prices = object.Add<PriceManager>(drift);
      judge = object.Add<PriceEvaluationManager>();
      // A curve is read at the price's place within its band, from 0 to 1. The cheap band runs
      // from the cost to the fair price, the expensive one from there to the limit.
      judge->m_PurchaseChanceCurveForCheapPrice = Curve({{0, 150}, {1, 100}});
      judge->m_PurchaseChanceCurveForExpensivePrice = Curve({{0, 90}, {1, 10}});
    });
    app.Step();
  }
  // Static because the constructor calls it while core is still being initialized, before the
  // object is complete.
  static const ProductLicenseSO* Licence(const std::vector<const ProductSO*>& products) {
    return Define(ProductLicenseSO{.ID = 1, .Products = products});
  }
  PriceContainer& Saved() const { return *core.save->Price; }

  CoreManagers core;
  Ref<PriceManager> prices;
  Ref<PriceEvaluationManager> judge;
};

// With nothing bought and nothing set, the selling price, the average cost and the previous cost
// all fall back to the market's 2.00. Selling at exactly the average cost counts as cheap, since a
// loss needs a price below it.
TEST(Prices, ANewGameSellsAtTheMarketCostWhichIsNoLoss) {
  TestApp app;
  const Pricing_ shop(app, {Cereal()});
  PriceManager& prices = *shop.prices;
  EXPECT_EQ(prices.CurrentCost(1), 2.f);
  EXPECT_EQ(prices.SellingPrice(1), 2.f);
  EXPECT_EQ(prices.AverageCost(1), 2.f);
  EXPECT_EQ(prices.PreviousCost(1), 2.f);
  EXPECT_FALSE(prices.HasPriceSetByPlayer(1));
  EXPECT_EQ(prices.PricingState(1), PricingState::CHEAP);
  EXPECT_EQ(shop.judge->PurchaseChance(1), 150.f) << "the cheap curve, read at its start";
  ASSERT_EQ(shop.Saved().Prices.size(), 1u) << "the market's costs are seeded into the save";
  EXPECT_EQ(shop.Saved().Prices[0]->Price, 2.f);
}

TEST(Prices, TheStateAndTheChanceFollowThePriceBands) {
  // Each band includes its lower edge, so 3.20 is already expensive and 4.40 already too much.
  // Inside a band the chance is linear: 2.60 is halfway from 2.00 to 3.20 and gives 125, and 3.80
  // is halfway to 4.40 and gives 50. A loss gives a flat 200 and a maxed price 0, with no curve
  // involved.
  const struct {
    float price;
    PricingState state;
    float chance;
  } cases[] = {
      {1.99f, PricingState::LOSS, 200},        {2.00f, PricingState::CHEAP, 150},
      {2.60f, PricingState::CHEAP, 125},       {3.19f, PricingState::CHEAP, 100.42f},
      {3.20f, PricingState::EXPENSIVE, 90},    {3.80f, PricingState::EXPENSIVE, 50},
      {4.39f, PricingState::EXPENSIVE, 10.7f}, {4.40f, PricingState::MAXED, 0},
      {9.00f, PricingState::MAXED, 0},
  };
  for (const auto& c : cases) {
    TestApp app;
    const Pricing_ shop(app, {Cereal()});
    shop.prices->PriceSet(Pricing(1, c.price));
    EXPECT_EQ(shop.prices->PricingState(1), c.state) << c.price;
    EXPECT_NEAR(shop.judge->PurchaseChance(1), c.chance, 0.1f) << c.price;
  }
}

TEST(Prices, AProductWithoutAFairMarginIsReadAtTheStartOfTheCheapCurve) {
  TestApp app;
  const Pricing_ shop(app, {Define(ProductSO{.ID = 1, .BasePrice = 2, .OptimumProfitRate = 0, .MaxProfitRate = 50})});
  // A rate of 0 puts the fair price at the cost of 2.00, so the cheap band has no width and a
  // place within it cannot be worked out by division. The average of 1.00 is what keeps 1.50 from
  // being a loss while it still lies under that fair price.
  shop.Saved().AverageCosts.push_back(std::make_shared<Pricing>(1, 1.f));
  shop.prices->PriceSet(Pricing(1, 1.5f));
  EXPECT_EQ(shop.prices->PricingState(1), PricingState::CHEAP);
  EXPECT_EQ(shop.judge->PurchaseChance(1), 150.f);
}

TEST(Prices, SettingAPriceKeepsOneRecordAnnouncesItAndCompletesTheTutorialStep) {
  TestApp app;
  const Pricing_ shop(app, {Cereal()});
  shop.core.tutorial->SkipOnboarding = false;
  shop.core.tutorial->SetStep(OnboardingManager::SetPrice);
  std::vector<int> announced;
  shop.prices->onPriceSet.Add(&app, [&](int id) { announced.push_back(id); });

  shop.prices->PriceSet(Pricing(1, 3.5f));
  // The second price overwrites the first record instead of adding another. It is announced again,
  // but the tutorial has already left the step and stays where it is.
  shop.prices->PriceSet(Pricing(1, 2.75f));
  ASSERT_EQ(shop.Saved().PricesSetByPlayer.size(), 1u);
  EXPECT_EQ(shop.Saved().PricesSetByPlayer[0]->Price, 2.75f) << "stored as given, in the saved list";
  EXPECT_EQ(shop.prices->SellingPrice(1), 2.75f);
  EXPECT_EQ(announced, (std::vector<int>{1, 1}));
  EXPECT_EQ(shop.core.tutorial->Step(), OnboardingManager::SetPrice + 1) << "one step, not two";
}

TEST(Prices, TheFirstPurchaseSetsTheAverageCostAndAnEmptyOneKeepsIt) {
  TestApp app;
  const Pricing_ shop(app, {Cereal()});
  // There is no average to blend with yet, so the unit cost of this purchase becomes the average
  // as it is.
  shop.prices->UpdateAverageCost(1, 12, 1.75f);
  EXPECT_EQ(shop.prices->AverageCost(1), 1.75f);
  EXPECT_EQ(shop.prices->PricingState(1), PricingState::CHEAP) << "selling at 2.00 over an average of 1.75";
  // Zero units on both sides would make the weighted mean 0 / 0, so the old average has to be
  // kept.
  shop.prices->UpdateAverageCost(1, 0, 3.f);  // Nothing on display, and nothing bought.
  EXPECT_EQ(shop.prices->AverageCost(1), 1.75f) << "not NaN";
}

TEST(Prices, ALaterPurchaseIsWeighedAgainstTheUnitsOnDisplay) {
  TestApp app;
  const Pricing_ shop(app, {Cereal()});
  Ref<InventoryManager> inventory;
  app.Build([&](SceneObject& object) { inventory = object.Add<InventoryManager>(); });
  app.Step();
  // Gives the product an average of 1.00, the cost at which the displayed units are weighed below.
  shop.prices->UpdateAverageCost(1, 12, 1.f);
  ItemQuantity onDisplay;
  onDisplay.Products[1] = 5;
  inventory->AddProductToDisplay(onDisplay);
  // The twelve bought first are not counted again: only what the displays hold weighs.
  shop.prices->UpdateAverageCost(1, 10, 2.f);
  // 10 new units at 2.00 and 5 displayed at 1.00 make 25 / 15, about 1.67. Counting the first
  // twelve instead of the five would give 32 / 22, about 1.45.
  EXPECT_FLOAT_EQ(shop.prices->AverageCost(1), (20.f + 5.f) / 15.f);
}

TEST(MarketCosts, ChangeOnlyAfterTheQuietDaysAndForSureAfterTheLastChancyOne) {
  // Chances of 0 and 100 take the luck out: the first shows the days on which a change is certain,
  // the second those on which it is possible at all.
  for (const float chance : {0.f, 100.f}) {
    for (int day = 1; day <= 8; ++day) {
      TestApp app;
      const Pricing_ shop(
          app, {Cereal()},
          {.m_MinDayToChangeBasePrice = 2, .m_MaxDayToChangeBasePrice = 5, .m_DailyChanceToChangeBasePrice = chance});
      // Every day gets a fresh shop, so no earlier change shifts the count, and the clock is
      // placed on the day before its event is raised.
      shop.core.clock->SetCurrentDay(day);
      int announced = 0;
      shop.prices->onCostsChanged.Add(&app, [&](const std::vector<int>&) { ++announced; });
      shop.core.clock->OnStartedNewDay();
      // Days 1 and 2 are quiet, days 3 to 6 depend on the chance, and from day 7, which is 2 + 5,
      // the change comes even at 0%.
      const bool expected = day >= 7 || (chance == 100 && day >= 3);
      EXPECT_EQ(announced, expected ? 1 : 0) << "day " << day << " at " << chance << "%";
      EXPECT_EQ(!shop.Saved().DailyPriceChanges.empty(), expected) << "day " << day << " at " << chance << "%";
    }
  }
}

TEST(MarketCosts, AStepIsHeldWithinTheClampAndRemembersTheCostBefore) {
  const struct {
    // A clamp of 10% allows 1.80 to 2.20 around a cost of 2. A draw of 10 or 1 stops at the nearer
    // end, while 2.13 lies inside and is taken as it is. The ends are written out as sums so that
    // the exact float comparison below holds.
    float drawn, after;
  } cases[] = {{10, 2.f + 2.f * 10 / 100}, {1, 2.f - 2.f * 10 / 100}, {2.13f, 2.13f}};
  for (const auto& c : cases) {
    TestApp app;
    const Pricing_ shop(
        app,
        {Define(ProductSO{
            .ID = 1, .BasePrice = 2, .MinDynamicPrice = c.drawn, .MaxDynamicPrice = c.drawn, .OptimumProfitRate = 60})},
        {.m_NewPriceClampPercentage = 10});
    shop.prices->ChangeCurrentCost(1);
    EXPECT_EQ(shop.prices->CurrentCost(1), c.after) << c.drawn;
    EXPECT_EQ(shop.prices->PreviousCost(1), 2.f);
    EXPECT_EQ(shop.prices->DidPriceIncreased(1), c.after > 2) << c.drawn;
    ASSERT_EQ(shop.Saved().DailyPriceChanges.size(), 1u);
    // Comparing shared pointers compares what they point to by address, so an equal copy would
    // fail here.
    EXPECT_EQ(shop.Saved().DailyPriceChanges[0], shop.Saved().Prices[0]) << "the very record, not a copy";
  }
}

TEST(MarketCosts, AProductPickedTwiceChangesTwiceAndIsAnnouncedOnce) {
  TestApp app;
  // The drawn cost is fixed at 10, far above 2, so each pick moves the cost up by the full 10%
  // until it gets there.
  const Pricing_ shop(app, {Define(ProductSO{.ID = 1, .BasePrice = 2, .MinDynamicPrice = 10, .MaxDynamicPrice = 10})},
                      {.m_MinDayToChangeBasePrice = 0,
                       .m_MaxDayToChangeBasePrice = 0,
                       .m_DailyChanceToChangeBasePrice = 100,
                       .m_MaxNumberOfProductsPerDayToChangeBasePrice = 30,
                       .m_NewPriceClampPercentage = 10});
  std::vector<std::vector<int>> announced;
  shop.prices->onCostsChanged.Add(&app, [&](const std::vector<int>& ids) { announced.push_back(ids); });
  shop.core.clock->OnStartedNewDay();
  ASSERT_EQ(announced, (std::vector<std::vector<int>>{{1}}));
  // A reference to the saved list, not a copy, so the last check sees it emptied. A product picked
  // again appears in it again, which makes its size the number of steps taken.
  const auto& today = shop.Saved().DailyPriceChanges;
  ASSERT_GE(today.size(), 2u) << "this seed picks the product more than once";
  float cost = 2;
  float before = 0;
  // Replays the steps, each on top of the one before: 2, 2.20, 2.42 and so on, stopping at 10. The
  // exchange leaves the cost before the latest step in before, which is what PreviousCost has to
  // return.
  for (size_t i = 0; i < today.size(); ++i) {
    const float step = cost * 10 / 100;
    before = std::exchange(cost, cost + step < 10 ? cost + step : 10.f);
  }
  EXPECT_EQ(shop.prices->CurrentCost(1), cost);
  EXPECT_EQ(shop.prices->PreviousCost(1), before) << "the cost before the last step";

  // Five quiet days make the next morning a quiet one, where two mornings in a row could change
  // costs under the old setting.
  shop.prices->m_MinDayToChangeBasePrice = 5;
  shop.core.clock->OnStartedNewDay();
  EXPECT_TRUE(today.empty()) << "a quiet day empties the list of changes";
}

TEST(Prices, AnUnknownProductCostsNothingAndIsNotSaved) {
  TestApp app;
  const Pricing_ shop(app, {Cereal()});
  // The lookup answers 0 and logs one error. The saved list keeps its single seeded record, so
  // asking for an unknown id does not create one.
  EXPECT_EQ(shop.prices->CurrentCost(42), 0.f);
  EXPECT_EQ(shop.Saved().Prices.size(), 1u);
  EXPECT_EQ(app.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace aisle
