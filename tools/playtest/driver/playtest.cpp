/*
 * Runs stories one after another, each with a driver of its own, and gathers what comes of them in
 * one JSON object. A story fails by throwing `Failure`, which `Play` catches and turns into an
 * entry of the result; figures are added up over the stories that pass. A failure recorded at any
 * point leaves `ok` false, whatever the later stories do.
 */
#include "playtest/driver/playtest.h"

#include <unistd.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "playtest/driver/crash_report.h"
#include "playtest/driver/driver.h"

namespace aisle::playtest {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::error_code ignored;
  // `mkdtemp` writes the real name over the X's, so it needs a buffer that may be changed, and
  // `pattern` then holds the folder's path.
  std::string pattern = (fs::temp_directory_path(ignored) / "aisle-one-playtest-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : "";
}

Playtest::Playtest(Options options)
    : m_Options(std::move(options)), m_Result(std::make_unique<nlohmann::ordered_json>()) {
  Result() = {{"ok", true}, {"command", m_Options.words}, {"seed", m_Options.seed}};
}

Playtest::~Playtest() = default;

std::optional<int> Playtest::CountArgument() {
  const auto count = Arguments().size() == 1 ? ParseCount(Arguments()[0]) : std::nullopt;
  // Reads the command's name from the first word, so there must be one.
  if (!count) Fail(m_Options.words[0] + " takes one number above 0");
  return count;
}

bool Playtest::Play(const std::string& name, const Story& story) {
  // A copy, so that a temporary folder is not written back to the settings and the next story gets
  // a fresh one.
  Options options = m_Options;
  const bool temporary = options.dataFolder.empty();
  if (temporary) options.dataFolder = MakeTemporaryFolder();
  if (options.dataFolder.empty()) {
    Fail("no temporary folder could be made");
    return false;
  }

  std::cout << name << ", seed " << options.seed << std::endl;
  Driver driver(options);
  // Declared after the driver that it refers to, so it is destroyed first.
  const CrashReport crashReport(driver);
  try {
    story(driver);
    // Inside the `try`, so that a `Failure` thrown while shutting down counts against the story as
    // well.
    driver.Shutdown();
  } catch (const Failure& failure) {
    ReportFailure(name, failure.message, driver);
    return false;
  }

  // Adds to what earlier stories left, starting from 0: after 10.5 seconds, a story of 4.25 makes
  // it 14.75.
  Record("played_seconds", Result().value("played_seconds", 0.0) + driver.Elapsed());
  // Ads are on in every play-through: this tells how many full-screen ones it met.
  Result()["full_screen_ads"] = Result().value("full_screen_ads", 0) + driver.Logged("ad full screen content opened.");
  if (driver.PhotographCount() > 0) Result()["pictures"] = Result().value("pictures", 0) + driver.PhotographCount();
  std::error_code ignored;
  if (temporary) fs::remove_all(options.dataFolder, ignored);
  return true;
}

/// The data folder is kept, with the save, the log and the screenshot.
void Playtest::ReportFailure(const std::string& name, const std::string& message, Driver& driver) {
  const fs::path& folder = driver.Settings().dataFolder;
  const fs::path screenshot = folder / "failure.png";
  // Without a current application the report gives an empty scene and a time of 0, and goes
  // without a screenshot.
  const bool running = Application::Current() != nullptr;
  const nlohmann::ordered_json details = {{"story", name},
                                          {"scene", running ? Scenes::CurrentName() : ""},
                                          {"game_time", running ? Time::Now() : 0},
                                          {"last_actions", driver.LastActions()},
                                          {"data", folder.string()}};
  std::cout << "The last actions:\n";
  for (const auto& action : driver.LastActions()) std::cout << "  " << action << '\n';
  Fail(Concat(name, ", seed ", m_Options.seed, ", at ", static_cast<float>(driver.Elapsed()), " s: ", message));

  // `Fail` has just appended this entry, so it has to run first; the details join its message.
  auto& failure = Result()["failures"].back();
  failure.update(details);
  if (!running || !driver.GetGame().Photograph(screenshot)) return;
  failure["screenshot"] = screenshot.string();
  std::cout << "Screenshot: " << screenshot.string() << std::endl;
}

void Playtest::Fail(const std::string& message) {
  std::cout << "FAILED: " << message << std::endl;
  Result()["ok"] = false;
  Result()["failures"].push_back({{"message", message}});
}

bool Playtest::Failed() const { return !m_Result->at("ok").get<bool>(); }

void Playtest::Record(const std::string& key, double value) {
  constexpr double kThousandths = 1000;
  // Keeps three decimals: 12.34567 becomes 12345.67, then 12346, then 12.346.
  Result()[key] = std::round(value * kThousandths) / kThousandths;
}

std::string Playtest::ResultText() const {
  // Log text and messages may hold bytes that are not valid UTF-8; these are replaced, where the
  // default handler would throw.
  return m_Result->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace aisle::playtest
