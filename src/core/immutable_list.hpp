#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shared_value.hpp"

namespace saikoro {

// A list that never changes once made. Copying one shares the items, so a
// state that keeps a list unchanged costs nothing to copy; every "change"
// builds a new list and leaves the old one as it was. A default-made list
// holds no items at all (no shared count to touch when it is copied).
template <class T>
class ImmutableList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  ImmutableList() = default;
  ImmutableList(std::initializer_list<T> items)
      : m_items(SharedValue<const std::vector<T>>::make(items)) {}
  explicit ImmutableList(std::vector<T> items)
      : m_items(SharedValue<const std::vector<T>>::make(std::move(items))) {}

  std::size_t size() const { return items().size(); }
  bool empty() const { return items().empty(); }
  const T& operator[](std::size_t i) const { return (*m_items)[i]; }
  const_iterator begin() const { return items().begin(); }
  const_iterator end() const { return items().end(); }
  const std::vector<T>& items() const { return m_items ? *m_items : noItems(); }

  bool contains(const T& item) const {
    for (const T& x : items()) {
      if (x == item) {
        return true;
      }
    }
    return false;
  }

  // A new list with `item` appended.
  ImmutableList pushed(T item) const {
    std::vector<T> next;
    next.reserve(size() + 1);
    next.assign(begin(), end());
    next.push_back(std::move(item));
    return ImmutableList(std::move(next));
  }

  // A new list without the entry at `index`; the same list when out of range.
  ImmutableList without(std::size_t index) const {
    if (index >= size()) {
      return *this;
    }
    std::vector<T> next = items();
    next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
    return ImmutableList(std::move(next));
  }

  // True when both refer to the very same items (no comparison of values).
  bool sharesItemsWith(const ImmutableList& other) const { return m_items == other.m_items; }

  friend bool operator==(const ImmutableList& a, const ImmutableList& b) {
    return a.m_items == b.m_items || a.items() == b.items();
  }

 private:
  static const std::vector<T>& noItems() {
    static const std::vector<T> none;
    return none;
  }

  SharedValue<const std::vector<T>> m_items;
};

}  // namespace saikoro
