#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/curve.h"
#include "platform/scene/template.h"

namespace aisle {

class BuildingEnterence;
class WaypointNavigator;

struct IntRange {
  int min = 0;
  int max = 0;
};

/// Sends pooled pedestrians out of the street's doors, more or fewer by the time of day.
class NPCTrafficManager : public Singleton<NPCTrafficManager> {
 public:
  // Set by the scene.
  std::vector<Template> m_NPCPrefabs;  ///< Each with a `WaypointNavigator` and an `NPC`.
  Ref<SceneObject> m_BuildingEnterencesRoot;
  FloatRange m_SpeedRange{1.1f, 1.6f};  ///< Metres a second, both ends included.
  Curve m_DailySpawnRate;               ///< Seconds of game time to the next pedestrian, by the day's fraction.
  IntRange m_TripLengthRange{2, 8};     ///< Waypoints walked before going in; the maximum is excluded.

  /// The wait after a spawn, at this moment of the day.
  float WaitBeforeSpawningNextNPC() const;
  const std::vector<Ref<WaypointNavigator>>& ActiveNPCs() const { return m_ActiveNPCs; }
  const std::vector<Ref<BuildingEnterence>>& BuildingEnterences() const { return m_BuildingEnterences; }

  void SpawnNPC();
  /// Back to its pool at once.
  void RemoveNPC(WaypointNavigator& npc);

 private:
  void Start() override;
  Routine NPCGeneration();

  std::vector<Ref<BuildingEnterence>> m_BuildingEnterences;
  std::vector<Ref<WaypointNavigator>> m_ActiveNPCs;
};

}  // namespace aisle
