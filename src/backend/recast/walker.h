#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "backend/recast/avoidance.h"
#include "backend/recast/walk_mesh.h"
#include "platform/navigation/navigation_world.h"

namespace aisle::recast {

/// A live agent and its walk. A mesh that is null stands for no ground at all.
class Walker {
 public:
  explicit Walker(NavAgent& agent);

  void Send(Vec3 target, WalkMesh* mesh);
  void Stop();
  /// Finds the way again from where it stands, or a little way on, if it is walking.
  void Replan(WalkMesh* mesh, Vec2 headStart = {});
  /// Notices that the game has moved the object.
  void FollowObject(WalkMesh* mesh);
  /// After a change to the mesh, while it stands. When one of the new obstacles covers where it stands, it walks out to
  /// the nearest free point, and on towards where it was last sent; when it stopped short of that for want of a way,
  /// and the change has opened one, it walks on.
  void Reconsider(WalkMesh& mesh, std::span<const Footprint> newObstacles);
  void Advance(float seconds, WalkMesh& mesh, std::span<const Figure> crowd, Avoidance& avoidance);

  NavigationWorld::AgentState State() const { return {m_Destination, OnMesh(m_Velocity), m_Walking}; }
  bool IsInTheWay() const { return !m_Agent.m_PlanOnly && m_SlippingFor <= 0; }
  Figure AsFigure() const;

 private:
  void StepOntoMesh(float seconds, const FloorPlan& plan);
  void FollowRoute(float seconds, WalkMesh& mesh, std::span<const Figure> crowd, Avoidance& avoidance);
  /// Moves along the mesh, and gives how far it got.
  Vec2 SlideBy(Vec2 motion, WalkMesh& mesh);
  Vec2 NextCorner(WalkMesh& mesh);
  bool IsSpotTaken(std::span<const Figure> neighbours) const;
  void WatchProgress(float seconds, float progress, WalkMesh& mesh);
  void MoveTo(Vec2 point, float seconds, const FloorPlan& plan);
  void Arrive();

  NavAgent& m_Agent;
  dtPathCorridor m_Corridor;
  Vec3 m_Position;
  Vec3 m_Target;  ///< What it was last sent to, or where it was stopped.
  Vec3 m_Destination;
  Vec3 m_Planned;  ///< Where the way found last ends, which may be further than where it made do.
  Vec2 m_Velocity;
  Vec2 m_Wish;
  bool m_Walking = false;
  bool m_OffMesh = false;
  bool m_FallsShort = false;  ///< Of the target, for want of a way.

  float m_WatchedFor = 0;
  float m_Progress = 0;
  int m_Stalls = 0;
  /// While this lasts it passes through the others, which is what ends every jam.
  float m_SlippingFor = 0;
  float m_WaitedFor = 0;
};

}  // namespace aisle::recast
