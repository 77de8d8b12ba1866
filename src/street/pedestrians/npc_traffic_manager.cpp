/*
 * Start collects the doors and launches a routine that spawns one pedestrian, waits as long as the
 * spawn curve gives for the current day fraction, and repeats without end. Each spawn draws a
 * prefab, a door and a direction, then sets up the trip. The walker stays in m_ActiveNPCs until
 * RemoveNPC takes it out. The doors must be collected first, because SpawnNPC does nothing while
 * their list is empty.
 */
#include "street/pedestrians/npc_traffic_manager.h"

#include <algorithm>

#include "core/day/day_cycle_manager.h"
#include "platform/pool.h"
#include "platform/random.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/waypoint.h"

namespace aisle {

float NPCTrafficManager::WaitBeforeSpawningNextNPC() const {
  const DayCycleManager* clock = DayCycleManager::Find();
  return m_DailySpawnRate.Evaluate(clock ? clock->DayPercentage() : 0);
}

void NPCTrafficManager::Start() {
  m_BuildingEnterences = m_BuildingEnterencesRoot->ComponentsBelow<BuildingEnterence>();
  StartRoutine(NPCGeneration());
}

Routine NPCTrafficManager::NPCGeneration() {
  while (true) {
    SpawnNPC();
    // A curve that gives nothing must not spawn a crowd in one frame.
    co_await Seconds(std::max(WaitBeforeSpawningNextNPC(), Time::kFixedStep));
  }
}

void NPCTrafficManager::SpawnNPC() {
  if (m_NPCPrefabs.empty() || m_BuildingEnterences.empty()) return;
  const Template& model = m_NPCPrefabs[Random::Range(0, static_cast<int>(m_NPCPrefabs.size()))];
  const BuildingEnterence& entrance =
      *m_BuildingEnterences[Random::Range(0, static_cast<int>(m_BuildingEnterences.size()))];
  // Half rounds to even, so draws up to and including 0.5 go forward.
  const bool forward = RoundHalfEven(Random::Range(0.f, 1.f)) == 0;
  auto* npc = Pool::Spawn<WaypointNavigator>(model, entrance.Object().Position(), entrance.Object().Rotation(),
                                             &Object());
  if (!npc) return;
  const int tripLength = Random::Range(m_TripLengthRange.min, m_TripLengthRange.max);
  const float speed = Random::Range(m_SpeedRange);
  npc->SetupTravel(entrance.GetWaypoint(forward), forward, tripLength, speed);
  m_ActiveNPCs.emplace_back(npc);
}

void NPCTrafficManager::RemoveNPC(WaypointNavigator& npc) {
  // The entry goes first, so the list no longer holds the walker when it returns to the pool.
  std::erase_if(m_ActiveNPCs, [&npc](const Ref<WaypointNavigator>& active) { return active.Get() == &npc; });
  Pool::Despawn(npc.Object());
}

}  // namespace aisle
