#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace aisle {

/// Holds a frame rate by sleeping. A late frame is not made up for by hurrying the next ones.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last call.
  float NextFrame(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    m_Due = std::max(m_Due + period, WallClock::now());
    std::this_thread::sleep_until(m_Due);
    const auto now = WallClock::now();
    return std::chrono::duration<float>(now - std::exchange(m_Last, now)).count();
  }

 private:
  using WallClock = std::chrono::steady_clock;

  WallClock::time_point m_Last = WallClock::now();
  WallClock::time_point m_Due = m_Last;
};

}  // namespace aisle
