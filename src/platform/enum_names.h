#pragma once

// An enumeration that counts from 0 gets its names from a function beside it:
//   constexpr auto NamesOf(Fruit) { return std::array{"APPLE", "PEAR"}; }

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  NamesOf(value);
};

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(NamesOf(E{}).size());

/// A value without a name gives its number.
template <NamedEnum E>
std::string ToString(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < kEnumCount<E> ? NamesOf(value)[index] : std::to_string(index);
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
  for (int i = 0; i < kEnumCount<E>; ++i) {
    if (name == NamesOf(E{})[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace aisle
