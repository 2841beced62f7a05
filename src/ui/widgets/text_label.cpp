#include "ui/widgets/text_label.hpp"

#include "ui/theme.hpp"

namespace saikoro {

namespace {

template <typename Label>
Label* makeLine(const QString& text, int pixelSize, bool bold,
                const std::optional<theme::Colour>& color) {
  auto* label = new Label(text);
  theme::setFontSize(label, pixelSize, bold);
  if (color) {
    theme::setTextColor(label, *color);
  }
  label->setWordWrap(true);
  return label;
}

}  // namespace

EmojiLabel* makeTextLabel(const QString& text, int pixelSize, bool bold,
                          const std::optional<theme::Colour>& color) {
  return makeLine<EmojiLabel>(text, pixelSize, bold, color);
}

ColumnText* makeColumnText(const QString& text, int pixelSize, bool bold,
                           const std::optional<theme::Colour>& color) {
  return makeLine<ColumnText>(text, pixelSize, bold, color);
}

}  // namespace saikoro
