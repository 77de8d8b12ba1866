/*
 * Steers a navigation agent from waypoint to waypoint and turns its object towards the current
 * one. `Start` finds the agent and gives the first destination; `Update` then sets the pace, tests
 * arrival, and picks the next waypoint or stops.
 */
#include "street/pedestrians/movement.h"

#include "core/people/give_way.h"
#include "platform/clock.h"
#include "platform/navigation.h"
#include "platform/scene/scene_object.h"
#include "street/pedestrians/waypoint.h"

namespace aisle {

movement::movement() = default;
movement::~movement() = default;

void movement::Start() {
  agent = Object().Get<NavAgent>();
  if (agent) manners = std::make_unique<GiveWay>(*agent);
  if (agent && !waypoints.empty()) agent->SetDestination(waypoints[currentWaypointIndex]->Object().Position());
}

void movement::Update() {
  if (!agent) return;
  agent->SetSpeed(movementSpeed * (manners ? manners->Pace() : 1));
  const int count = static_cast<int>(waypoints.size());
  // Past the last waypoint of a walk that does not loop, there is nowhere left to go.
  if (count == 0 || currentWaypointIndex >= count) return;
  const Vec3 target = waypoints[currentWaypointIndex]->Object().Position();
  // Height is dropped, so a waypoint above or below the walker can still be reached and the turn
  // stays level.
  const Vec3 toTarget = (target - Object().Position()) * Vec3(1, 0, 1);
  const float distance = glm::length(toTarget);
  if (distance < stopDistance) {
    ++currentWaypointIndex;
    if (currentWaypointIndex >= count && loop) currentWaypointIndex = 0;
    if (currentWaypointIndex < count) {
      agent->SetDestination(waypoints[currentWaypointIndex]->Object().Position());
    } else {
      agent->Stop();
    }
  }
  if (manners && currentWaypointIndex < count) manners->Update(waypoints[currentWaypointIndex]->Object().Position());
  // On the frame of arrival this still points at the waypoint just reached. Below 1e-5 there is no
  // usable direction, and the rotation is left alone.
  const Vec3 direction = distance > 1e-5f ? toTarget / distance : Vec3(0);
  if (direction != Vec3(0)) {
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), Time::Delta() * rotationSpeed));
  }
}

}  // namespace aisle
