/*
 * Hands out a script one line at a time by shortening a view of text that the caller must keep
 * alive.
 */
#include "app/scenario/script_lines.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptLines::ScriptLines(std::string_view text) : m_rest(text) {
  if (m_rest.starts_with(kByteOrderMark)) {
    m_rest.remove_prefix(kByteOrderMark.size());
  }
}

std::optional<std::string_view> ScriptLines::next() {
  if (m_rest.empty()) {
    return std::nullopt;
  }
  const std::size_t end = m_rest.find_first_of("\r\n");
  const std::string_view line = m_rest.substr(0, end);
  if (end == std::string_view::npos) {
    m_rest = {};
  } else {
    // Both characters of \r\n go at once; otherwise an empty line would be counted between them.
    m_rest.remove_prefix(m_rest.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
  }
  return line;
}

}  // namespace saikoro
