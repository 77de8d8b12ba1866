#pragma once

#include "core/catalogue/id_manager.h"

namespace aisle {

/// The run's definitions, from data/. Its tuning values come through `Tuning<T>()`, its texts through `StringTables`.
struct GameData : Catalogue {
  /// Reads and checks all of data/, once. False after an error line that names the file, the entry and the reason;
  /// the game must not start then.
  static bool Load();
  /// Loads it if need be.
  static const GameData& Get();
};

}  // namespace aisle
