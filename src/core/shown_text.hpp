#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace saikoro {

// Echoed text stops after this many characters, with "…".
inline constexpr std::size_t kMaxShownCharacters = 80;

// Text from a script or a command line as an error message echoes it:
// printable UTF-8 as it is; control characters, invisible marks (a
// byte-order mark, direction overrides) and bytes that are not UTF-8 as
// \xNN, byte by byte, so that nothing invisible, nothing that moves the
// cursor and no NUL reaches the terminal; at most kMaxShownCharacters
// characters, then "…".
std::string shownText(std::string_view text);

}  // namespace saikoro
