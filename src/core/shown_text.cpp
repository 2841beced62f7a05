#include "shown_text.hpp"

#include <fmt/format.h>

namespace saikoro {
namespace {

// A character that a terminal acts on or draws as nothing: the C1 controls
// (some terminals act on them), and the invisible marks that make a word
// look like another or turn text round (the zero-width space, the word
// joiner, the direction marks and overrides, the byte-order mark). The
// zero-width joiner stays: emoji sequences need it.
bool isHidden(char32_t code) {
  return code < 0xA0 || code == 0x200B || code == 0x200E || code == 0x200F ||
         (code >= 0x202A && code <= 0x202E) || code == 0x2060 ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// The length of the printable UTF-8 character that `text` starts with, or
// 0 when it starts with a control character or a byte that is not UTF-8
// (a stray continuation byte, a cut or overlong sequence, a surrogate).
std::size_t printableCharacter(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  }
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) {
      return 0;
    }
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest || surrogate || code > 0x10FFFF || isHidden(code)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  for (std::size_t characters = 0; !text.empty(); ++characters) {
    if (characters == kMaxShownCharacters) {
      shown += "…";
      break;
    }
    const std::size_t length = printableCharacter(text);
    if (length == 0) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
    } else {
      shown += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace saikoro
