#include "language/qt_text_language.hpp"

#include <QCoreApplication>

namespace saikoro {

std::string_view QtTextLanguage::text(std::string_view context, std::string_view source) const {
  const std::string contextText(context);
  const std::string sourceText(source);
  std::string translated =
      QCoreApplication::translate(contextText.c_str(), sourceText.c_str()).toStdString();
  const std::scoped_lock lock(m_mutex);
  return *m_kept.insert(std::move(translated)).first;
}

QString ruleText(const TextLanguage& language, std::string_view context, std::string_view source) {
  const std::string_view text = language.text(context, source);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace saikoro
