#pragma once

// What a screen in another language may not show: a text that escaped the
// catalogue (in the pseudo-language, each text wrapped in « » and 40%
// longer), a Japanese character (in English), and in both a label whose
// text does not fit its widget.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <optional>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

enum class Shown { pseudo, english };

namespace shown_language {

// Texts that are by design the same in every language: the choice of
// language names itself in both and each language in its own.
inline bool sameInEveryLanguage(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->objectName() == QStringLiteral("languageLabel") ||
        w->objectName().startsWith(QStringLiteral("language_"))) {
      return true;
    }
  }
  return false;
}

inline bool hasLetters(const QString& text) {
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return text.contains(letter);
}

inline bool marked(const QString& text) {
  return text.contains(QStringLiteral("«")) && text.contains(QStringLiteral("»"));
}

// As the catalogue check counts them: kana, kanji, the full-width forms and
// the Japanese punctuation ("・" and "｜" among them).
inline bool japanese(const QString& text) {
  static const QRegularExpression kana(
      QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}"
                     "\\x{3000}-\\x{303f}]"));
  return text.contains(kana);
}

// A label's text fits when it needs no more room than the label has: its
// width unwrapped, its height for its width when wrapped. Labels that their
// owner fits on purpose (a title shortened to its room) ignore their width.
inline bool fits(const QLabel* label) {
  if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {
    return true;
  }
  if (label->wordWrap()) {
    return label->heightForWidth(label->width()) <= label->height();
  }
  return label->sizeHint().width() <= label->width() + 1;
}

// Why a shown text is not in the language shown, or absent.
inline std::optional<QString> notShown(const QString& text, Shown shown) {
  if (shown == Shown::pseudo) {
    return hasLetters(text) && !marked(text)
               ? std::optional(QStringLiteral("without the catalogue"))
               : std::nullopt;
  }
  return japanese(text) ? std::optional(QStringLiteral("in Japanese")) : std::nullopt;
}

}  // namespace shown_language

// Every shown text of the open windows and dialogs that is not in the
// language shown or does not fit, one line each, named by `where` and the
// widget.
inline QStringList shownLanguageFaults(const QString& where, Shown shown) {
  using namespace shown_language;
  QStringList found;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (!widget->isVisible() || sameInEveryLanguage(widget)) {
      continue;
    }
    QString text;
    if (auto* emoji = qobject_cast<EmojiLabel*>(widget)) {
      text = emoji->plainText();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
    }
    if (!hasLetters(text)) {
      continue;
    }
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    if (const std::optional<QString> why = notShown(text, shown)) {
      found << QStringLiteral("%1: %2 shows %3 %4").arg(where, name, text, *why);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !fits(label)) {
      found << QStringLiteral("%1: %2 cannot hold %3 (%4×%5, needs %6×%7)")
                   .arg(where, name, text)
                   .arg(label->width())
                   .arg(label->height())
                   .arg(label->sizeHint().width())
                   .arg(label->heightForWidth(label->width()));
    }
  }
  return found;
}

// Closes every open dialog, as its Close control would.
inline void rejectOpenDialogs() {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
      dialog->reject();
    }
  }
}

}  // namespace saikoro
