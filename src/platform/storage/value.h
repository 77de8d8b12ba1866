#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace aisle {

/// A node of a stored tree: nothing, a bool, a whole number, a float, a text, a list, or named members in order.
class Value {
 public:
  struct Member;
  using List = std::vector<Value>;
  using Members = std::vector<Member>;

  Value();
  explicit Value(bool flag);
  explicit Value(int64_t number);
  explicit Value(float number);
  explicit Value(std::string text);
  explicit Value(List list);
  explicit Value(Members members);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNull() const { return m_Content.index() == 0; }
  /// Null when it holds another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&m_Content);
  }
  template <class T>
  T* As() {
    return std::get_if<T>(&m_Content);
  }
  /// Any finite number.
  std::optional<float> AsFloat() const;
  /// Any whole number that fits.
  std::optional<int> AsInt() const;
  /// The last member of that name. Null when there is none, or when this has no members.
  const Value* Find(std::string_view name) const;

 private:
  std::variant<std::monostate, bool, int64_t, float, std::string, List, Members> m_Content;
};

struct Value::Member {
  std::string name;
  Value value;
};

}  // namespace aisle
