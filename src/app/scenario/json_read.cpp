/*
 * Parses JSON text by recursive descent into a JsonValue. One cursor moves through the text:
 * value() looks at the next character and hands over to the method for that kind, and object() and
 * list() call value() again one level deeper. A problem throws JsonReadError with the cursor's
 * position, so no partial value is ever returned.
 */
#include "app/scenario/json_read.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace saikoro {
namespace {

// The outermost value has depth 0, and value() refuses a depth above this.
constexpr int kMaxDepth = 64;

// Good for a single document, since the cursor is never reset. It only views the text, which must
// outlive it.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  JsonValue document() {
    JsonValue value = this->value(0);
    skipSpace();
    // Without this check, "1 2" would be read as 1 and the rest ignored.
    if (m_at != m_text.size()) {
      fail("text after the value");
    }
    return value;
  }

 private:
  // Reports the byte the cursor is on, so a method that wants to point at the start of a token
  // moves the cursor back first.
  [[noreturn]] void fail(std::string_view problem) const {
    throw JsonReadError(fmt::format("at byte {}: {}", m_at, problem));
  }

  void skipSpace() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                    m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
      ++m_at;
    }
  }

  // Returns only when there is a character at the cursor, so callers may index the text there
  // without a bounds check.
  char peek() {
    skipSpace();
    if (m_at == m_text.size()) {
      fail("the text ends too early");
    }
    return m_text[m_at];
  }

  void expect(char c) {
    if (peek() != c) {
      fail(fmt::format("'{}' expected", c));
    }
    ++m_at;
  }

  // Leaves the cursor alone when the word does not match, so that another word can be tried. Near
  // the end substr gives a shorter piece, which compares unequal.
  bool takeWord(std::string_view word) {
    if (m_text.substr(m_at, word.size()) != word) {
      return false;
    }
    m_at += word.size();
    return true;
  }

  JsonValue value(int depth) {
    if (depth > kMaxDepth) {
      fail("nested too deeply");
    }
    const char c = peek();
    if (c == '{') {
      return object(depth);
    }
    if (c == '[') {
      return list(depth);
    }
    if (c == '"') {
      return JsonValue::ofText(text());
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      return number();
    }
    // Only the letters are matched. In "trueish" the word is taken and the rest is refused by
    // whoever reads next.
    if (takeWord("true")) {
      return JsonValue::ofBool(true);
    }
    if (takeWord("false")) {
      return JsonValue::ofBool(false);
    }
    if (takeWord("null")) {
      return JsonValue::null();
    }
    fail("a value expected");
  }

  JsonValue object(int depth) {
    expect('{');
    std::vector<JsonValue::Member> members;
    if (peek() == '}') {
      ++m_at;
      return JsonValue::record(std::move(members));
    }
    while (true) {
      // Also reached after a comma, so {"a":1,} fails here on the closing brace.
      if (peek() != '"') {
        fail("a member name expected");
      }
      std::string key = text();
      expect(':');
      // Members keep their written order, and a repeated name is kept as a second member.
      members.push_back({std::move(key), value(depth + 1)});
      if (peek() == '}') {
        ++m_at;
        return JsonValue::record(std::move(members));
      }
      expect(',');
    }
  }

  JsonValue list(int depth) {
    expect('[');
    std::vector<JsonValue> items;
    if (peek() == ']') {
      ++m_at;
      return JsonValue::list(std::move(items));
    }
    while (true) {
      // After a comma a value must follow: in [1,] value() meets the bracket and fails.
      items.push_back(value(depth + 1));
      if (peek() == ']') {
        ++m_at;
        return JsonValue::list(std::move(items));
      }
      expect(',');
    }
  }

  // Called with the cursor on a minus sign or a digit. It first finds where the number ends, then
  // converts that stretch.
  JsonValue number() {
    const std::size_t start = m_at;
    if (m_text[m_at] == '-') {
      ++m_at;
    }
    const std::size_t digits = m_at;
    while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
      ++m_at;
    }
    // Refuses a lone "-" and leading zeros as in "007", while "0" and "-0" pass.
    if (m_at == digits || (m_text[digits] == '0' && m_at - digits > 1)) {
      m_at = start;
      fail("a malformed number");
    }
    // The form decides, not the value: 1e3 is refused although it is a whole number.
    if (m_at < m_text.size() &&
        (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
      m_at = start;
      fail("a number that is not whole");
    }
    long long number = 0;
    // The sign is included in the conversion, so the lowest long long can be read too.
    const auto [end, error] = std::from_chars(m_text.data() + start, m_text.data() + m_at, number);
    if (error != std::errc{} || end != m_text.data() + m_at) {
      m_at = start;
      fail("a number out of range");
    }
    return JsonValue::ofNumber(number);
  }

  // Reads exactly four hex digits and moves past them. from_chars stops at a bad character, so
  // "12G4" ends short of the fourth place and fails.
  unsigned hexQuad() {
    if (m_text.size() - m_at < 4) {
      fail("a short \\u escape");
    }
    unsigned code = 0;
    const auto [end, error] =
        std::from_chars(m_text.data() + m_at, m_text.data() + m_at + 4, code, 16);
    if (error != std::errc{} || end != m_text.data() + m_at + 4) {
      fail("a bad \\u escape");
    }
    m_at += 4;
    return code;
  }

  // A \u escape, with the second half of a surrogate pair when the first
  // asks for one, as UTF-8.
  void escapedCodePoint(std::string& out) {
    std::uint32_t code = hexQuad();
    // A high half must be followed at once by an escaped low half. D83D and DE00 give 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (!takeWord("\\u")) {
        fail("a lone surrogate");
      }
      const unsigned low = hexQuad();
      if (low < 0xDC00 || low > 0xDFFF) {
        fail("a lone surrogate");
      }
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      fail("a lone surrogate");
    }
    // The size of the code point picks one to four bytes: the first byte marks the length and each
    // later one carries six bits. E9 becomes C3 A9, and 1F600 becomes F0 9F 98 80.
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Called with the cursor on the opening quote. It reads the bytes directly and not through
  // peek(), which would drop spaces that belong to the string.
  std::string text() {
    ++m_at;  // the opening quote
    std::string out;
    while (true) {
      if (m_at == m_text.size()) {
        fail("the text ends inside a string");
      }
      const char c = m_text[m_at++];
      if (c == '"') {
        return out;
      }
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
      // taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) {
        fail("a control character inside a string");
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash may be the last byte, with nothing after it to read.
      if (m_at == m_text.size()) {
        fail("the text ends inside a string");
      }
      const char escaped = m_text[m_at++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out += escaped;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          escapedCodePoint(out);
          break;
        default:
          fail("an unknown escape");
      }
    }
  }

  std::string_view m_text;
  // Never beyond the end of m_text; the subtraction in hexQuad() depends on it.
  std::size_t m_at = 0;
};

}  // namespace

JsonValue readJson(std::string_view text) {
  return Reader(text).document();
}

}  // namespace saikoro
