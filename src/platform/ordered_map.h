/*
 * Keeps pairs of key and value in one vector and finds a key by walking it from the front, so a
 * lookup takes longer as the map grows. Keys stay unique because entries are added only through
 * operator[], which looks first.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace aisle {

/// A small map that is walked in the order in which its keys came. Adding or erasing moves its entries.
template <class Key, class T>
class OrderedMap {
 public:
  using Entry = std::pair<Key, T>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    // A key given twice keeps its first place and takes its last value: a=1, b=2, a=3 becomes a=3,
    // b=2.
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// Adds the key when it is missing.
  T& operator[](const Key& key) {
    T* found = Find(key);
    return found ? *found : m_Entries.emplace_back(key, T{}).second;
  }
  const T* Find(const Key& key) const {
    const auto entry = std::ranges::find(m_Entries, key, &Entry::first);
    return entry == m_Entries.end() ? nullptr : &entry->second;
  }
  T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  T ValueOr(const Key& key, T fallback) const {
    const T* found = Find(key);
    return found ? *found : fallback;
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  // Taken by value, since a reference to a key inside the map could change while the entries
  // shift.
  bool erase(Key key) {
    return std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { m_Entries.clear(); }
  bool empty() const { return m_Entries.empty(); }
  size_t size() const { return m_Entries.size(); }
  const Entry& front() const { return m_Entries.front(); }
  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_Entries;
};

}  // namespace aisle
