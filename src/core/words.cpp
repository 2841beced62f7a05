/*
 * Splits command text into words and checks their form and count, throwing std::invalid_argument
 * with a message for the user.
 */
#include "words.hpp"

namespace saikoro::words {

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> words;
  text = trimLeft(text);
  while (!text.empty()) {
    std::size_t end = 0;
    // The text starts with a non-blank here, so each word has at least one character and the loop
    // always advances.
    while (end < text.size() && !isBlank(text[end])) {
      ++end;
    }
    words.push_back(text.substr(0, end));
    text = trimLeft(text.substr(end));
  }
  return words;
}

int integer(std::string_view word) {
  if (const auto value = number<int>(word)) {
    return *value;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", shownText(word)));
}

// Callers pass the argument count they got; `usage` only goes into the message.
void expectCount(std::size_t size, std::size_t count, std::string_view usage) {
  if (size != count) {
    throw std::invalid_argument(fmt::format("expected {} argument{}, got {} (usage: {})", count,
                                            count == 1 ? "" : "s", size, usage));
  }
}

}  // namespace saikoro::words
