#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <string_view>

#include "core/enums.hpp"
#include "core/text_language.hpp"

namespace saikoro {

// The languages the game can be read in: its own Japanese, and English.
enum class GameLanguage { japanese, english };

// The names the settings file keeps, ISO 639-1 codes.
template <>
struct EnumNames<GameLanguage> {
  static constexpr std::array<std::string_view, 2> names{"ja", "en"};
};

// The language a first launch shows: English where the system speaks
// English, the game's own Japanese everywhere else.
GameLanguage languageForLocale(const QLocale& locale);

// The language's own name, as the choice of language shows it.
QString nativeName(GameLanguage language);

// Makes `language` the one every tr() and every text of the rules is shown
// in from now on; widgets hear of it through QEvent::LanguageChange.
void useLanguage(GameLanguage language);

// The language whose code (EnumNames) is `code`, made the one in use, as a
// tool that prints the rules' texts asks for it; null for a code no
// language has.
const TextLanguage* languageNamed(std::string_view code);

// Shows every text from the compiled catalogue at `path` (a test's
// pseudo-language); false when it cannot be read.
bool useCatalogue(const QString& path);

}  // namespace saikoro
