#include "language/game_language.hpp"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <optional>

#include "language/qt_text_language.hpp"

namespace saikoro {

namespace {

// The one catalogue installed besides the sources; none for Japanese.
std::unique_ptr<QTranslator>& installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// The language in use, absent while a test's catalogue is: a change of
// language tells every widget, so the same language is not installed again.
std::optional<GameLanguage>& inUse() {
  static std::optional<GameLanguage> language = GameLanguage::japanese;
  return language;
}

void install(std::unique_ptr<QTranslator> translator) {
  if (installed()) {
    QCoreApplication::removeTranslator(installed().get());
  }
  installed() = std::move(translator);
  if (installed()) {
    QCoreApplication::installTranslator(installed().get());
  }
}

}  // namespace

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

void useLanguage(GameLanguage language) {
  if (inUse() == language) {
    return;
  }
  if (language == GameLanguage::japanese) {
    install(nullptr);
  } else {
    // The catalogue is compiled into the game: failing to load it is a
    // broken build, and the Japanese sources are shown instead.
    useCatalogue(QStringLiteral(":/i18n/saikoro_en.qm"));
  }
  inUse() = language;
}

const TextLanguage* languageNamed(std::string_view code) {
  const std::optional<GameLanguage> language = enumFromString<GameLanguage>(code);
  if (!language) {
    return nullptr;
  }
  useLanguage(*language);
  return &shownLanguage();
}

bool useCatalogue(const QString& path) {
  inUse().reset();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(path)) {
    install(nullptr);
    return false;
  }
  install(std::move(translator));
  return true;
}

}  // namespace saikoro
