#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <string_view>

#include "core/enums.hpp"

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

}  // namespace saikoro
