#pragma once

#include <QHash>
#include <QLabel>
#include <QMargins>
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
//
// Laying out a text with emoji is slow: the colour emoji font's glyphs are
// PNG pictures, decoded again each time a text is shaped. A QLabel lays its
// rich text out twice whenever a layout asks its height for a width, and a
// layout asks every label whenever any one of them changes. So the label
// keeps the heights it has measured until its text, font or wrapping
// changes, and setting the text it already shows changes nothing.
class EmojiLabel : public QLabel {
  Q_OBJECT

 public:
  explicit EmojiLabel(const QString& text = {}, QWidget* parent = nullptr);

  void setEmojiText(const QString& text);
  const QString& plainText() const { return m_plainText; }

  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;
  // Lays the text out at `width` to measure its height; heightForWidth
  // keeps the answer.
  virtual int measureHeight(int width) const;

 private:
  // What besides the text and font decides a height for a width.
  struct Shape {
    bool wordWrap = false;
    int margin = 0;
    int indent = 0;
    int frame = 0;
    QMargins contents;
    Qt::Alignment alignment;
    bool operator==(const Shape&) const = default;
  };
  Shape shape() const;

  QString m_plainText;
  mutable Shape m_measuredShape;
  mutable QHash<int, int> m_heightForWidth;
};

}  // namespace saikoro
