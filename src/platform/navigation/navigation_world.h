#pragma once

#include "platform/navigation.h"

namespace aisle {

/// What a navigation backend provides. It is told of live components only.
class NavigationWorld {
 public:
  struct AgentState {
    Vec3 destination{};
    Vec3 velocity{};
    bool walking = false;
  };

  virtual ~NavigationWorld() = default;

  /// Also to have it built again.
  virtual void Add(NavSurface& surface) = 0;
  virtual void Remove(NavSurface& surface) = 0;
  virtual void Add(NavObstacle& obstacle) = 0;
  /// Must not read the scene, which may be in the middle of the change.
  virtual void Changed(NavObstacle& obstacle) = 0;
  virtual void Remove(NavObstacle& obstacle) = 0;
  virtual void Add(NavAgent& agent) = 0;
  virtual void Remove(NavAgent& agent) = 0;

  virtual void Send(const NavAgent& agent, Vec3 target) = 0;
  virtual void Stop(const NavAgent& agent) = 0;
  virtual AgentState StateOf(const NavAgent& agent) = 0;

  virtual std::vector<Vec3> FindPath(Vec3 from, Vec3 to) = 0;
  virtual std::optional<Vec3> NearestPoint(Vec3 point) = 0;
};

}  // namespace aisle
