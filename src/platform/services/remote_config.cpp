/*
 * Reads the text of remote values as numbers and flags, and names the dependency statuses. Both
 * number readers share one strict parse, which answers zero for text it cannot take whole.
 */
#include "platform/services/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace aisle {
namespace {

std::string_view Trimmed(std::string_view text) {
  // The parameter is unsigned because isspace is undefined for negative char values, as bytes
  // beyond ASCII can be.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
T Parsed(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts no plus sign, so " +42 " is cut down to "42" before parsing.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fit the type and use up the text: "12px" gives 0, and so does "1.5" read as a
  // whole number.
  return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

}  // namespace

int64_t RemoteValue::LongValue() const { return Parsed<int64_t>(text); }

double RemoteValue::DoubleValue() const { return Parsed<double>(text); }

bool RemoteValue::BoolValue() const {
  std::string lower(Trimmed(text));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the named enumerators.
  return "UnavailableOther";
}

}  // namespace aisle
