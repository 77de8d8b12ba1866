#include <algorithm>
#include <functional>

#include "content/catalogue/store_tuning.h"
#include "core/catalogue/id_manager.h"
#include "core/flow/game_keys.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "goods/products/product.h"
#include "support/shipped_game.h"

namespace aisle {
namespace {

using Order = std::function<bool(const ProductSO*, const ProductSO*)>;

int Area(const ProductSO* product) { return product->ItemGridSize.x * product->ItemGridSize.y; }

/// The data checks each product alone against the belt; a basket mixes them, and their footprints may leave holes.
/// The largest basket of every strategy, made of the bulkiest products in several cart orders, lies on the belt whole,
/// so that no unit goes home unscanned and unpaid.
using ShippedBelt = ShippedGame;

TEST_F(ShippedBelt, HoldsTheLargestMixedBasketOfEveryStrategy) {
  Enter(GameKeys::Scene_Menu);
  The<SaveManager>().Onboarding->Step = OnboardingManager::StepCount;
  The<SaveManager>().Save();
  Enter(GameKeys::Scene_GamePlay);
  CheckoutBelt& belt = The<CheckoutBelt>();
  const std::vector<const ProductSO*> all(The<IDManager>().Products().begin(), The<IDManager>().Products().end());

  const std::vector<std::pair<const char*, Order>> orders{
      {"the largest first", [](auto* a, auto* b) { return Area(a) > Area(b); }},
      {"the widest first", [](auto* a, auto* b) { return a->ItemGridSize.x > b->ItemGridSize.x; }},
      {"the longest first", [](auto* a, auto* b) { return a->ItemGridSize.y > b->ItemGridSize.y; }},
      {"the smallest first", [](auto* a, auto* b) { return Area(a) < Area(b); }},
  };
  for (const CustomerStrategySO& strategy : Tuning<CustomerLevelTuning>().strategies) {
    for (const auto& [name, order] : orders) {
      std::vector<const ProductSO*> products = all;
      std::ranges::stable_sort(products, order);
      products.resize(std::min<size_t>(products.size(), strategy.MaxProductVariantsCountToBuy));
      ItemQuantity cart;
      int units = 0;
      for (const ProductSO* product : products) {
        const int count = 2 * strategy.MaxProductCountToBuy;  // Every kind a bargain that doubled it.
        cart.Products[product->ID] = count;
        cart.ProductPrice[product->ID] = 1;
        units += count;
      }
      belt.PlaceProducts(cart);
      EXPECT_EQ(static_cast<int>(belt.Products().size()), units)
          << "levels " << strategy.LevelRange.x << " to " << strategy.LevelRange.y << ", " << name;
      belt.ClearBelt();
    }
  }
}

}  // namespace
}  // namespace aisle
