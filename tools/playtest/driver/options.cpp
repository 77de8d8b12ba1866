/*
 * Turns the command line into `Options` in one pass: an argument that starts with two dashes takes
 * the next one as its value, and the others are kept as words in their order. The first bad option
 * ends the whole parse.
 */
#include "playtest/driver/options.h"

#include <charconv>

namespace aisle::playtest {
namespace {

constexpr int kLargestCount = 1'000'000;
constexpr int kLongestSide = 8192;

template <class Number>
bool Parse(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so the end is compared too: "12x"
  // would otherwise pass as 12.
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, Vec2i& size) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return false;
  // A side that `ParseCount` refuses becomes 0, which the check below turns down: "1280x" gives
  // {1280, 0}.
  size = {ParseCount(text.substr(0, cross)).value_or(0), ParseCount(text.substr(cross + 1)).value_or(0)};
  return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
}

bool SetOption(Options& options, std::string_view name, std::string_view value) {
  if (name == "--seed") return Parse(value, options.seed);
  if (name == "--size") return ParseSize(value, options.size);
  if (name == "--data") return !(options.dataFolder = value).empty();
  if (name == "--photos") return !(options.photoFolder = value).empty();
  if (name == "--trace") return !(options.traceFile = value).empty();
  return false;
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The value is taken whatever it looks like, even with dashes of its own.
    if (!argument.starts_with("--")) {
      options.words.push_back(argument);
    } else if (++i == arguments.size() || !SetOption(options, argument, arguments[i])) {
      return std::nullopt;
    }
  }
  return options;
}

std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  if (!Parse(text, count) || count < 1 || count > kLargestCount) return std::nullopt;
  return count;
}

}  // namespace aisle::playtest
