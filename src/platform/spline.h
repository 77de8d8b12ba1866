#pragma once

#include <vector>

#include "platform/math.h"

namespace aisle {

/// A smooth path through points, in the space of those points. A fraction is a share of the path's length, so equal
/// steps are equally long. An open path holds its ends; a closed one goes round.
class Spline {
 public:
  enum class Ends { Open, Closed };

  Spline() = default;
  explicit Spline(std::vector<Vec3> points, Ends ends = Ends::Open);

  bool Empty() const { return m_Points.empty(); }
  float Length() const { return m_Distances.empty() ? 0 : m_Distances.back(); }

  Vec3 Position(float fraction) const { return PositionAtDistance(fraction * Length()); }
  /// A unit vector; zero on a path without length.
  Vec3 Tangent(float fraction) const { return TangentAtDistance(fraction * Length()); }
  Vec3 PositionAtDistance(float distance) const;
  Vec3 TangentAtDistance(float distance) const;

 private:
  /// A place counts segments: point `i` lies at place `i`.
  float PlaceAt(float distance) const;
  Vec3 Evaluate(float place) const;
  Vec3 Point(int index) const;
  Vec3 Velocity(int index, float segmentLength) const;

  std::vector<Vec3> m_Points;
  std::vector<float> m_Distances;  ///< From the start, at evenly spaced places.
  Ends m_Ends = Ends::Open;
};

}  // namespace aisle
