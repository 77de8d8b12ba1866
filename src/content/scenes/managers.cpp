/*
 * Puts the managers on one "Managers" object and copies their settings from the tuning files. The
 * menu gets just the save manager and the ID manager; the store starts with the same two through
 * the shared helper and adds the rest. References that later steps need are collected in
 * StoreManagers while the object is being built.
 */
#include "content/scenes/managers.h"

#include "content/catalogue/game_data.h"
#include "content/catalogue/store_tuning.h"
#include "content/catalogue/texts.h"
#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/day/next_day_interaction.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"

namespace aisle {
namespace {

void AddSaveAndCatalogue(SceneObject& object) {
  object.Add<SaveManager>();
  object.Add<IDManager>(GameData::Get());
}

void AddClock(SceneObject& object, StoreManagers& managers) {
  const auto& day = Tuning<DayTuning>();
  auto& clock = object.Add<DayCycleManager>();
  clock.m_DayDurationInRealtime = day.realMinutes;
  clock.m_DayDurationInGameTime = day.hours;
  clock.m_DayStartingTime = day.startHour;
  clock.m_SkyboxRotationSpeed = day.skyRotationSpeed;
  // Points at the tuning object itself, which the application keeps, so no copy is made and the
  // pointer outlasts this function.
  clock.m_LightingPreset = &Tuning<LightingTuning>();
  managers.clock = clock;
  managers.dayPrompt = object.Add<DayCycleCanvas>();

  auto& prompt = object.Add<NextDayInteraction>();
  // Starts switched off, and the clock is given a reference to it below. The two refer to each
  // other, so both must exist before they are wired.
  prompt.SetEnabled(false);
  prompt.m_DayCycleManager = clock;
  prompt.m_DayCycleCanvas = managers.dayPrompt;
  clock.m_NextDayInteraction = prompt;
}

}  // namespace

void BuildMenuManagers(SceneObject& parent) { parent.Build("Managers", AddSaveAndCatalogue); }

StoreManagers BuildStoreManagers(SceneObject& parent) {
  StoreManagers managers;
  // The callback fills the local variable by reference, so Build has to run it before it returns.
  parent.Build("Managers", [&](SceneObject& object) {
    AddSaveAndCatalogue(object);
    SetLocalizationEntries(object.Add<LocalizationManager>());
    object.Add<MoneyManager>();
    AddClock(object, managers);
    object.Add<DailyStatisticsManager>();
    object.Add<StoreLevelManager>().m_LevelRequirements = Tuning<LevelTuning>().requirements;
    object.Add<StoreStatus>();
    // Stands on a child object of its own, unlike the other managers here.
    managers.tutorial = object.AddChild("Tutorial").Add<OnboardingManager>();
  });
  return managers;
}

}  // namespace aisle
