#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace aisle {

class NavAgent;
class Waypoint;

/// Walks its agent round a fixed list of waypoints. One that does not loop stops at its last waypoint.
class movement : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<Waypoint>> waypoints;
  float stopDistance = 0.5f;
  float rotationSpeed = 5;
  float movementSpeed = 3.5f;
  bool loop = true;

  int CurrentWaypointIndex() const { return currentWaypointIndex; }

 private:
  void Start() override;
  void Update() override;

  Ref<NavAgent> agent;
  int currentWaypointIndex = 0;
};

}  // namespace aisle
