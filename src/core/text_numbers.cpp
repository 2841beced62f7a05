/*
 * Finds digits next to a marker in a text and turns them into an int. Finding gives a DigitSpan,
 * so a caller can also replace the digits in place; numberAfter and numberBefore join both steps.
 */
#include "text_numbers.hpp"

#include <charconv>

namespace saikoro {
namespace {

// A plain range test takes ASCII digits only; the bytes of multi-byte UTF-8 characters lie outside
// it.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int> numberAt(std::string_view text, std::optional<DigitSpan> span) {
  if (!span) {
    return std::nullopt;
  }
  // The span must come from this same text, as substr throws when it starts past the end.
  const std::string_view digits = text.substr(span->first, span->count);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits too large for an int, such as 99999999999, report an error here and give no number.
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

// In "x(a)(3)" with "(" and ")", the first "(" has no digit after it, so the search goes on and
// returns {5, 1}. An empty `closing` matches anywhere.
std::optional<DigitSpan> digitsAfter(std::string_view text, std::string_view opening,
                                     std::string_view closing) {
  for (std::size_t at = text.find(opening); at != std::string_view::npos;
       at = text.find(opening, at + 1)) {
    const std::size_t first = at + opening.size();
    std::size_t last = first;
    while (last < text.size() && isDigit(text[last])) {
      ++last;
    }
    if (last > first && text.substr(last).starts_with(closing)) {
      return DigitSpan{first, last - first};
    }
  }
  return std::nullopt;
}

std::optional<DigitSpan> digitsBefore(std::string_view text, std::string_view marker) {
  for (std::size_t at = text.find(marker); at != std::string_view::npos;
       at = text.find(marker, at + 1)) {
    std::size_t first = at;
    while (first > 0 && isDigit(text[first - 1])) {
      --first;
    }
    if (first < at) {
      return DigitSpan{first, at - first};
    }
  }
  return std::nullopt;
}

std::optional<int> numberAfter(std::string_view text, std::string_view opening,
                               std::string_view closing) {
  return numberAt(text, digitsAfter(text, opening, closing));
}

std::optional<int> numberBefore(std::string_view text, std::string_view marker) {
  return numberAt(text, digitsBefore(text, marker));
}

}  // namespace saikoro
