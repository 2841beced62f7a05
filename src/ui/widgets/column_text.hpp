#pragma once

#include <QTextDocument>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

// A wrapping line of game text in a column that decides its width, such as
// a panel in a ScrollingColumn: it asks for no width of its own and is as
// high as its text at the width it is given.
//
// It lays its text out once for each width it is given, where a QLabel
// would lay it out five times on first asking (the text, the wrapping, the
// frame and its current width each start a layout over), again at three
// more widths to guess a natural size such a column never uses, and at the
// width of that size. Each layout shapes every emoji anew (see EmojiLabel),
// so a screen of many lines would open noticeably later. The line therefore
// measures and draws its text with a document of its own, set up before
// the text goes in, and leaves the drawing to QLabel only while the player
// has part of a selectable text selected. Its text sits in its contents
// rectangle: a QLabel margin, indent or frame is not for it.
class ColumnText : public EmojiLabel {
  Q_OBJECT

 public:
  explicit ColumnText(const QString& text = {}, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  int measureHeight(int width) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The document holding the label's text, laid out at `width`.
  QTextDocument& layOut(qreal width) const;

  mutable QTextDocument m_document;
  mutable QString m_documentText;
};

}  // namespace saikoro
