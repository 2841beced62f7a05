#pragma once

#include <QLabel>
#include <QString>
#include <string_view>

namespace saikoro {

// Qt 6.4 ignores the emoji variation selector U+FE0F, so characters such as
// ❤ ☠ ⚔ ⚠ ▶ ⬆ would come from a text font in black and white. Every text of
// the game is therefore shown as rich text in which each emoji sequence
// (with its selectors, skin tones, keycaps and zero-width joins) sits in a
// span of the colour emoji font. Spaces are kept as written.
QString emojiRichText(const QString& text);

// A game text given as UTF-8 (the tables and fmt::format give UTF-8).
QString fromUtf8(std::string_view text);

// A label whose every emoji shows in colour. Set its text only through
// setEmojiText; plainText() gives back the text as set.
class EmojiLabel : public QLabel {
  Q_OBJECT

 public:
  explicit EmojiLabel(const QString& text = {}, QWidget* parent = nullptr);

  void setEmojiText(const QString& text);
  const QString& plainText() const { return m_plainText; }

 private:
  QString m_plainText;
};

}  // namespace saikoro
