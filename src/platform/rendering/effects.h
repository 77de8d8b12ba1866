#pragma once

#include <vector>

#include "platform/rendering/renderer.h"

namespace aisle {

struct OutlineTarget {
  Ref<Renderer> renderer;
  int submesh = 0;

  bool operator==(const OutlineTarget& o) const { return renderer.Get() == o.renderer.Get() && submesh == o.submesh; }
};

/// A line of even width around the joint silhouette of its targets. It removes itself when its object is pooled.
class Outline : public Listed<Outline> {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }

  /// Does nothing if an equal target is present.
  void AddTarget(const OutlineTarget& target);
  /// A target for each submesh.
  void AddTargets(Renderer& renderer);
  void RemoveTarget(const OutlineTarget& target);
  /// Every target of that renderer.
  void RemoveTargets(const Renderer& renderer);
  bool Uses(const Renderer& renderer) const;
  /// A target whose renderer is gone or hidden is not drawn.
  const std::vector<OutlineTarget>& Targets() const { return m_Targets; }

 private:
  void OnDespawn() override { DestroyNow(); }

  Color m_Color = kWhite;
  std::vector<OutlineTarget> m_Targets;
};

/// A flat, unlit ribbon through points of the world, facing up.
class LineRenderer : public Listed<LineRenderer> {
 public:
  float m_Width = 0.3f;
  Color m_Color = kWhite;
  TexturePtr m_Texture;       ///< Optional, and `Wrap::Repeat`. Its u runs along the line, from the first point.
  float m_TextureLength = 0;  ///< Metres that one repeat covers; 0 makes it as long as the line is wide.
  float m_ScrollSpeed = 0;    ///< Metres a real second, towards the last point.
  float m_Lift = 0.03f;       ///< Drawn this far above its points.

  const std::vector<Vec3>& Points() const { return m_Points; }
  void SetPoints(std::vector<Vec3> points) { m_Points = std::move(points); }

 private:
  std::vector<Vec3> m_Points;
};

/// A soft dark blot on the ground under its object. It turns with the object, and fades as that is lifted.
class ContactShadow : public Listed<ContactShadow> {
 public:
  enum class Shape { Round, Box };

  /// `size` is the footprint along the object's X and Z; the soft edge spreads a little beyond it.
  explicit ContactShadow(Shape shape = Shape::Round, Vec2 size = Vec2(0.6f), float strength = 0.4f)
      : m_Shape(shape), m_Size(size), m_Strength(strength) {}

  Shape m_Shape;
  Vec2 m_Size;
  float m_Strength;
  Vec3 m_Centre;              ///< The middle of the object's underside, in its own space.
  float m_GroundHeight = 0;   ///< In the world. An object that stands lower takes its blot down with it.
  float m_FadeHeight = 0.8f;  ///< Gone when lifted this far.
};

}  // namespace aisle
