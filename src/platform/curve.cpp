/*
 * Evaluates numbers and colours between keys sorted by time: a binary search finds the first key
 * after the given time, and the result is blended from that key and the one before it.
 */
#include "platform/curve.h"

#include <algorithm>

#include "platform/math.h"

namespace aisle {

Curve::Curve(std::vector<Key> keys, Interpolation interpolation)
    : m_Keys(std::move(keys)), m_Interpolation(interpolation) {
  // A stable sort keeps keys of equal time in the order given, so two of them make a jump, and at
  // that exact time the later one counts.
  std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
  if (next == m_Keys.begin()) return next->value;
  if (next == m_Keys.end()) return m_Keys.back().value;

  const size_t index = next - m_Keys.begin() - 1;
  const Key& key = m_Keys[index];
  // Never zero, since key.time <= time < next->time.
  const float span = next->time - key.time;
  const float rise = next->value - key.value;
  const float t = (time - key.time) / span;
  if (m_Interpolation == Interpolation::Linear) return key.value + rise * t;

  // A cubic Hermite curve, written as the straight line plus a bend that vanishes at both keys.
  // With flat slopes and a rise of 1, t = 0.25 gives 0.25 - 0.09375 = 0.15625.
  const float bend = (1 - t) * (Slope(index) * span - rise) - t * (Slope(index + 1) * span - rise);
  return key.value + rise * t + t * (1 - t) * bend;
}

/// Flat at the ends and at turning points; elsewhere the harmonic mean of both sides, which rules out overshoot.
float Curve::Slope(size_t key) const {
  if (key == 0 || key + 1 == m_Keys.size()) return 0;
  const auto slopeAfter = [this](size_t i) {
    const float span = m_Keys[i + 1].time - m_Keys[i].time;
    return span > 0 ? (m_Keys[i + 1].value - m_Keys[i].value) / span : 0;
  };
  const float before = slopeAfter(key - 1);
  const float after = slopeAfter(key);
  // Slopes 1 and 3 give 6 / 4 = 1.5. The test also keeps the divisor from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) {
  std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
  if (m_Keys.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
  if (next == m_Keys.begin()) return next->color;
  if (next == m_Keys.end()) return m_Keys.back().color;
  const Key& key = *std::prev(next);
  return Lerp(key.color, next->color, InverseLerp(key.time, next->time, time));
}

}  // namespace aisle
