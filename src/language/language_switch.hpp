#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string_view>

#include "core/text_language.hpp"
#include "language/game_language.hpp"
#include "language/qt_text_language.hpp"

namespace saikoro {

// The language the game is shown in, held by the one who shows it (the
// game's main, a tool's, a test's fixture): the catalogue it installed into
// the application besides the Japanese sources, and the rules' texts in the
// language in use. Qt keeps the list of installed catalogues, which every
// tr() reads, so one switch at a time speaks for a process. Starts in
// Japanese; a catalogue is installed once the application exists.
class LanguageSwitch {
 public:
  LanguageSwitch() = default;
  LanguageSwitch(const LanguageSwitch&) = delete;
  LanguageSwitch& operator=(const LanguageSwitch&) = delete;

  // Makes `language` the one every tr() and every text of the rules is
  // shown in from now on; widgets hear of it through QEvent::LanguageChange.
  void use(GameLanguage language);

  // The language whose code (EnumNames) is `code`, made the one in use, as
  // a tool that prints the rules' texts asks for it; null for a code no
  // language has.
  const TextLanguage* useNamed(std::string_view code);

  // Shows every text from the compiled catalogue at `path` (a test's
  // pseudo-language); false when it cannot be read.
  bool useCatalogue(const QString& path);

  // The rules' texts in the language in use. A text it gave stays valid as
  // long as this switch, across every change of language.
  const TextLanguage& shown() const { return m_shown; }

 private:
  void install(std::unique_ptr<QTranslator> translator);

  // The one catalogue installed besides the sources; none for Japanese. Its
  // destructor takes it out of the application, if the application is
  // still there.
  std::unique_ptr<QTranslator> m_installed;
  // Absent while a test's catalogue is in use: a change of language tells
  // every widget, so the same language is not installed again.
  std::optional<GameLanguage> m_inUse = GameLanguage::japanese;
  QtTextLanguage m_shown;
};

}  // namespace saikoro
