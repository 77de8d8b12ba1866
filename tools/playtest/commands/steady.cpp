// A seed plays one game: the same scenario, played twice, draws the same random numbers, does the same things and logs
// the same lines, frame for frame, however busy the machine is.

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/strings.h"
#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

// A file that cannot be opened gives no lines, which `PlayTwice` reports as an empty trace.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

// Both runs share the settings except for the trace file, so any difference between the traces
// comes from the play itself.
void PlayTwice(Playtest& playtest) {
  if (playtest.Arguments().size() != 1) return playtest.Fail("steady takes the name of one scenario");
  const std::string& name = playtest.Arguments()[0];
  const Scenario* scenario = Register<Scenario>::Find(name);
  if (!scenario) return playtest.Fail("there is no scenario named " + name);
  const auto folder = MakeTemporaryFolder();
  if (folder.empty()) return playtest.Fail("no temporary folder could be made");

  std::vector<std::string> traces[2];
  for (int run = 0; run < 2; ++run) {
    // Set before `Play`, because a driver opens its trace as it is constructed. Each run has its
    // own file, so that both can be kept.
    playtest.Settings().traceFile = folder / Concat("trace-", run + 1, ".txt");
    if (!playtest.Play(name, scenario->play)) return;
    traces[run] = ReadLines(playtest.Settings().traceFile);
  }
  const auto& [first, second] = traces;
  // Given both ranges, this stops at the end of the shorter one, so traces of unequal length are
  // compared without reading past either.
  const auto [one, other] = std::ranges::mismatch(first, second);
  playtest.Result()["trace_lines"] = first.size();
  // Two empty traces would match and prove nothing.
  if (first.empty()) return playtest.Fail("the trace is empty");
  if (one == first.end() && other == second.end()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return;
  }
  const auto line = [](const auto& lines, auto at) { return at == lines.end() ? std::string("(the end)") : *at; };
  playtest.Fail(Concat("the two runs of ", name, " part at trace line ", one - first.begin() + 1, ": \"",
                       line(first, one), "\", then \"", line(second, other), "\" (traces kept in ", folder.string(),
                       ")"));
}

const Register<Command> kSteady({.name = "steady",
                                 .arguments = "SCENARIO",
                                 .summary = "plays a scenario twice, and requires the same trace of both",
                                 .run = PlayTwice,
                                 .checks = {"first-steps --seed 1"}});

}  // namespace
}  // namespace aisle::playtest
