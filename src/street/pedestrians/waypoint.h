#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class BuildingEnterence;

/// A node of the street's graph of pavements. Travelling forward means towards `m_NextWaypoint`.
class Waypoint : public Component {
 public:
  // Set by the scene.
  Ref<Waypoint> m_NextWaypoint;
  Ref<Waypoint> m_PreviousWaypoint;
  std::vector<Ref<Waypoint>> m_IntersectionExits;  ///< The waypoints by which an intersection is left.
  Ref<BuildingEnterence> m_NextBuildingEnterence;      ///< Reached from here going forward.
  Ref<BuildingEnterence> m_PreviousBuildingEnterence;  ///< Reached from here going backward.
  float m_Width = 1;  ///< Metres of pavement across the waypoint, along its object's right-hand axis.
  bool m_IsIntersection = false;

  Waypoint* NextWaypoint() const { return m_NextWaypoint.Get(); }
  void SetNextWaypoint(Waypoint* waypoint) { m_NextWaypoint = waypoint; }
  Waypoint* PreviousWaypoint() const { return m_PreviousWaypoint.Get(); }
  void SetPreviousWaypoint(Waypoint* waypoint) { m_PreviousWaypoint = waypoint; }
  const std::vector<Ref<Waypoint>>& IntersectionExits() const { return m_IntersectionExits; }
  BuildingEnterence* NextBuildingEnterence() const { return m_NextBuildingEnterence.Get(); }
  void SetNextBuildingEnterence(BuildingEnterence* entrance) { m_NextBuildingEnterence = entrance; }
  BuildingEnterence* PreviousBuildingEnterence() const { return m_PreviousBuildingEnterence.Get(); }
  void SetPreviousBuildingEnterence(BuildingEnterence* entrance) { m_PreviousBuildingEnterence = entrance; }
  float Width() const { return m_Width; }
  void SetWidth(float width) { m_Width = width; }
  bool IsIntersection() const { return m_IsIntersection; }
  void SetIsIntersection(bool intersection) { m_IsIntersection = intersection; }

  /// A new random point on the line across the pavement, so that walkers spread over its width.
  Vec3 GetPosition() const;
  /// The exits without every entry that is `waypoint`.
  std::vector<Ref<Waypoint>> IntersectionExitsBeside(const Waypoint* waypoint) const;
};

/// A door between two waypoints, through which pedestrians come out and go in.
class BuildingEnterence : public Component {
 public:
  // Set by the scene.
  Ref<Waypoint> m_NextWaypoint;      ///< Walked to first by someone who sets off forward.
  Ref<Waypoint> m_PreviousWaypoint;  ///< ...and backward.

  Waypoint* NextWaypoint() const { return m_NextWaypoint.Get(); }
  void SetNextWaypoint(Waypoint* waypoint) { m_NextWaypoint = waypoint; }
  Waypoint* PreviousWaypoint() const { return m_PreviousWaypoint.Get(); }
  void SetPreviousWaypoint(Waypoint* waypoint) { m_PreviousWaypoint = waypoint; }

  Waypoint* GetWaypoint(bool forward) const { return forward ? NextWaypoint() : PreviousWaypoint(); }
};

}  // namespace aisle
