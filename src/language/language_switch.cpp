#include "language/language_switch.hpp"

#include <QCoreApplication>
#include <utility>

namespace saikoro {

void LanguageSwitch::use(GameLanguage language) {
  if (m_inUse == language) {
    return;
  }
  if (language == GameLanguage::japanese) {
    install(nullptr);
  } else {
    // The catalogue is compiled into the game: failing to load it is a
    // broken build, and the Japanese sources are shown instead.
    useCatalogue(QStringLiteral(":/i18n/saikoro_en.qm"));
  }
  m_inUse = language;
}

const TextLanguage* LanguageSwitch::useNamed(std::string_view code) {
  const std::optional<GameLanguage> language = enumFromString<GameLanguage>(code);
  if (!language) {
    return nullptr;
  }
  use(*language);
  return &m_shown;
}

bool LanguageSwitch::useCatalogue(const QString& path) {
  m_inUse.reset();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(path)) {
    install(nullptr);
    return false;
  }
  install(std::move(translator));
  return true;
}

void LanguageSwitch::install(std::unique_ptr<QTranslator> translator) {
  if (m_installed) {
    QCoreApplication::removeTranslator(m_installed.get());
  }
  m_installed = std::move(translator);
  if (m_installed) {
    QCoreApplication::installTranslator(m_installed.get());
  }
}

}  // namespace saikoro
