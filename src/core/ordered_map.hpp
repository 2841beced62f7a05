#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "enums.hpp"
#include "inline_list.hpp"

namespace saikoro {

// An immutable map that keeps insertion order: a running entry keeps its
// place when its value changes, and a new entry goes last. The game's maps
// are tiny (a dozen keys at most) and held in place, so copying a state
// copies them as plain values: no count to touch, nothing to free. It
// holds at most N keys: by default every value of an enumeration.
template <class K, class V, std::size_t N = EnumNames<K>::names.size()>
class OrderedMap {
 public:
  // A plain pair (std::pair assigns member by member), so that a map copies
  // as its bytes.
  struct Entry {
    K first;
    V second;
    bool operator==(const Entry&) const = default;
  };
  using Entries = InlineList<Entry, N>;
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
    const std::size_t place = placeOf(key);
    if (place == size()) {
      return std::nullopt;
    }
    return m_entries[place].second;
  }

  V valueOr(const K& key, V fallback) const { return get(key).value_or(std::move(fallback)); }
  bool contains(const K& key) const { return get(key).has_value(); }

  // A new map with `key` set to `value`.
  OrderedMap set(const K& key, V value) const {
    const Entry entry{key, std::move(value)};
    const std::size_t place = placeOf(key);
    return OrderedMap(place < size() ? m_entries.replaced(place, entry) : m_entries.pushed(entry));
  }

  // A new map without `key`.
  OrderedMap erased(const K& key) const { return OrderedMap(m_entries.without(placeOf(key))); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.m_entries == b.m_entries;
  }

 private:
  explicit OrderedMap(const Entries& entries) : m_entries(entries) {}

  // Where `key` stands among the entries, or size() when it is not there.
  std::size_t placeOf(const K& key) const {
    if constexpr (std::is_enum_v<K>) {
      // A map that holds every key in declaration order (the inventory)
      // finds it at its own place.
      const auto own = static_cast<std::size_t>(key);
      if (own < size() && m_entries[own].first == key) {
        return own;
      }
    }
    std::size_t place = 0;
    while (place < size() && !(m_entries[place].first == key)) {
      ++place;
    }
    return place;
  }

  Entries m_entries;
};

}  // namespace saikoro
