#pragma once

#include "core/catalogue/id_manager.h"
#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/localization/localization_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "support/test_app.h"

namespace aisle {

/// The core managers, started, with round numbers and no data files: a day from 8 AM to 9 PM in which an hour takes
/// one second, levels at 100, 200 and 300 points, and the tutorial skipped unless asked for. They load whatever the
/// run has saved.
///
///   TestApp app;
///   CoreManagers core(app, {.m_Products = {Define(ProductSO{.ID = 1})}});
struct CoreManagers {
  explicit CoreManagers(TestApp& app, Catalogue catalogue = {}, bool withTutorial = false) {
    object = app.Build([&](SceneObject& managers) {
      save = managers.Add<SaveManager>();
      ids = managers.Add<IDManager>(std::move(catalogue));
      names = managers.Add<LocalizationManager>();
      money = managers.Add<MoneyManager>();
      clock = managers.Add<DayCycleManager>();
      clock->m_DayDurationInRealtime = static_cast<float>(clock->m_DayDurationInGameTime) / 60;
      statistics = managers.Add<DailyStatisticsManager>();
      level = managers.Add<StoreLevelManager>();
      level->m_LevelRequirements = {{100}, {200}, {300}};
      status = managers.Add<StoreStatus>();
      tutorial = managers.Add<OnboardingManager>();
      tutorial->SkipOnboarding = !withTutorial;
    });
    app.Step();
  }

  ProgressionContainer& Progress() const { return *save->Progression; }

  Ref<SceneObject> object;  ///< Destroy it and make new managers to load the game again.
  Ref<SaveManager> save;
  Ref<IDManager> ids;
  Ref<LocalizationManager> names;
  Ref<MoneyManager> money;
  Ref<DayCycleManager> clock;
  Ref<DailyStatisticsManager> statistics;
  Ref<StoreLevelManager> level;
  Ref<StoreStatus> status;
  Ref<OnboardingManager> tutorial;
};

}  // namespace aisle
