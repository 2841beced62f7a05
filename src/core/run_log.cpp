#include "run_log.hpp"

#include <algorithm>

namespace saikoro {
namespace {

// Room for a whole run's entries, most runs, before the buffer first grows.
constexpr std::size_t kFirstRoom = 256;

}  // namespace

RunLog RunLog::branched(const LogEntry& entry) const {
  auto own = SharedValue<std::vector<LogEntry>>::make();
  own->reserve(std::max(kFirstRoom, m_size + 1));
  if (m_entries) {
    own->assign(m_entries->begin(), m_entries->begin() + static_cast<std::ptrdiff_t>(m_size));
  }
  own->push_back(entry);
  return RunLog(std::move(own), m_size + 1);
}

bool RunLog::continues(const RunLog& older) const {
  return older.empty() || (m_entries == older.m_entries && m_size >= older.m_size);
}

bool operator==(const RunLog& a, const RunLog& b) {
  if (a.m_size != b.m_size) {
    return false;
  }
  if (a.m_entries == b.m_entries || a.m_size == 0) {
    return true;
  }
  const auto begin = [](const RunLog& log) { return log.m_entries->begin(); };
  return std::equal(begin(a), begin(a) + static_cast<std::ptrdiff_t>(a.m_size), begin(b));
}

}  // namespace saikoro
