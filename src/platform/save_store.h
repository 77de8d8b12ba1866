#pragma once

#include "platform/application.h"
#include "platform/storage/key_value_store.h"

namespace aisle {

/// The saved game. A backend provides it over a file; otherwise it lives in memory.
class SaveStore : public KeyValueStore {
 public:
  using KeyValueStore::KeyValueStore;

  static SaveStore& Get() { return App().State<SaveStore>(); }
};

}  // namespace aisle
