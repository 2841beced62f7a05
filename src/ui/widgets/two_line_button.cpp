/*
 * Builds a push button whose text lives in child labels stacked in a layout, so its size hints
 * come from that layout and not from QPushButton's own text.
 */
#include "ui/widgets/two_line_button.hpp"

#include <QVBoxLayout>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

TwoLineButton::TwoLineButton(const QString& title, const QString& detail, bool boldTitle,
                             QWidget* parent)
    : QPushButton(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 10, 16, 10);
  column->setSpacing(0);
  m_title = addText(column, makeTextLabel(title, 16, boldTitle));
  if (!detail.isEmpty()) {
    column->addSpacing(4);
    m_detail =
        addText(column, makeTextLabel(detail, 12, false, theme::bright(theme::Accent::cyan)));
  }
  setCursor(Qt::PointingHandCursor);
}

EmojiLabel* TwoLineButton::addText(QVBoxLayout* column, EmojiLabel* text) {
  // Mouse events over the label go to the button beneath; otherwise the label would receive them
  // first.
  text->setAttribute(Qt::WA_TransparentForMouseEvents);
  text->setWordWrap(false);
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text);
  return text;
}

QSize TwoLineButton::sizeHint() const {
  return layout()->sizeHint();
}

QSize TwoLineButton::minimumSizeHint() const {
  // The layout's minimum keeps the button from being squeezed below its labels and margins.
  return layout()->minimumSize();
}

}  // namespace saikoro
