#pragma once

// The definitions that have no ID. The managers that use them hold them.

#include <vector>

#include "core/enums.h"
#include "platform/color.h"
#include "platform/curve.h"
#include "platform/math.h"

namespace aisle {

/// How customers fill their shopping lists.
struct CustomerStrategySO {
  float DisplayedProductsRate = 0;  ///< Percent of the kinds on a list that are on display.
  float UnlockedProductsRate = 0;   ///< Percent drawn from the owned licences.
  float ExpectedProductsRate = 0;   ///< Percent drawn from all licences that the level allows.
  int MaxProductVariantsCountToBuy = 1;
  int MaxProductCountToBuy = 1;
  Vec2i LevelRange{};  ///< Both ends included.
};

struct CustomerSpawnSettingSO {
  Vec2 SpawnTimeRange{};     ///< Seconds between two customers.
  Vec2i PlayerLevelRange{};  ///< Both ends included.
};

struct ExpensesSO {
  float IndoorLightExpensePerSecond = 0;
  float SmallFridgeExpensePerSecond = 0;
  float LargeFridgeExpensePerSecond = 0;
  float FreezerExpensePerSecond = 0;
  float DefaultDailyRent = 0;
  int BillPaymentDueDate = 0;  ///< Days for which a bill may stay unpaid.
};

/// The gradients and curves run over the day, from 0 to 1.
struct LightingPresetsSO {
  std::vector<Gradient> AmbientColors;
  Curve LightTemperatures;
  Curve LightIntensities;
  Curve SkyboxTransition;
  Vec3 SunStartingAngles{};
  Vec3 SunSetAngles{};
  float SkyboxRotationStartingValue = 0;  ///< Degrees, each morning.
};

}  // namespace aisle
