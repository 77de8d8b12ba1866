#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>

#include "platform/strings.h"

namespace aisle {

enum class LogLevel { Info, Warning, Error };

/// One plain line for each event, from any thread: `Log::Error("No product with id ", id)`.
/// Warnings and errors go to standard error, and all lines to a file whose size is capped.
class Log {
 public:
  using Watcher = std::function<void(LogLevel, std::string_view)>;

  /// When the file reaches this size it becomes `<name>.1`, and a new one is begun.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  template <class... Pieces>
  static void Info(const Pieces&... pieces) {
    Write(LogLevel::Info, Concat(pieces...));
  }
  template <class... Pieces>
  static void Warning(const Pieces&... pieces) {
    Write(LogLevel::Warning, Concat(pieces...));
  }
  template <class... Pieces>
  static void Error(const Pieces&... pieces) {
    Write(LogLevel::Error, Concat(pieces...));
  }
  static void Write(LogLevel level, std::string_view line);

  /// An empty path, or one that cannot be written, gives a log without a file.
  /// A watcher gets every line in place of standard error, and must not log.
  Log(std::filesystem::path file, Watcher watcher);
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

 private:
  void Append(LogLevel level, std::string_view line);
  void BeginFile();

  std::mutex m_Mutex;
  std::filesystem::path m_Path;
  Watcher m_Watcher;
  std::FILE* m_File = nullptr;
  size_t m_FileBytes = 0;
};

}  // namespace aisle
