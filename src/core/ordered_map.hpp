#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "shared_value.hpp"

namespace saikoro {

// An immutable map that keeps insertion order: a running entry keeps its
// place when its value changes, and a new entry goes last. The game's maps
// are tiny (at most eight keys), so a shared vector of pairs serves best. A
// default-made map holds no entries at all (no shared count to touch).
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries)
      : m_entries(SharedValue<const std::vector<Entry>>::make(entries)) {}
  // The entries in their order; every key at most once.
  explicit OrderedMap(std::vector<Entry> entries)
      : m_entries(SharedValue<const std::vector<Entry>>::make(std::move(entries))) {}

  std::size_t size() const { return entries().size(); }
  bool empty() const { return entries().empty(); }
  const_iterator begin() const { return entries().begin(); }
  const_iterator end() const { return entries().end(); }

  std::optional<V> get(const K& key) const {
    for (const Entry& e : entries()) {
      if (e.first == key) {
        return e.second;
      }
    }
    return std::nullopt;
  }

  V valueOr(const K& key, V fallback) const { return get(key).value_or(std::move(fallback)); }
  bool contains(const K& key) const { return get(key).has_value(); }

  // A new map with `key` set to `value`.
  OrderedMap set(const K& key, V value) const {
    std::vector<Entry> next;
    next.reserve(size() + 1);
    next.assign(begin(), end());
    for (Entry& e : next) {
      if (e.first == key) {
        e.second = std::move(value);
        return OrderedMap(std::move(next));
      }
    }
    next.emplace_back(key, std::move(value));
    return OrderedMap(std::move(next));
  }

  // A new map without `key`.
  OrderedMap erased(const K& key) const {
    std::vector<Entry> next;
    next.reserve(size());
    for (const Entry& e : entries()) {
      if (!(e.first == key)) {
        next.push_back(e);
      }
    }
    return OrderedMap(std::move(next));
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.m_entries == b.m_entries || a.entries() == b.entries();
  }

 private:
  const std::vector<Entry>& entries() const { return m_entries ? *m_entries : noEntries(); }

  static const std::vector<Entry>& noEntries() {
    static const std::vector<Entry> none;
    return none;
  }

  SharedValue<const std::vector<Entry>> m_entries;
};

}  // namespace saikoro
