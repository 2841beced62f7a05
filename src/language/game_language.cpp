#include "language/game_language.hpp"

namespace saikoro {

GameLanguage languageForLocale(const QLocale& locale) {
  return locale.language() == QLocale::English ? GameLanguage::english : GameLanguage::japanese;
}

QString nativeName(GameLanguage language) {
  switch (language) {
    case GameLanguage::japanese:
      return QStringLiteral("日本語");
    case GameLanguage::english:
      return QStringLiteral("English");
  }
  return {};
}

}  // namespace saikoro
