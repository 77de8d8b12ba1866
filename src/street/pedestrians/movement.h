#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace aisle {

class GiveWay;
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

  movement();
  ~movement() override;

  int CurrentWaypointIndex() const { return currentWaypointIndex; }

 private:
  void Start() override;
  void Update() override;

  Ref<NavAgent> agent;
  int currentWaypointIndex = 0;
  std::unique_ptr<GiveWay> manners;  ///< Towards the player.
};

}  // namespace aisle
