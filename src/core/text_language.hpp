#pragma once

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

}  // namespace saikoro
