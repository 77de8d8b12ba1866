#pragma once

#include <cstdint>

#include "platform/application.h"

namespace aisle {

/// The memory figures of the app and of the device, in bytes.
struct MemoryFigures {
  int64_t maxHeap = 0;    ///< The most that the app may take.
  int64_t totalHeap = 0;  ///< What it has taken.
  int64_t freeHeap = 0;   ///< Of that, unused.
  int64_t availMem = 0;   ///< The device's memory that is free for apps.
  int64_t totalMem = 0;
};

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

/// What the game may learn of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;

  static Device* Get() { return App().Find<Device>(); }

  /// The system's level, in the numbering of the phone platform that the memory advisor knows.
  virtual int SystemLevel() const = 0;
  virtual MemoryFigures Memory() const = 0;
  virtual Reachability NetworkReachability() const = 0;
};

}  // namespace aisle
