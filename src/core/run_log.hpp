#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "shared_value.hpp"

namespace saikoro {

// The run log: an append-only list of lines, oldest first.
//
// Every log shares one growing buffer with the logs it was made from; a log
// only sees the first `size()` lines of it. Appending to the newest log adds
// the line to the shared buffer in place, so the cost never depends on the
// log's length, and every older log keeps seeing exactly the lines it had.
// Appending to an older log (a branch) copies its lines into a buffer of its
// own first. The buffer is a deque, so a line never moves once written and a
// reference to it stays valid.
//
// A run that no one reads (a run of the balance simulator) keeps a log
// without text: it counts its lines, never formats them, and reads every
// line as empty.
class RunLog {
 public:
  class const_iterator;

  enum class Text { kept, dropped };

  RunLog() : RunLog(Text::kept) {}
  explicit RunLog(Text text);

  bool keepsText() const { return static_cast<bool>(m_buffer); }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  const std::string& operator[](std::size_t i) const {
    return keepsText() ? (*m_buffer)[i] : noText();
  }
  const std::string& back() const { return (*this)[m_size - 1]; }
  const_iterator begin() const;
  const_iterator end() const;

  // A new log with `line` appended; this log is unchanged. A log without
  // text copies nothing.
  RunLog appended(std::string_view line) const;

  // A new log with the line fmt::format(format, args...) appended, formatted
  // only when this log keeps text.
  template <class First, class... Rest>
  RunLog appended(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
    if (!keepsText()) {
      return RunLog({}, m_size + 1);
    }
    return withText(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  friend bool operator==(const RunLog& a, const RunLog& b);

 private:
  RunLog(SharedValue<std::deque<std::string>> buffer, std::size_t size)
      : m_buffer(std::move(buffer)), m_size(size) {}

  static const std::string& noText();
  // `line` appended to a log that keeps text.
  RunLog withText(std::string line) const;

  SharedValue<std::deque<std::string>> m_buffer;
  std::size_t m_size = 0;
};

class RunLog::const_iterator {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = std::string;
  using difference_type = std::ptrdiff_t;
  using pointer = const std::string*;
  using reference = const std::string&;

  const_iterator() = default;
  const_iterator(const RunLog* log, std::size_t index) : m_log(log), m_index(index) {}

  reference operator*() const { return (*m_log)[m_index]; }
  pointer operator->() const { return &(*m_log)[m_index]; }
  const_iterator& operator++() {
    ++m_index;
    return *this;
  }
  const_iterator operator++(int) {
    const_iterator before = *this;
    ++m_index;
    return before;
  }
  const_iterator& operator--() {
    --m_index;
    return *this;
  }
  difference_type operator-(const const_iterator& other) const {
    return static_cast<difference_type>(m_index) - static_cast<difference_type>(other.m_index);
  }
  bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

 private:
  const RunLog* m_log = nullptr;
  std::size_t m_index = 0;
};

inline RunLog::const_iterator RunLog::begin() const {
  return const_iterator(this, 0);
}
inline RunLog::const_iterator RunLog::end() const {
  return const_iterator(this, m_size);
}

}  // namespace saikoro
