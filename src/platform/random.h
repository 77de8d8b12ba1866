#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math.h"

namespace aisle {

/// Uniform random numbers that are the same for a seed on every processor.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : m_State(seed) {}

  /// Both ends included.
  float Range(float min, float max);
  float Range(FloatRange range) { return Range(range.min, range.max); }
  /// The upper end excluded; `min` when the range is empty.
  int Range(int min, int max);
  /// `items` must not be empty.
  template <class Items>
  decltype(auto) Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  uint32_t Next();

  uint64_t m_State;
};

/// The run's own source. Art seeds a `RandomSource` of its own, so that looks never change what happens.
class Random {
 public:
  static RandomSource& Source();
  static float Range(float min, float max) { return Source().Range(min, max); }
  static float Range(FloatRange range) { return Source().Range(range); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  template <class Items>
  static decltype(auto) Pick(Items& items) {
    return Source().Pick(items);
  }
};

}  // namespace aisle
