#include "language/qt_text_language.hpp"

#include <QCoreApplication>
#include <QString>
#include <mutex>
#include <string>
#include <unordered_set>

namespace saikoro {

namespace {

class QtTextLanguage final : public TextLanguage {
 public:
  // A log or a label may keep the text it was given while the player
  // switches languages, so every translation met is kept as UTF-8 for the
  // rest of the process: the game has a few hundred texts per language.
  std::string_view text(std::string_view context, std::string_view source) const override {
    const std::string contextText(context);
    const std::string sourceText(source);
    std::string translated =
        QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
    const std::scoped_lock lock(m_mutex);
    return *m_kept.insert(std::move(translated)).first;
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::unordered_set<std::string> m_kept;
};

}  // namespace

const TextLanguage& shownLanguage() {
  static const QtTextLanguage language;
  return language;
}

QString ruleText(std::string_view context, std::string_view source) {
  const std::string_view text = shownLanguage().text(context, source);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace saikoro
