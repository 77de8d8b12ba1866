#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/driver/options.h"
#include "playtest/driver/registry.h"

namespace aisle::playtest {

/// Empty when none could be made.
std::filesystem::path MakeTemporaryFolder();

/// One call of the tool: its options, the stories that it plays, and the JSON object that it ends with.
class Playtest {
 public:
  explicit Playtest(Options options);
  ~Playtest();

  /// Changes hold for the stories played afterwards.
  Options& Settings() { return m_Options; }
  /// What follows the command's name.
  std::span<const std::string> Arguments() const { return std::span(m_Options.words).subspan(1); }
  /// The only argument, as a count; otherwise the call has failed.
  std::optional<int> CountArgument();

  /// Gives the story a driver of its own. A failure is reported, with a screenshot, and gives false.
  bool Play(const std::string& name, const Story& story);
  /// For what goes wrong outside a story.
  void Fail(const std::string& message);
  bool Failed() const;

  /// Adds a figure to the result.
  void Record(const std::string& key, double value);
  nlohmann::ordered_json& Result() { return *m_Result; }
  /// On one line.
  std::string ResultText() const;

 private:
  void ReportFailure(const std::string& name, const std::string& message, Driver& driver);

  Options m_Options;
  std::unique_ptr<nlohmann::ordered_json> m_Result;
};

}  // namespace aisle::playtest
