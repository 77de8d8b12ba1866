/*
 * Implements the tree node's construction, its lenient number conversions and its member lookup.
 * The conversions let a number be read as a float or an int whichever way it was stored.
 */
#include "platform/storage/value.h"

#include <cmath>
#include <utility>

namespace aisle {

// These are defined here because `Member` is still incomplete inside the class, where the variant
// already names a vector of it.
Value::Value() = default;
Value::Value(bool flag) : m_Content(flag) {}
Value::Value(int64_t number) : m_Content(number) {}
Value::Value(float number) : m_Content(number) {}
Value::Value(std::string text) : m_Content(std::move(text)) {}
Value::Value(List list) : m_Content(std::move(list)) {}
Value::Value(Members members) : m_Content(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<float> Value::AsFloat() const {
  if (const auto* whole = As<int64_t>()) return static_cast<float>(*whole);
  if (const auto* number = As<float>(); number && std::isfinite(*number)) return *number;
  return std::nullopt;
}

std::optional<int> Value::AsInt() const {
  constexpr float kLargestExactWhole = 1 << 24;
  if (const auto* whole = As<int64_t>(); whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
  const auto* number = As<float>();
  // 2.0 reads as 2, while 2.5 gives nothing. NaN and infinity fail the size test, so the cast gets
  // only values that fit.
  if (number && std::abs(*number) <= kLargestExactWhole && *number == std::trunc(*number)) {
    return static_cast<int>(*number);
  }
  return std::nullopt;
}

const Value* Value::Find(std::string_view name) const {
  const auto* members = As<Members>();
  if (!members) return nullptr;
  // Searching from the back lets the later of two equal names win.
  for (auto member = members->rbegin(); member != members->rend(); ++member) {
    if (member->name == name) return &member->value;
  }
  return nullptr;
}

}  // namespace aisle
