/*
 * Implements the geometry, rounding and rotation helpers for the left-handed space described in
 * the header. Rotations are built from `AngleAxis` or from perpendicular axes, and most directions
 * pass through `Normalized`, whose zero result marks a degenerate vector that callers test for or
 * let fall through to the identity.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace aisle {
namespace {

constexpr float kDegenerateLength = 1e-5f;

// Maps -90 to 270, but a tiny negative from rounding becomes 0 rather than almost 360.
float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  if (degrees < -1e-4f) return degrees + 360;
  return std::max(degrees, 0.f);
}

// Expects a unit vector, and crosses it with an axis that it is not close to, since parallel
// vectors would give zero.
Vec3 AnyPerpendicular(Vec3 v) { return glm::normalize(glm::cross(v, std::abs(v.x) < 0.9f ? kRight : kUp)); }

}  // namespace

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

// Boxes that merely touch do not overlap, although `Contains` counts the faces.
bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

void Bounds::Add(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 size = Size();
  // Adds up how far each turned edge reaches along the world's axes. A 2 x 1 x 4 box turned 90
  // degrees about Y becomes 4 x 1 x 2.
  const Vec3 turned =
      glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
  return Around(Vec3(matrix * Vec4(Centre(), 1)), turned);
}

float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float RoundHalfEven(float value, int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // With two decimals, 0.125 becomes 12.5, then 12, and gives 0.12.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kDegenerateLength ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where `acos` gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes a turn of 20.
  const float turn = std::remainder(to - from, 360.f);
  return turn == -180 ? 180 : turn;
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The cosine of the pitch, never negative, so the pitch stays within 90 degrees of level before
  // it is wrapped.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll share one axis: all of it is called yaw.
  if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` runs along `forward` and cannot settle the roll, so the shortest turn is taken.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite vectors the formula below nears a zero quaternion, which has no direction to
  // normalise.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising halves the angle as a quaternion needs: at 90 degrees, (1, axis) becomes (0.707,
  // 0.707 * axis). A zero input gives the identity.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace aisle
