#pragma once

#include "platform/storage/value.h"

namespace aisle {

struct ParsedFile {
  Value root;
  std::string fault;  ///< Why it could not be read; empty when it could.
};

/// The read-only files that come with the game. A backend provides them.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  /// By a path within the data folder, such as "tuning/day.json".
  virtual ParsedFile Read(std::string_view name) const = 0;
};

}  // namespace aisle
