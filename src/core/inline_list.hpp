#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace saikoro {

// A short immutable list of plain values, held in place: copying a state
// copies it as bytes, with no count to touch and nothing to free. For the
// game's short lists of small values: the skills, a die's faces and the
// entries of the maps. Every "change" builds a new list and leaves the old
// one as it was.
template <class T, std::size_t N>
class alignas(std::max(alignof(T), alignof(std::uint64_t))) InlineList {
  static_assert(std::is_trivially_copyable_v<T>);
  // The count takes one byte, so a short list of small values stays small.
  static_assert(N <= 255);

 public:
  using value_type = T;
  using const_iterator = const T*;
  static constexpr std::size_t kCapacity = N;

  InlineList() = default;
  InlineList(std::initializer_list<T> items) { appendAll(items); }
  explicit InlineList(const std::vector<T>& items) { appendAll(items); }

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  const T& operator[](std::size_t i) const { return m_items[i]; }
  const_iterator begin() const { return m_items.data(); }
  const_iterator end() const { return m_items.data() + m_size; }
  std::vector<T> items() const { return std::vector<T>(begin(), end()); }

  bool contains(const T& item) const {
    for (const T& x : *this) {
      if (x == item) {
        return true;
      }
    }
    return false;
  }

  // A new list with `item` appended.
  InlineList pushed(T item) const {
    InlineList next = *this;
    next.append(item);
    return next;
  }

  // A new list with `item` in place of the entry at `index`; the same list
  // when out of range.
  InlineList replaced(std::size_t index, T item) const {
    InlineList next = *this;
    if (index < m_size) {
      next.m_items[index] = item;
    }
    return next;
  }

  // A new list without the entry at `index`; the same list when out of range.
  InlineList without(std::size_t index) const {
    InlineList next;
    for (std::size_t i = 0; i < m_size; ++i) {
      if (i != index) {
        next.append(m_items[i]);
      }
    }
    return next;
  }

  friend bool operator==(const InlineList& a, const InlineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  template <class Items>
  void appendAll(const Items& items) {
    for (const T& item : items) {
      append(item);
    }
  }
  void append(const T& item) {
    if (m_size == N) {
      throw std::length_error("a list of the game holds more entries than it can");
    }
    m_items[m_size++] = item;
  }

  std::array<T, N> m_items{};
  std::uint8_t m_size = 0;
};

}  // namespace saikoro
