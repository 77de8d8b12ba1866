/*
 * Moves pedestrians through the waypoint graph by passing control between two components. The
 * navigator chooses a target and gives it to the body, which walks there in a routine and reports
 * back through `ReachedWaypoint`, and that chooses the next one. Once the trip is long enough and
 * an entrance is at hand, the last walk leads there, and arrival removes the pedestrian.
 */
#include "street/pedestrians/npc.h"

#include "core/people/walk.h"
#include "platform/animation/animator.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "platform/random.h"
#include "platform/scene/scene_object.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "street/pedestrians/waypoint.h"

namespace aisle {

void WaypointNavigator::Awake() {
  m_Npc = Object().Get<NPC>();
  if (m_Npc) m_Npc->SetWaypointNavigator(this);
}

bool WaypointNavigator::EndOfRoute() const {
  const Waypoint* current = m_CurrentWaypoint.Get();
  return !current || !(m_TravelForward ? current->NextWaypoint() : current->PreviousWaypoint());
}

// Needs a waypoint that is not null, and the `NPC` found in `Awake`.
void WaypointNavigator::SetupTravel(Waypoint* waypoint, bool forward, int waypointTravelCount, float speed) {
  m_CurrentWaypoint = waypoint;
  m_TravelForward = forward;
  m_TripLength = waypointTravelCount;
  m_CurrentTripLength = 0;
  m_FinishTravel = false;
  m_Npc->SetSpeed(speed);
  m_Npc->SetDestination(m_CurrentWaypoint->GetPosition());
}

void WaypointNavigator::ReachedWaypoint() {
  if (m_FinishTravel) {
    if (auto* traffic = NPCTrafficManager::Find()) {
      traffic->RemoveNPC(*this);
    } else {
      Pool::Despawn(Object());
    }
    return;
  }
  if (CheckToFinishTravel()) return;
  ++m_CurrentTripLength;
  Waypoint* current = m_CurrentWaypoint.Get();
  Waypoint* ahead = m_TravelForward ? current->NextWaypoint() : current->PreviousWaypoint();
  if (!ahead || !ahead->IsIntersection()) {
    SelectNextWaypoint();
  } else if (const auto exits = ahead->IntersectionExitsBeside(current); exits.empty()) {
    // An intersection with no exit beside this waypoint is treated as the end of the street.
    m_TravelForward = !m_TravelForward;
    SelectNextWaypoint();
  } else {
    // Straight on to the exit, cutting the corner, and then away from the intersection along that street.
    Waypoint* exit = exits[Random::Range(0, static_cast<int>(exits.size()))].Get();
    m_CurrentWaypoint = exit;
    const Waypoint* beyond = exit->NextWaypoint();
    // If the exit's next waypoint is an intersection, going forward would lead back into it, so
    // travel runs backward from there.
    m_TravelForward = !(beyond && beyond->IsIntersection());
  }
  m_Npc->SetDestination(m_CurrentWaypoint->GetPosition());
}

// With a trip length of 2, the first two arrivals only count up and the third looks for an
// entrance. If there is none, the walk goes on and each later arrival looks again.
bool WaypointNavigator::CheckToFinishTravel() {
  if (m_CurrentTripLength < m_TripLength) return false;
  const Waypoint* current = m_CurrentWaypoint.Get();
  const BuildingEnterence* entrance =
      m_TravelForward ? current->NextBuildingEnterence() : current->PreviousBuildingEnterence();
  if (!entrance) return false;
  m_Npc->SetDestination(entrance->Object().Position());
  m_FinishTravel = true;
  return true;
}

void WaypointNavigator::SelectNextWaypoint() {
  Waypoint* current = m_CurrentWaypoint.Get();
  if (m_TravelForward) {
    if (Waypoint* next = current->NextWaypoint()) {
      m_CurrentWaypoint = next;
    } else {
      m_CurrentWaypoint = current->PreviousWaypoint();
      m_TravelForward = false;
    }
  } else if (Waypoint* previous = current->PreviousWaypoint()) {
    m_CurrentWaypoint = previous;
  } else {
    m_CurrentWaypoint = current->NextWaypoint();
    m_TravelForward = true;
  }
}

void WaypointNavigator::FinishTravel(Vec3 buildingEnterence) { m_Npc->SetDestination(buildingEnterence); }

void NPC::Awake() {
  if (!m_Agent) m_Agent = Object().Get<NavAgent>();
  if (!m_Animator) m_Animator = Object().ComponentBelow<Animator>();
}

void NPC::SetSpeed(float speed) {
  if (m_Agent) m_Agent->SetSpeed(speed);
}

void NPC::SetDestination(Vec3 target) {
  m_Walk.Stop();
  // The walk starts now; only its arrival waits for the next frame.
  if (m_Agent) m_Agent->SetDestination(target);
  // The lambda captures nothing, because the closure is gone after this statement while the
  // routine is still suspended. Parameters are kept in the coroutine's own frame.
  m_Walk = StartRoutine([](NPC& self, Vec3 where) -> Routine {
    // Arrival is tested from the next frame on, so that a walk that ends where it starts cannot loop within a frame.
    co_await NextFrame();
    co_await WalkTo(self.m_Agent, where, m_RotationSmoothness);
    if (WaypointNavigator* navigator = self.m_WaypointNavigator.Get()) navigator->ReachedWaypoint();
  }(*this, target));
}

void NPC::Update() {
  if (m_Animator && m_Agent) m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity()));
}

// Otherwise a pedestrian back in the pool could still arrive and be sent on by its navigator.
void NPC::OnDespawn() { m_Walk.Stop(); }

}  // namespace aisle
