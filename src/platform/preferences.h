#pragma once

#include "platform/application.h"
#include "platform/storage/key_value_store.h"

namespace aisle {

/// A few numbers and texts that outlast a new game: `Preferences::Get().Load("Tutorial", 0)`.
/// A backend provides them over a file; otherwise they live in memory.
class Preferences : public KeyValueStore {
 public:
  using KeyValueStore::KeyValueStore;

  static Preferences& Get() { return App().State<Preferences>(); }
};

}  // namespace aisle
