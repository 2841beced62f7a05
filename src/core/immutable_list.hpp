#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace saikoro {

// A list that never changes once made. Copying one shares the items, so a
// state that keeps a list unchanged costs nothing to copy; every "change"
// builds a new list and leaves the old one as it was.
template <class T>
class ImmutableList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  ImmutableList() : m_items(emptyItems()) {}
  ImmutableList(std::initializer_list<T> items)
      : m_items(std::make_shared<const std::vector<T>>(items)) {}
  explicit ImmutableList(std::vector<T> items)
      : m_items(std::make_shared<const std::vector<T>>(std::move(items))) {}

  std::size_t size() const { return m_items->size(); }
  bool empty() const { return m_items->empty(); }
  const T& operator[](std::size_t i) const { return (*m_items)[i]; }
  const_iterator begin() const { return m_items->begin(); }
  const_iterator end() const { return m_items->end(); }
  const std::vector<T>& items() const { return *m_items; }

  bool contains(const T& item) const {
    for (const T& x : *m_items) {
      if (x == item) {
        return true;
      }
    }
    return false;
  }

  // A new list with `item` appended.
  ImmutableList pushed(T item) const {
    std::vector<T> next = *m_items;
    next.push_back(std::move(item));
    return ImmutableList(std::move(next));
  }

  // A new list without the entry at `index`; the same list when out of range.
  ImmutableList without(std::size_t index) const {
    if (index >= size()) {
      return *this;
    }
    std::vector<T> next = *m_items;
    next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
    return ImmutableList(std::move(next));
  }

  // True when both refer to the very same items (no comparison of values).
  bool sharesItemsWith(const ImmutableList& other) const { return m_items == other.m_items; }

  friend bool operator==(const ImmutableList& a, const ImmutableList& b) {
    return a.m_items == b.m_items || *a.m_items == *b.m_items;
  }

 private:
  static const std::shared_ptr<const std::vector<T>>& emptyItems() {
    static const auto empty = std::make_shared<const std::vector<T>>();
    return empty;
  }

  std::shared_ptr<const std::vector<T>> m_items;
};

}  // namespace saikoro
