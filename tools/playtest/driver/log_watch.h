#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/log.h"

namespace aisle::playtest {

/// Every new game logs this as an error, though nothing is wrong.
inline constexpr const char* kNewGameLine = "!!! Data saved to Cache. !!!";

/// Counts what the game logs, from any thread, and keeps the first error line that nobody allowed.
class LogWatch {
 public:
  void Add(LogLevel level, std::string_view line);
  void AllowErrors(std::string part);
  /// How many lines of any level held that text.
  int Count(std::string_view part) const;
  std::optional<std::string> UnexpectedError() const;

 private:
  mutable std::mutex m_Mutex;
  std::map<std::string, int, std::less<>> m_Counts;
  std::vector<std::string> m_Allowed;
  std::optional<std::string> m_Unexpected;
};

}  // namespace aisle::playtest
