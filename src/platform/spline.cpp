/*
 * Runs a smooth curve through a list of points and lets callers walk it by distance. The
 * constructor samples the curve at even places and stores the length reached at each; later
 * `PlaceAt` searches that table to turn a distance into a place, and `Evaluate` turns the place
 * into a position.
 */
#include "platform/spline.h"

#include <algorithm>
#include <cmath>

namespace aisle {

namespace {

constexpr int kSamplesPerSegment = 24;
constexpr float kSampleStep = 1.f / kSamplesPerSegment;

}  // namespace

Spline::Spline(std::vector<Vec3> points, Ends ends) : m_Points(std::move(points)), m_Ends(ends) {
  if (Empty()) return;
  const int segments = static_cast<int>(m_Points.size()) - (ends == Ends::Open ? 1 : 0);
  Vec3 last = m_Points.front();
  for (int sample = 0; sample <= segments * kSamplesPerSegment; ++sample) {
    const Vec3 position = Evaluate(static_cast<float>(sample) / kSamplesPerSegment);
    // `Length()` is the last stored distance, so here it is the running sum, 0 at first.
    m_Distances.push_back(Length() + glm::distance(last, position));
    last = position;
  }
}

Vec3 Spline::PositionAtDistance(float distance) const { return Empty() ? Vec3() : Evaluate(PlaceAt(distance)); }

Vec3 Spline::TangentAtDistance(float distance) const {
  if (Empty()) return {};
  const float place = PlaceAt(distance);
  return Normalized(Evaluate(place + kSampleStep / 4) - Evaluate(place - kSampleStep / 4));
}

float Spline::PlaceAt(float distance) const {
  if (Length() <= 0) return 0;
  if (m_Ends == Ends::Closed) distance -= std::floor(distance / Length()) * Length();
  // Leaving out both end entries keeps `next` and the entry before it valid for a distance beyond
  // either end.
  const auto next = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
  const auto sample = static_cast<float>(next - m_Distances.begin() - 1);
  return (sample + InverseLerp(*std::prev(next), *next, distance)) / kSamplesPerSegment;
}

Vec3 Spline::Evaluate(float place) const {
  const int index = static_cast<int>(std::floor(place));
  const float t = place - static_cast<float>(index);
  const Vec3 chord = Point(index + 1) - Point(index);
  const float length = glm::length(chord);
  // Makes the slope `Velocity(index)` at t = 0 and `Velocity(index + 1)` at t = 1, so neighbouring
  // segments meet in the same direction.
  const Vec3 bend = (Velocity(index, length) - chord) * (1 - t) - (Velocity(index + 1, length) - chord) * t;
  return Point(index) + chord * t + bend * (t * (1 - t));
}

Vec3 Spline::Point(int index) const {
  const int count = static_cast<int>(m_Points.size());
  // On a closed path of 4 points, index -1 gives (-1 + 4) % 4 = 3.
  return m_Points[m_Ends == Ends::Closed ? (index % count + count) % count : std::clamp(index, 0, count - 1)];
}

/// As long as the segment that it is used for, so that unevenly spaced points make no loops.
Vec3 Spline::Velocity(int index, float segmentLength) const {
  return Normalized(Point(index + 1) - Point(index - 1)) * segmentLength;
}

}  // namespace aisle
