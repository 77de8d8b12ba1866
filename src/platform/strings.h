#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace aisle {

namespace detail {

template <class T>
void AppendTo(std::string& text, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    text += value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
    char digits[32];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  } else {
    text += value;
  }
}

}  // namespace detail

/// Joins texts and numbers. A float takes its shortest round-trip form, whatever the locale.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  (detail::AppendTo(text, pieces), ...);
  return text;
}

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace aisle
