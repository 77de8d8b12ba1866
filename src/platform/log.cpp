/*
 * Sends each line to a watcher or standard error, and to a file that is replaced when full.
 * `Write` passes lines to the current application's logger; without an application, warnings and
 * errors go straight to standard error and info lines are dropped. `Append` holds the mutex
 * throughout, including while `BeginFile` swaps the file.
 */
#include "platform/log.h"

#include "platform/application.h"

namespace aisle {
namespace {

size_t Print(std::FILE* file, LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::string text = Concat(kPrefixes[static_cast<int>(level)], line, '\n');
  return std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (auto* app = Application::Current()) {
    app->Logger().Append(level, line);
  } else if (level != LogLevel::Info) {
    Print(stderr, level, line);
  }
}

Log::Log(std::filesystem::path file, Watcher watcher) : m_Path(std::move(file)), m_Watcher(std::move(watcher)) {
  if (!m_Path.empty()) BeginFile();
}

Log::~Log() {
  if (m_File) std::fclose(m_File);
}

void Log::Append(LogLevel level, std::string_view line) {
  const std::lock_guard lock(m_Mutex);
  if (m_Watcher) {
    m_Watcher(level, line);
  } else if (level != LogLevel::Info) {
    Print(stderr, level, line);
  }
  if (!m_File) return;
  m_FileBytes += Print(m_File, level, line);
  // Info lines may linger in the buffer; these must survive a crash.
  if (level != LogLevel::Info) std::fflush(m_File);
  // Checked after writing, so no line is split between files.
  if (m_FileBytes >= kMaxFileBytes) BeginFile();
}

void Log::BeginFile() {
  if (m_File) std::fclose(m_File);
  std::error_code ignored;
  std::filesystem::create_directories(m_Path.parent_path(), ignored);
  // Opening with "w" would erase the previous file. Having none to rename is fine.
  std::filesystem::rename(m_Path, m_Path.string() + ".1", ignored);
  m_File = std::fopen(m_Path.c_str(), "w");
  m_FileBytes = 0;
}

}  // namespace aisle
