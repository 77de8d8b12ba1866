#pragma once

#include "content/catalogue/tuning.h"
#include "core/catalogue/settings.h"
#include "core/store/store_level_manager.h"

namespace aisle {

struct DayTuning {
  static constexpr const char* kFile = "tuning/day.json";

  float realMinutes = 0;
  int startHour = 0;
  int hours = 0;
  float skyRotationSpeed = 0;

  void Read(const DataNode& file);
};

struct LevelTuning {
  static constexpr const char* kFile = "tuning/levels.json";

  std::vector<StoreLevelManager::LevelRequirement> requirements;

  void Read(const DataNode& file);
};

/// A store level that can be reached.
int ReadStoreLevel(const DataNode& node);

struct ExpensesTuning : ExpensesSO {
  static constexpr const char* kFile = "tuning/expenses.json";

  void Read(const DataNode& file);
};

struct LightingTuning : LightingPresetsSO {
  static constexpr const char* kFile = "tuning/lighting.json";

  void Read(const DataNode& file);
};

/// How often customers come and how much they want. Each list covers every level, in order.
struct CustomerLevelTuning {
  static constexpr const char* kFile = "tuning/customer_levels.json";

  std::vector<CustomerStrategySO> strategies;
  std::vector<CustomerSpawnSettingSO> spawnSettings;
  int latestSpawnHour = 0;  ///< On the 12-hour clock; noon counts as 0.
  bool latestSpawnHourAM = false;

  void Read(const DataNode& file);
};

}  // namespace aisle
