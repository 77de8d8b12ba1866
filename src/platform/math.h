#pragma once

// Space is left-handed and measured in metres and degrees: +X right, +Y up, +Z forward.
// Vectors start as zero; quaternions and matrices start as the identity.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct FloatRange {
  float min = 0;
  float max = 0;
};

struct Pose {
  Vec3 position{};
  Quat rotation{};
};

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

/// An axis-aligned box. It starts empty, and grows around what is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  bool Empty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const;
  bool Overlaps(const Bounds& other) const;
  void Add(Vec3 point);
  void Add(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// The point the fraction `t` of the way from `a` to `b`; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1].
float InverseLerp(float a, float b, float value);
float MoveTowards(float from, float to, float maxStep);

/// Rounds in double precision, halves to even. All money and all snapping go through this.
float RoundHalfEven(float value, int decimals = 0);

/// The unit vector, or zero for a vector no longer than 1e-5.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// Degrees between two directions; 0 when either is degenerate.
float AngleBetween(Vec3 a, Vec3 b);
/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Applies Z, then X, then Y. Positive yaw turns right, positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3(pitch, yaw, roll)); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

}  // namespace aisle
