#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "enums.hpp"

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
  using const_iterator = const Entry*;
  static constexpr std::size_t kCapacity = orderedMapCapacity<K>();

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      append(e);
    }
  }

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  const_iterator begin() const { return m_entries.data(); }
  const_iterator end() const { return m_entries.data() + m_size; }

  std::optional<V> get(const K& key) const {
    if constexpr (std::is_enum_v<K>) {
      // A map that holds every key in declaration order (the inventory)
      // finds it at its own place.
      const auto place = static_cast<std::size_t>(key);
      if (place < m_size && m_entries[place].first == key) {
        return m_entries[place].second;
      }
    }
    for (const Entry& e : *this) {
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
    OrderedMap next = *this;
    for (std::size_t i = 0; i < next.m_size; ++i) {
      if (next.m_entries[i].first == key) {
        next.m_entries[i].second = std::move(value);
        return next;
      }
    }
    next.append(Entry{key, std::move(value)});
    return next;
  }

  // A new map without `key`.
  OrderedMap erased(const K& key) const {
    OrderedMap next;
    for (const Entry& e : *this) {
      if (!(e.first == key)) {
        next.append(e);
      }
    }
    return next;
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    if (a.m_size != b.m_size) {
      return false;
    }
    for (std::size_t i = 0; i < a.m_size; ++i) {
      if (!(a.m_entries[i] == b.m_entries[i])) {
        return false;
      }
    }
    return true;
  }

 private:
  void append(const Entry& e) {
    if (m_size == kCapacity) {
      throw std::length_error("a map of the game holds more keys than it can");
    }
    m_entries[m_size++] = e;
  }

  std::array<Entry, kCapacity> m_entries{};
  std::size_t m_size = 0;
};

}  // namespace saikoro
