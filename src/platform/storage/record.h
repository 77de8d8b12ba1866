#pragma once

// Turns plain data into a `Value` and back. A record lists its stored fields once, for both ways:
//   void Fields(auto& field) { field("ProductID", ProductID); field("Price", Price); }
// If it has a `Mend()`, that runs after reading, to bring impossible values back into range.

#include <charconv>
#include <memory>

#include "platform/enum_names.h"
#include "platform/math.h"
#include "platform/ordered_map.h"
#include "platform/storage/value.h"

namespace aisle {

/// `Write(value)` gives the tree. `Read(tree, value)` takes all that it can, and tells whether everything had the
/// right type; what had not stays as it was.
template <class T>
struct Stored;

template <class T>
Value ToValue(const T& value) {
  return Stored<T>::Write(value);
}

/// Nothing stored reads as a missing value: `value` stays, and that is no fault.
template <class T>
bool FromValue(const Value& tree, T& value) {
  return tree.IsNull() || Stored<T>::Read(tree, value);
}

namespace detail {

template <class T, class Found>
bool Assign(T& value, const Found& found) {
  if (found) value = *found;
  return static_cast<bool>(found);
}

struct FieldWriter {
  template <class T>
  void operator()(const char* name, const T& value) {
    members.push_back({name, ToValue(value)});
  }

  Value::Members members;
};

struct FieldReader {
  template <class T>
  void operator()(const char* name, T& value) {
    if (const Value* stored = tree.Find(name); stored && !FromValue(*stored, value)) sound = false;
  }

  const Value& tree;
  bool sound = true;
};

void ListFields(Vec3& v, auto& field) {
  field("x", v.x);
  field("y", v.y);
  field("z", v.z);
}

void ListFields(Quat& q, auto& field) {
  field("x", q.x);
  field("y", q.y);
  field("z", q.z);
  field("w", q.w);
}

void ListFields(auto& record, auto& field) { record.Fields(field); }

}  // namespace detail

template <class Record>
struct Stored {
  static Value Write(const Record& record) {
    constexpr size_t kUsualFieldCount = 5;
    detail::FieldWriter writer;
    writer.members.reserve(kUsualFieldCount);
    // The one list of fields serves reading too, and so is not const; the writer changes nothing.
    detail::ListFields(const_cast<Record&>(record), writer);
    return Value(std::move(writer.members));
  }
  static bool Read(const Value& tree, Record& record) {
    if (!tree.As<Value::Members>()) return false;
    detail::FieldReader reader{tree};
    detail::ListFields(record, reader);
    if constexpr (requires { record.Mend(); }) record.Mend();
    return reader.sound;
  }
};

template <>
struct Stored<bool> {
  static Value Write(bool value) { return Value(value); }
  static bool Read(const Value& tree, bool& value) { return detail::Assign(value, tree.As<bool>()); }
};

template <>
struct Stored<int> {
  static Value Write(int value) { return Value(int64_t{value}); }
  static bool Read(const Value& tree, int& value) { return detail::Assign(value, tree.AsInt()); }
};

template <>
struct Stored<float> {
  static Value Write(float value) { return Value(value); }
  static bool Read(const Value& tree, float& value) { return detail::Assign(value, tree.AsFloat()); }
};

template <>
struct Stored<std::string> {
  static Value Write(const std::string& value) { return Value(value); }
  static bool Read(const Value& tree, std::string& value) { return detail::Assign(value, tree.As<std::string>()); }
};

template <NamedEnum E>
struct Stored<E> {
  static Value Write(E value) { return ToValue(static_cast<int>(value)); }
  static bool Read(const Value& tree, E& value) {
    const int index = tree.AsInt().value_or(-1);
    if (index < 0 || index >= kEnumCount<E>) return false;
    value = static_cast<E>(index);
    return true;
  }
};

/// Reading makes a new record, and leaves the old one to those who hold it.
template <class Record>
struct Stored<std::shared_ptr<Record>> {
  static Value Write(const std::shared_ptr<Record>& record) { return record ? ToValue(*record) : Value(); }
  static bool Read(const Value& tree, std::shared_ptr<Record>& record) {
    if (!tree.As<Value::Members>()) return false;
    record = std::make_shared<Record>();
    return FromValue(tree, *record);
  }
};

/// Elements that cannot be read at all are left out.
template <class T>
struct Stored<std::vector<T>> {
  static Value Write(const std::vector<T>& items) {
    Value::List list;
    list.reserve(items.size());
    for (const T& item : items) list.push_back(ToValue(item));
    return Value(std::move(list));
  }
  static bool Read(const Value& tree, std::vector<T>& items) {
    const auto* list = tree.As<Value::List>();
    if (!list) return false;
    items.clear();
    bool sound = true;
    for (const Value& element : *list) {
      if (element.IsNull()) continue;
      T item{};
      const bool read = FromValue(element, item);
      if (read || item != T{}) items.push_back(std::move(item));
      sound = sound && read;
    }
    return sound;
  }
};

/// The keys are stored as decimal names.
template <class T>
struct Stored<OrderedMap<int, T>> {
  /// More entries than this are no game's, and would take minutes to read.
  static constexpr size_t kMaxEntries = 10'000;

  static Value Write(const OrderedMap<int, T>& map) {
    Value::Members members;
    members.reserve(map.size());
    for (const auto& [key, value] : map) members.push_back({std::to_string(key), ToValue(value)});
    return Value(std::move(members));
  }
  static bool Read(const Value& tree, OrderedMap<int, T>& map) {
    const auto* members = tree.As<Value::Members>();
    if (!members || members->size() > kMaxEntries) return false;
    map.clear();
    bool sound = true;
    for (const auto& [name, stored] : *members) {
      int key = 0;
      T value{};
      const char* end = name.data() + name.size();
      const auto parsed = std::from_chars(name.data(), end, key);
      const bool read = parsed.ec == std::errc{} && parsed.ptr == end && FromValue(stored, value);
      if (read) map[key] = value;
      sound = sound && read;
    }
    return sound;
  }
};

}  // namespace aisle
