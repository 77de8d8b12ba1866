#pragma once

#include <vector>

#include "platform/color.h"

namespace aisle {

/// Smooth passes through every key without a corner, and never overshoots one.
enum class Interpolation { Linear, Smooth };

/// A number that depends on another. Beyond its ends it holds the end values; without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  /// The keys may come in any order.
  explicit Curve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Linear);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return m_Keys; }

 private:
  float Slope(size_t key) const;

  std::vector<Key> m_Keys;
  Interpolation m_Interpolation = Interpolation::Linear;
};

/// A colour that depends on a number. Beyond its ends it holds the end colours; without keys it is white.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);

  Color Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return m_Keys; }

 private:
  std::vector<Key> m_Keys;
};

}  // namespace aisle
