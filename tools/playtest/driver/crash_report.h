#pragma once

namespace aisle::playtest {

class Driver;

/// While it lives, a crash prints the story's last actions and the call stack before the program dies.
class CrashReport {
 public:
  explicit CrashReport(const Driver& driver);
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;
  ~CrashReport();
};

}  // namespace aisle::playtest
