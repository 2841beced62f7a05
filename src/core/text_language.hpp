#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Player-facing texts of the rules are Japanese source texts, marked with
// SAIKORO_TEXT(context, source) so the translation tools find them (lupdate
// reads the marker as QT_TRANSLATE_NOOP). The mark changes nothing: it is
// the source text itself. The context groups texts of one kind ("item",
// "skill", "log" …) as the catalogues show them.
#define SAIKORO_TEXT(context, source) source

namespace saikoro {

// A language the player reads the game in: a text of the rules, given by
// its context and its Japanese source, as that language says it. The rules
// never translate; whoever shows or prints a text passes the language in.
class TextLanguage {
 public:
  virtual ~TextLanguage() = default;
  virtual std::string_view text(std::string_view context, std::string_view source) const = 0;
};

// The game's own language: every source text as it stands.
const TextLanguage& sourceLanguage();

// A text of the rules with its placeholders filled in, as `language` says
// it; a text with no arguments stands as it is. A translation whose
// placeholders do not fit its source (the catalogue's check refuses one) is
// said as the game's own language says it, rather than not at all.
template <typename... Args>
std::string saidIn(const TextLanguage& language, std::string_view context, std::string_view source,
                   const Args&... args) {
  const std::string_view text = language.text(context, source);
  if constexpr (sizeof...(Args) == 0) {
    return std::string(text);
  } else {
    try {
      return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error&) {
      return fmt::format(fmt::runtime(source), args...);
    }
  }
}

}  // namespace saikoro
