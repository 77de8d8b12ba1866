#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace aisle::playtest {

struct Options {
  std::vector<std::string> words{};  ///< The command and its arguments.
  uint64_t seed = 1;
  Vec2i size{1280, 720};
  std::filesystem::path dataFolder{};   ///< Used and kept. Empty: a temporary one.
  std::filesystem::path photoFolder{};  ///< Empty: photographs are skipped.
  /// Empty: no trace. Otherwise each frame's random draws, every action and every log line, by frame, to compare
  /// two runs of one seed.
  std::filesystem::path traceFile{};
  bool waitForDisk = true;              ///< Off only to time a save by itself.
};

/// Nothing when an option is unknown or its value is missing or malformed.
std::optional<Options> ParseOptions(std::span<const std::string> arguments);
/// Nothing unless all of the text is a number from 1 to a million.
std::optional<int> ParseCount(std::string_view text);

}  // namespace aisle::playtest
