#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "enums.hpp"
#include "shown_text.hpp"

// Reading the words of a command line: the scenario scripts and the actions'
// text form share them.
namespace saikoro::words {

inline bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

inline std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

// The blank-separated words of `text`.
std::vector<std::string_view> split(std::string_view text);

// The whole word as a number, or absent.
template <class Number>
std::optional<Number> number(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

// The word as an int; throws std::invalid_argument otherwise.
int integer(std::string_view word);

// The enumeration value named `word`; throws std::invalid_argument naming
// the `kind` and every value otherwise.
template <class E>
E enumValue(std::string_view word, std::string_view kind) {
  if (const auto value = enumFromString<E>(word)) {
    return *value;
  }
  throw std::invalid_argument(fmt::format("unknown {} \"{}\" (one of {})", kind, shownText(word),
                                          fmt::join(EnumNames<E>::names, ", ")));
}

// Throws std::invalid_argument unless there are exactly `count` words.
void expectCount(std::size_t size, std::size_t count, std::string_view usage);

}  // namespace saikoro::words
