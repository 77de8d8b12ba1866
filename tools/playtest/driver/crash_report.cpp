/*
 * While a `CrashReport` exists, fatal signals lead to a handler that writes the driver's
 * remembered actions, the call stack and a JSON result to standard output. One static pointer
 * serves the handler, so only one report can be active at a time.
 */
#include "playtest/driver/crash_report.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>

#include "playtest/driver/driver.h"

namespace aisle::playtest {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kFatalSignals[] = {SIGABRT};  // The sanitizer explains the others better.
#else
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif

/// A signal handler has no other way to it.
const Driver* s_Driver = nullptr;

void Print(std::string_view text) { [[maybe_unused]] const auto written = write(STDOUT_FILENO, text.data(), text.size()); }

void OnCrash(int number) {
  // Restored first, so that the signal raised at the end kills the program instead of coming back
  // here.
  std::signal(number, SIG_DFL);
  Print("FAILED: the game crashed. The last actions:\n");
  for (const auto& action : s_Driver->LastActions()) {
    Print(action);
    Print("\n");
  }
  Print("The call stack (addr2line -Cfipe build/playtest OFFSETS names it):\n");
  std::array<void*, 32> calls;
  backtrace_symbols_fd(calls.data(), backtrace(calls.data(), calls.size()), STDOUT_FILENO);
  Print("{\"ok\":false,\"failures\":[{\"message\":\"the game crashed\"}]}\n");
  std::raise(number);
}

}  // namespace

CrashReport::CrashReport(const Driver& driver) {
  s_Driver = &driver;
  for (const int number : kFatalSignals) std::signal(number, OnCrash);
}

CrashReport::~CrashReport() {
  // The handlers go before the pointer they read.
  for (const int number : kFatalSignals) std::signal(number, SIG_DFL);
  s_Driver = nullptr;
}

}  // namespace aisle::playtest
