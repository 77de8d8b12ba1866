/*
 * Reads the tuning of the day, store levels, expenses, lighting and customers. Level settings come
 * as lists of ranges, which ReadByLevel checks against the number of levels that LevelTuning
 * holds. Several limits depend on a value read just before, so the order of those reads matters.
 */
#include "content/catalogue/store_tuning.h"

namespace aisle {
namespace {

constexpr int kLastMorningHour = 11;
constexpr int kLatestClosingHour = 23;
constexpr float kWhole = 100;
constexpr float kShortestSpawnInterval = 0.5f;

// Each requirement leads to one more level, and levels start at 0: three requirements give the
// levels 0 to 3.
int LastLevel() { return static_cast<int>(Tuning<LevelTuning>().requirements.size()); }

/// A list whose entries' level ranges follow one another from level 0 to the last.
template <class T>
std::vector<T> ReadByLevel(const DataNode& list, const char* rangeName, Vec2i T::*range, T (*read)(const DataNode&)) {
  std::vector<T> settings;
  int nextLevel = 0;
  for (const DataNode& entry : list.Items()) {
    const Vec2i levels = entry[rangeName].Vector2i();
    // Starting exactly at the next level rules out both gaps and overlaps.
    entry[rangeName].Require(levels.x == nextLevel && levels.y >= levels.x,
                             Concat("must run upwards from level ", nextLevel));
    // An upper end beyond the last level counts as the last. With 20 levels, [0, 9] and [10, 999]
    // lead to 10 and then 21, which passes the check after the loop. The cap also keeps the
    // addition from overflowing.
    nextLevel = std::min(levels.y, LastLevel()) + 1;
    // `read` leaves the range unset; it is written here through the member pointer, since the
    // settings name that field differently.
    settings.emplace_back(read(entry)).*range = levels;
  }
  list.Require(nextLevel > LastLevel(), Concat("must cover the levels up to ", LastLevel()));
  return settings;
}

CustomerStrategySO ReadStrategy(const DataNode& entry) {
  CustomerStrategySO strategy{
      .DisplayedProductsRate = entry["DisplayedProductsRate"].Float(0, kWhole),
      .UnlockedProductsRate = entry["UnlockedProductsRate"].Float(0, kWhole),
      .ExpectedProductsRate = entry["ExpectedProductsRate"].Float(0, kWhole),
      .MaxProductVariantsCountToBuy = entry["MaxProductVariantsCountToBuy"].Int(1),
      .MaxProductCountToBuy = entry["MaxProductCountToBuy"].Int(1),
  };
  const float sum = strategy.DisplayedProductsRate + strategy.UnlockedProductsRate + strategy.ExpectedProductsRate;
  // Rounding allows for fractions: 33.3 three times is 99.9 and passes, while 33 three times is 99
  // and fails.
  entry.Require(RoundHalfEven(sum) == kWhole, "must have rates that add up to 100");
  return strategy;
}

CustomerSpawnSettingSO ReadSpawnSetting(const DataNode& entry) {
  // The lower limit keeps the interval above zero, and Range keeps the upper end from falling
  // below the lower one.
  const FloatRange seconds = entry["SpawnTimeRange"].Range(kShortestSpawnInterval);
  return {.SpawnTimeRange = {seconds.min, seconds.max}};
}

}  // namespace

int ReadStoreLevel(const DataNode& node) { return node.Int(0, LastLevel()); }

void DayTuning::Read(const DataNode& file) {
  realMinutes = file["DayDurationInRealtime"].Positive();
  startHour = file["DayStartingTime"].Int(1, kLastMorningHour);
  // Needs the starting hour first, so that the day ends by hour 23: a start at 8 allows up to 15
  // hours. The latest start, 11, still leaves 12.
  hours = file["DayDurationInGameTime"].Int(1, kLatestClosingHour - startHour);
  skyRotationSpeed = file["SkyboxRotationSpeed"].Signed();
}

void LevelTuning::Read(const DataNode& file) {
  // The number of entries sets the last level, so adding one here also means that the customer
  // ranges must reach further.
  for (const DataNode& points : file["RequiredPoints"].Items()) requirements.push_back({points.Int(1)});
}

void ExpensesTuning::Read(const DataNode& file) {
  IndoorLightExpensePerSecond = file["IndoorLightExpensePerSecond"].Float();
  SmallFridgeExpensePerSecond = file["SmallFridgeExpensePerSecond"].Float();
  LargeFridgeExpensePerSecond = file["LargeFridgeExpensePerSecond"].Float();
  FreezerExpensePerSecond = file["FreezerExpensePerSecond"].Float();
  DefaultDailyRent = file["DefaultDailyRent"].Float();
  BillPaymentDueDate = file["BillPaymentDueDate"].Int();
}

void LightingTuning::Read(const DataNode& file) {
  for (const DataNode& gradient : file["AmbientColors"].Items()) {
    std::vector<Gradient::Key> keys;
    // Times are limited to 0 to 1, unlike those of the curves below, which need only rise.
    for (const DataNode& key : gradient.Items()) keys.push_back({key["Time"].Float(0, 1), key["Color"].Rgb()});
    AmbientColors.emplace_back(std::move(keys));
  }
  LightTemperatures = file["LightTemperatures"].Keyframes();
  LightIntensities = file["LightIntensities"].Keyframes();
  SkyboxTransition = file["SkyboxTransition"].Keyframes();
  SunStartingAngles = file["SunStartingAngles"].Vector3();
  SunSetAngles = file["SunSetAngles"].Vector3();
  SkyboxRotationStartingValue = file["SkyboxRotationStartingValue"].Signed();
}

void CustomerLevelTuning::Read(const DataNode& file) {
  // Both lists must cover the same levels but may divide them differently, as each is checked on
  // its own.
  strategies = ReadByLevel(file["Strategies"], "LevelRange", &CustomerStrategySO::LevelRange, ReadStrategy);
  spawnSettings = ReadByLevel(file["SpawnSettings"], "PlayerLevelRange", &CustomerSpawnSettingSO::PlayerLevelRange,
                              ReadSpawnSetting);
  latestSpawnHour = file["LatestSpawnHour"].Int(0, kLastMorningHour);
  latestSpawnHourAM = file["LatestSpawnHourAM"].Bool();
}

}  // namespace aisle
