#pragma once

#include "core/singleton.h"

namespace aisle {

/// Store points, and the level that they raise or lower. Both live in the saved progress.
class StoreLevelManager : public Singleton<StoreLevelManager> {
 public:
  struct LevelRequirement {
    int RequiredPoints = 0;
  };

  /// Set by the scene, and not empty. Entry i holds the points to pass at level i.
  std::vector<LevelRequirement> m_LevelRequirements;

  Event<int, bool> onPointChanged;  ///< The amount, and whether it was gained.
  Event<bool> onLevelChanged;       ///< Whether it went up. Comes before the point change that caused it.
  Event<> onDisabled;

  int CurrentLevel() const;
  void SetCurrentLevel(int level);
  int CurrentPoint() const;
  void SetCurrentPoint(int points);
  bool IsFirstLevel() const { return CurrentLevel() < 2; }
  bool IsLastLevel() const { return CurrentLevel() >= LastLevel(); }
  bool MaxLevel() const { return CurrentLevel() > LastLevel(); }
  int NextLevelRequirement() const;

  void AddPoint(int amount);
  void RemovePoint(int amount);
  /// Moves one level at most; a surplus waits for the next change of points.
  void CheckLevelChange();

 private:
  void Awake() override;
  void OnDisable() override { onDisabled(); }

  int LastLevel() const { return static_cast<int>(m_LevelRequirements.size()); }
  bool AtTheTop() const { return IsLastLevel() && CurrentPoint() >= NextLevelRequirement(); }
  bool AtTheBottom() const { return IsFirstLevel() && CurrentPoint() <= 0; }
};

}  // namespace aisle
