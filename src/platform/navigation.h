#pragma once

// Walking on one storey of ground. Without a backend or a surface nobody moves, and every walk ends where it starts.

#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace aisle {

struct Volume;

/// The ground that can be walked on. A scene has one. It is built just before it is first needed, from the solid,
/// enabled colliders of its layers, leaving out characters, bodies and objects that have a `NavObstacle`.
class NavSurface : public Component {
 public:
  // Set by the scene.
  Bounds m_Bounds;  ///< In the world; only its extent on the ground counts.
  LayerMask m_Layers = LayerMask::All();
  float m_HighestGround = 0.3f;  ///< A collider whose top is no higher is ground; any other is in the way...
  float m_Headroom = 1.9f;       ///< ...unless its bottom is at this height or above.
  float m_Clearance = 0.25f;     ///< How far a walker's centre stays from what is in the way.

  /// Reads the colliders afresh. For things that come and go, use obstacles.
  void Rebuild();
  /// The shapes that it is built from.
  std::vector<Volume> Sources() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A box that nobody walks through while it is enabled. It follows its object's position, heading and scale.
class NavObstacle : public Component {
 public:
  explicit NavObstacle(Vec3 size = Vec3(1), Vec3 centre = {}) : m_Size(size), m_Centre(centre) {}

  void SetBox(Vec3 size, Vec3 centre = {});
  Volume WorldVolume() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  Vec3 m_Size;
  Vec3 m_Centre;
};

/// Walks its object, whose position is at its feet, around obstacles and other agents. It never turns the object, and
/// never moves it while standing, but for two changes to the obstacles: when one comes down where it stands, it walks
/// out to the nearest free point and on towards where it was last sent; when it had stopped short of that for want of
/// a way, and one opens, it walks on. Every walk ends with the object within the stopping distance of `Destination()`.
/// Setting the object's position teleports it, and its walk goes on from there. Disabling it ends the walk.
class NavAgent : public Component {
 public:
  // Set by the scene, and free to change at any time.
  float m_Speed = 1.5f;
  float m_Acceleration = 8;
  float m_Radius = 0.25f;  ///< Towards other agents.
  float m_StoppingDistance = 0.1f;
  bool m_PlanOnly = false;  ///< It finds paths, but stays where it is and is in nobody's way.

  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  float StoppingDistance() const { return m_StoppingDistance; }

  /// Cheap to repeat with the same target. Does nothing while the agent is not live.
  void SetDestination(Vec3 target);
  /// The nearest point to the target that it can reach, which follows changes to the obstacles while it walks. When
  /// someone keeps standing on that point, the place beside them. Its own position when it was sent nowhere.
  Vec3 Destination() const;
  bool IsWalking() const;
  Vec3 Velocity() const;
  /// From where it stands to its destination, both included. Empty when it has no walk.
  std::vector<Vec3> PathCorners() const;
  /// Ends the walk where it stands.
  void Stop();
  /// Ends the walk, and puts the object there.
  void Warp(Vec3 position);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class Navigation {
 public:
  /// The corners of the way from the walkable point nearest to `from`, to the nearest point to `to` that can be
  /// reached from there, both included. Empty when there is no ground.
  static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
  /// The nearest walkable point, whether it can be reached or not.
  static std::optional<Vec3> NearestPoint(Vec3 point);
};

}  // namespace aisle
