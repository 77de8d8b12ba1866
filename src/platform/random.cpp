/*
 * Steps a 64-bit counter, scrambles it and maps the result into a range.
 */
#include "platform/random.h"

#include <algorithm>

#include "platform/application.h"

namespace aisle {

uint32_t RandomSource::Next() {
  uint64_t z = m_State += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

float RandomSource::Range(float min, float max) {
  // 24 bits fit a float exactly, and dividing by 0xFFFFFF lets the fraction reach 1.
  const float fraction = static_cast<float>(Next() >> 8) / 0xFFFFFF;
  return std::clamp(min + (max - min) * fraction, std::min(min, max), std::max(min, max));
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

RandomSource& Random::Source() { return App().Dice(); }

}  // namespace aisle
