#include "run_log.hpp"

#include <algorithm>

namespace saikoro {

RunLog::RunLog(Text text) {
  if (text == Text::kept) {
    m_buffer = SharedValue<std::deque<std::string>>::make();
  }
}

const std::string& RunLog::noText() {
  static const std::string empty;
  return empty;
}

RunLog RunLog::appended(std::string_view line) const {
  if (!keepsText()) {
    return RunLog({}, m_size + 1);
  }
  return withText(std::string(line));
}

RunLog RunLog::withText(std::string line) const {
  if (m_size == m_buffer->size()) {
    m_buffer->push_back(std::move(line));
    return RunLog(m_buffer, m_size + 1);
  }
  // A newer log already wrote past our end: branch off with our own copy.
  auto branch = SharedValue<std::deque<std::string>>::make(
      m_buffer->begin(), m_buffer->begin() + static_cast<std::ptrdiff_t>(m_size));
  branch->push_back(std::move(line));
  return RunLog(std::move(branch), m_size + 1);
}

bool operator==(const RunLog& a, const RunLog& b) {
  if (a.m_size != b.m_size) {
    return false;
  }
  if (a.m_buffer == b.m_buffer) {
    return true;
  }
  if (!a.keepsText() || !b.keepsText()) {
    return false;
  }
  return std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace saikoro
