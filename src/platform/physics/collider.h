#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class Collider;
class RigidBody;

/// A box, or an upright capsule before it is turned, in the world. A sphere is a capsule no taller than it is wide.
struct Volume {
  enum class Kind { Box, Capsule };

  static Volume Box(Vec3 centre, Vec3 size, Quat rotation = {}) { return {Kind::Box, {centre, rotation}, size * 0.5f}; }
  static Volume Sphere(Vec3 centre, float radius) { return {Kind::Capsule, {centre, {}}, Vec3(radius)}; }

  Bounds Extent() const;

  Kind kind = Kind::Box;
  Pose pose{};
  Vec3 halfSize{};  ///< For a capsule: radius, half the full height, radius.
};

/// For components that want to hear of overlaps in which at least one side is a trigger. Those on each collider's
/// object and on its body's object are told, enabled or not, once for each pair of colliders. Neither side needs a
/// body. Surfaces that only touch do not overlap.
class TriggerListener {
 public:
  /// In a physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In a physics step, or at once when either collider is switched off, deactivated or destroyed.
  virtual void OnTriggerLeave(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// A shape that follows its object's pose, scale and layer. `SetEnabled(false)` takes it out of the world.
class Collider : public Component {
 public:
  /// A trigger stops nothing, and reports what overlaps it.
  bool IsTrigger() const { return m_Trigger; }
  Collider& SetTrigger(bool trigger);
  /// In the object's space.
  Vec3 Centre() const { return m_Centre; }
  Collider& SetCentre(Vec3 centre);

  /// The nearest body on its object or above it, if any.
  RigidBody* Body() const;
  virtual Volume WorldVolume() const = 0;
  Bounds WorldBounds() const { return WorldVolume().Extent(); }

 protected:
  explicit Collider(Vec3 centre) : m_Centre(centre) {}

  void Changed();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoved() override { Changed(); }
  void OnReparented() override { Changed(); }
  void OnLayerChanged() override { Changed(); }

  Vec3 m_Centre;
  bool m_Trigger = false;
};

/// `object.Add<BoxCollider>(size, centre).SetTrigger(true)`
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Collider(centre), m_Size(size) {}

  Vec3 Size() const { return m_Size; }
  BoxCollider& SetSize(Vec3 size);
  Volume WorldVolume() const override;

 private:
  Vec3 m_Size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Collider(centre), m_Radius(radius) {}

  float Radius() const { return m_Radius; }
  SphereCollider& SetRadius(float radius);
  Volume WorldVolume() const override;

 private:
  float m_Radius;
};

/// Along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {})
      : Collider(centre), m_Radius(radius), m_Height(height) {}

  float Radius() const { return m_Radius; }
  CapsuleCollider& SetRadius(float radius);
  float Height() const { return m_Height; }
  CapsuleCollider& SetHeight(float height);
  Volume WorldVolume() const override;

 private:
  float m_Radius;
  float m_Height;
};

}  // namespace aisle
