/*
 * Tallies every log line by its full text under one mutex, so that lines can arrive from one
 * thread while another asks about them. Errors are held against the allowed parts only as they
 * arrive, so an allowance has to be given before the line it excuses.
 */
#include "playtest/driver/log_watch.h"

#include <algorithm>

namespace aisle::playtest {

void LogWatch::Add(LogLevel level, std::string_view line) {
  const std::lock_guard lock(m_Mutex);
  // Counted ahead of the filters below, so `Count` also finds info lines and allowed errors.
  const bool first = ++m_Counts[std::string(line)] == 1;
  if (level == LogLevel::Info) return;
  const bool error = level == LogLevel::Error;
  const auto allows = [&](const std::string& part) { return line.find(part) != line.npos; };
  if (error && std::ranges::any_of(m_Allowed, allows)) return;
  if (first) std::fputs(Concat(error ? "error: " : "warning: ", line, '\n').c_str(), stderr);
  if (error && !m_Unexpected) m_Unexpected = line;
}

void LogWatch::AllowErrors(std::string part) {
  const std::lock_guard lock(m_Mutex);
  m_Allowed.push_back(std::move(part));
}

int LogWatch::Count(std::string_view part) const {
  const std::lock_guard lock(m_Mutex);
  int total = 0;
  for (const auto& [line, count] : m_Counts) {
    if (line.find(part) != line.npos) total += count;
  }
  return total;
}

std::optional<std::string> LogWatch::UnexpectedError() const {
  const std::lock_guard lock(m_Mutex);
  return m_Unexpected;
}

}  // namespace aisle::playtest
