#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "enums.hpp"
#include "inline_list.hpp"

namespace saikoro {

// How many keys a map of K may hold: every value of an enumeration, or the
// faces of the largest die for a face position.
template <class K>
constexpr std::size_t orderedMapCapacity() {
  if constexpr (std::is_enum_v<K>) {
    return EnumNames<K>::names.size();
  } else {
    return 12;
  }
}

// An immutable map that keeps insertion order: a running entry keeps its
// place when its value changes, and a new entry goes last. The game's maps
// are tiny (at most eight keys) and held in place, so copying a state
// copies them as plain values: no count to touch, nothing to free.
template <class K, class V>
class OrderedMap {
 public:
  // A plain pair (std::pair assigns member by member), so that a map copies
  // as its bytes.
  struct Entry {
    K first;
    V second;
    bool operator==(const Entry&) const = default;
  };
  using Entries = InlineList<Entry, orderedMapCapacity<K>()>;
  using const_iterator = typename Entries::const_iterator;
  static constexpr std::size_t kCapacity = Entries::kCapacity;

  OrderedMap() = default;
  // The entries in their order; every key at most once.
  OrderedMap(std::initializer_list<Entry> entries) : m_entries(entries) {}

  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

  std::optional<V> get(const K& key) const {
    if constexpr (std::is_enum_v<K>) {
      // A map that holds every key in declaration order (the inventory)
      // finds it at its own place.
      const auto place = static_cast<std::size_t>(key);
      if (place < size() && m_entries[place].first == key) {
        return m_entries[place].second;
      }
    }
    for (const Entry& e : m_entries) {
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
    const Entry entry{key, std::move(value)};
    const std::optional<std::size_t> place = placeOf(key);
    return OrderedMap(place ? m_entries.replaced(*place, entry) : m_entries.pushed(entry));
  }

  // A new map without `key`.
  OrderedMap erased(const K& key) const {
    const std::optional<std::size_t> place = placeOf(key);
    return place ? OrderedMap(m_entries.without(*place)) : *this;
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.m_entries == b.m_entries;
  }

 private:
  explicit OrderedMap(const Entries& entries) : m_entries(entries) {}

  std::optional<std::size_t> placeOf(const K& key) const {
    for (std::size_t i = 0; i < size(); ++i) {
      if (m_entries[i].first == key) {
        return i;
      }
    }
    return std::nullopt;
  }

  Entries m_entries;
};

}  // namespace saikoro
