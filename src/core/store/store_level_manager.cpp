/*
 * Moves the store's points and level, both kept in the saved progression record. Adding or
 * removing points first caps them at the ends of the table, then checks for a level change, and
 * only then tells listeners and the day's statistics.
 */
#include "core/store/store_level_manager.h"

#include "core/day/daily_statistics_manager.h"
#include "core/save/save_manager.h"

namespace aisle {
namespace {

// Looked up at each call, since SaveManager may replace the record.
ProgressionContainer& Progress() { return *SaveManager::Instance()->Progression; }

}  // namespace

// A damaged save may hold what no game reaches: a level past the table, or points below 0 where a level cannot drop.
void StoreLevelManager::Awake() {
  SetCurrentLevel(std::min(CurrentLevel(), LastLevel()));
  if (AtTheBottom()) SetCurrentPoint(0);
}

int StoreLevelManager::CurrentLevel() const { return Progress().CurrentStoreLevel; }

void StoreLevelManager::SetCurrentLevel(int level) { Progress().CurrentStoreLevel = level; }

int StoreLevelManager::CurrentPoint() const { return Progress().CurrentStorePoint; }

void StoreLevelManager::SetCurrentPoint(int points) { Progress().CurrentStorePoint = points; }

int StoreLevelManager::NextLevelRequirement() const {
  // The last level has no next one, so it gets the requirement of the level before.
  return m_LevelRequirements[std::clamp(CurrentLevel(), 0, LastLevel() - 1)].RequiredPoints;
}

void StoreLevelManager::AddPoint(int amount) {
  if (AtTheTop()) return;
  SetCurrentPoint(CurrentPoint() + amount);
  if (AtTheTop()) SetCurrentPoint(NextLevelRequirement());
  CheckLevelChange();
  onPointChanged(amount, true);
  DailyStatisticsManager::Instance()->DailyStatisticsData().StorePoint += amount;
}

void StoreLevelManager::RemovePoint(int amount) {
  if (AtTheBottom()) return;
  SetCurrentPoint(CurrentPoint() - amount);
  if (AtTheBottom()) SetCurrentPoint(0);
  CheckLevelChange();
  onPointChanged(amount, false);
  DailyStatisticsManager::Instance()->DailyStatisticsData().StorePoint -= amount;
}

void StoreLevelManager::CheckLevelChange() {
  // Strictly more is needed: at a requirement of 100, 100 points stay and 101 become 1 point in
  // the next level. Going up with 0 would meet the condition for dropping.
  if (!IsLastLevel() && CurrentPoint() > NextLevelRequirement()) {
    SetCurrentPoint(CurrentPoint() - NextLevelRequirement());
    SetCurrentLevel(CurrentLevel() + 1);
    onLevelChanged(true);
  } else if (!IsFirstLevel() && CurrentPoint() <= 0) {
    SetCurrentLevel(CurrentLevel() - 1);
    // The level is lowered first, so this adds the lower level's requirement: -5 points and 100
    // give 95.
    SetCurrentPoint(CurrentPoint() + NextLevelRequirement());
    onLevelChanged(false);
  }
}

}  // namespace aisle
