#pragma once

#include <optional>
#include <string_view>

namespace saikoro {

// The lines of a scenario script, one after the other, as the parser
// numbers them. A line ends at "\n", "\r\n" or a lone "\r" (the line end of
// some old editors); a UTF-8 byte-order mark at the very start (some
// editors write one) belongs to no line.
class ScriptLines {
 public:
  explicit ScriptLines(std::string_view text);

  // The next line without its end; nothing after the last line.
  std::optional<std::string_view> next();

 private:
  std::string_view m_rest;
};

}  // namespace saikoro
