#include "content/scenes/store_scene.h"

#include "content/scenes/store/store_parts.h"

namespace aisle {

// Each step has a file of its own under store/.
using StoreStep = void(SceneObject& root, StoreParts& parts);

StoreStep BuildStoreCore;
StoreStep BuildStoreWorld;
StoreStep BuildStoreSounds;
StoreStep BuildStorePlayer;
StoreStep BuildStoreBoxes;
StoreStep BuildStoreBoxMode;
StoreStep BuildStoreScreens;
StoreStep BuildStorePricing;
StoreStep BuildStoreDisplays;
StoreStep BuildStoreComputer;
StoreStep BuildStoreGrowth;
StoreStep BuildStoreCustomers;
StoreStep BuildStoreFinance;
StoreStep BuildStoreDayFinished;
StoreStep BuildStoreFurniture;
StoreStep BuildStoreServices;
StoreStep BuildStoreCheckout;
StoreStep BuildStoreStaff;
StoreStep BuildStoreStreet;
StoreStep BuildStoreTutorial;

namespace {

/// Components wake, start, update and subscribe in this order, and listeners are called in the order in which they
/// subscribed. So:
///  - the core comes first: the save is loaded, and the clock set up, before anyone reads them;
///  - the player comes before the goods, whose modes go on its body;
///  - whatever books the day's costs comes before the report that shows them.
// clang-format off
constexpr StoreStep* kSteps[] = {
    BuildStoreCore,
    BuildStoreWorld,
    BuildStoreSounds,
    BuildStorePlayer,
    BuildStoreBoxes,
    BuildStoreBoxMode,
    BuildStoreScreens,
    BuildStoreFurniture,
    BuildStorePricing,
    BuildStoreDisplays,
    BuildStoreComputer,
    BuildStoreGrowth,
    BuildStoreCheckout,
    BuildStoreStaff,
    BuildStoreCustomers,
    BuildStoreTutorial,
    BuildStoreFinance,
    BuildStoreDayFinished,
    BuildStoreServices,
    BuildStoreStreet,
};
// clang-format on

}  // namespace

std::vector<Builder> StoreScene() {
  const auto parts = std::make_shared<StoreParts>();
  std::vector<Builder> builders;
  for (StoreStep* step : kSteps) builders.emplace_back([step, parts](SceneObject& root) { step(root, *parts); });
  return builders;
}

}  // namespace aisle
