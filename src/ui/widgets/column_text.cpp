#include "ui/widgets/column_text.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOption>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace saikoro {

ColumnText::ColumnText(const QString& text, QWidget* parent) : EmojiLabel(text, parent) {
  m_document.setUndoRedoEnabled(false);
  m_document.setDocumentMargin(0);
}

// No width for the text, and one line's height: the height for the width
// the column gives is what counts, and a box layout asks for it whenever a
// child has one.
QSize ColumnText::sizeHint() const {
  const QMargins margins = contentsMargins();
  return {margins.left() + margins.right(),
          fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ColumnText::minimumSizeHint() const {
  return sizeHint();
}

QTextDocument& ColumnText::layOut(qreal width) const {
  // Only what changed goes in, the font and the wrapping before the text: a
  // fresh document is laid out when first measured, but one that has been
  // laid out is laid out again at each change.
  if (m_document.defaultFont() != font()) {
    m_document.setDefaultFont(font());
  }
  QTextOption option = m_document.defaultTextOption();
  option.setAlignment(alignment());
  option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  if (option.alignment() != m_document.defaultTextOption().alignment() ||
      option.wrapMode() != m_document.defaultTextOption().wrapMode()) {
    m_document.setDefaultTextOption(option);
  }
  if (m_documentText != text()) {
    m_document.setHtml(text());
    m_documentText = text();
  }
  if (m_document.textWidth() != width) {
    m_document.setTextWidth(width);
  }
  return m_document;
}

// A layout measures a box at the width the box asks for before the column
// gives it any: with no room for the text, the line is its hint's height
// rather than the text laid out a character a line.
int ColumnText::measureHeight(int width) const {
  const QSize hint = sizeHint();
  if (width <= hint.width()) {
    return hint.height();
  }
  const QMargins margins = contentsMargins();
  const qreal textHeight = layOut(width - margins.left() - margins.right()).size().height();
  return static_cast<int>(std::ceil(textHeight)) + margins.top() + margins.bottom();
}

// Drawn as a QLabel draws its rich text, so a line looks the same whoever
// draws it.
void ColumnText::paintEvent(QPaintEvent* event) {
  if (hasSelectedText()) {
    EmojiLabel::paintEvent(event);
    return;
  }
  const QRect area = contentsRect();
  QTextDocument& document = layOut(area.width());
  qreal top = area.y();
  const qreal spare = area.height() - document.size().height();
  if (alignment() & Qt::AlignVCenter) {
    top += std::max(spare / 2, 0.0);
  } else if (alignment() & Qt::AlignBottom) {
    top += std::max(spare, 0.0);
  }
  const QRect textArea = QRectF(area.x(), top, area.width(), area.height()).toAlignedRect();

  QStyleOption style;
  style.initFrom(this);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = style.palette;
  if (foregroundRole() != QPalette::Text && isEnabled()) {
    context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
  }
  QPainter painter(this);
  painter.translate(textArea.topLeft());
  painter.setClipRect(textArea.translated(-textArea.topLeft()));
  document.documentLayout()->draw(&painter, context);
}

}  // namespace saikoro
