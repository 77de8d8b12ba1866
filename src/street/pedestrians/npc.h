#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class Animator;
class NavAgent;
class NPC;
class BuildingEnterence;
class Waypoint;

/// Walks a pedestrian along the street's graph, a waypoint at a time, until it goes into a building.
class WaypointNavigator : public Component {
 public:
  /// Starts a trip from the first waypoint. Every field is set anew, so a pedestrian from the pool forgets its last.
  void SetupTravel(Waypoint* waypoint, bool forward, int waypointTravelCount, float speed);
  /// One step of the walk, on arrival at the current waypoint or at the entrance.
  void ReachedWaypoint();
  /// Once the trip is long enough, walks into the entrance on the travel side of this waypoint, if there is one.
  bool CheckToFinishTravel();
  /// On along the street, turning round where it ends.
  void SelectNextWaypoint();
  void FinishTravel(Vec3 buildingEnterence);

  Waypoint* CurrentWaypoint() const { return m_CurrentWaypoint.Get(); }
  bool TravelForward() const { return m_TravelForward; }
  bool FinishingTravel() const { return m_FinishTravel; }
  int TripLength() const { return m_TripLength; }
  int CurrentTripLength() const { return m_CurrentTripLength; }
  /// There is no waypoint after the current one in the travel direction.
  bool EndOfRoute() const;

 private:
  void Awake() override;

  Ref<Waypoint> m_CurrentWaypoint;
  Ref<NPC> m_Npc;
  bool m_TravelForward = true;
  bool m_FinishTravel = false;
  int m_TripLength = 0;
  int m_CurrentTripLength = 0;
};

/// A pedestrian's body: it walks where its navigator sends it, and turns and animates as it goes.
class NPC : public Component {
 public:
  static constexpr float m_RotationSmoothness = 5;

  // Set by the scene.
  Ref<Animator> m_Animator;  ///< May be none.
  Ref<NavAgent> m_Agent;

  void SetWaypointNavigator(WaypointNavigator* navigator) { m_WaypointNavigator = navigator; }
  WaypointNavigator* GetWaypointNavigator() const { return m_WaypointNavigator.Get(); }
  void SetSpeed(float speed);

  /// Walks there, and tells the navigator on arrival. A new walk replaces the one under way.
  void SetDestination(Vec3 target);

 private:
  /// Takes the agent and the animator of its own object where the scene gave none.
  void Awake() override;
  void Update() override;
  void OnDespawn() override;

  Ref<WaypointNavigator> m_WaypointNavigator;
  TaskHandle m_Walk;
};

}  // namespace aisle
