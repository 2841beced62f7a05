#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "log_entry.hpp"
#include "shared_value.hpp"

namespace saikoro {

// The run log: an append-only list of entries, oldest first.
//
// Every log shares one growing buffer with the logs it was made from; a log
// only sees the first `size()` entries of it. Appending to the newest log
// adds the entry to the shared buffer in place, so the cost never depends on
// the log's length, and every older log keeps seeing exactly the entries it
// had. Appending to an older log (a branch) copies its entries into a buffer
// of its own first. Entries are read by value: the buffer may move as it
// grows.
class RunLog {
 public:
  class const_iterator;

  RunLog() = default;

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  LogEntry operator[](std::size_t i) const { return (*m_entries)[i]; }
  LogEntry back() const { return (*this)[m_size - 1]; }
  const_iterator begin() const;
  const_iterator end() const;

  // A new log with `entry` appended; this log is unchanged.
  RunLog appended(const LogEntry& entry) const {
    RunLog next = *this;
    next.append(entry);
    return next;
  }

  // A new log with the entry of `message` and `args` appended.
  template <LogMessage message, class... Args>
  RunLog appended(const Args&... args) const {
    return appended(logEntry<message>(args...));
  }

  // Appends `entry` to this log itself: for the log a rule is building, one
  // entry after another. Every other log that shares the buffer still sees
  // the entries it had. Inline, as the rules append at every step.
  void append(const LogEntry& entry) {
    if (m_entries && m_size == m_entries->size()) {
      m_entries->push_back(entry);
      ++m_size;
      return;
    }
    *this = branched(entry);
  }

  // The entry is written straight into the buffer: built elsewhere and
  // copied in, its narrow fields read back wide stall the copy.
  template <LogMessage message, class... Args>
  void append(const Args&... args) {
    static_assert(log_entry::argumentsFit<message, Args...>(),
                  "the arguments do not match the message's row in kLogMessages");
    if (!m_entries || m_size != m_entries->size()) {
      append(logEntry<message>(args...));
      return;
    }
    LogEntry& entry = m_entries->emplace_back();
    entry.message = message;
    std::size_t i = 0;
    ((entry.arguments[i++] = log_entry::value(args)), ...);
    ++m_size;
  }

  // Whether this log holds every entry of `older` because it was made from
  // it by appending (not merely equal entries): it then adds only the
  // entries past older's end.
  bool continues(const RunLog& older) const;

  friend bool operator==(const RunLog& a, const RunLog& b);

 private:
  RunLog(SharedValue<std::vector<LogEntry>> entries, std::size_t size)
      : m_entries(std::move(entries)), m_size(size) {}

  // `entry` appended to a buffer of our own: the first entry, or one after
  // a newer log already wrote past our end.
  RunLog branched(const LogEntry& entry) const;

  SharedValue<std::vector<LogEntry>> m_entries;  // nothing until the first entry
  std::size_t m_size = 0;
};

class RunLog::const_iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = LogEntry;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = LogEntry;

  const_iterator() = default;
  const_iterator(const RunLog* log, std::size_t index) : m_log(log), m_index(index) {}

  reference operator*() const { return (*m_log)[m_index]; }
  const_iterator& operator++() {
    ++m_index;
    return *this;
  }
  const_iterator operator++(int) {
    const_iterator before = *this;
    ++m_index;
    return before;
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
