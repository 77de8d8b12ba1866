#pragma once

#include "core/singleton.h"

namespace aisle {

/// Whether the store is open. Every day, and every load, begins with it closed.
class StoreStatus : public Singleton<StoreStatus> {
 public:
  Event<bool> onStoreStatusChaned;

  bool IsOpen() const;
  /// After the tutorial, the day's first opening starts the clock.
  void SetIsOpen(bool open);

 private:
  void Start() override;
};

}  // namespace aisle
