#include "ui/widgets/text_label.hpp"

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

EmojiLabel* makeTextLabel(const QString& text, int pixelSize, bool bold,
                          const std::optional<QColor>& color) {
  auto* label = new EmojiLabel(text);
  theme::setFontSize(label, pixelSize, bold);
  if (color) {
    theme::setTextColor(label, *color);
  }
  label->setWordWrap(true);
  return label;
}

}  // namespace saikoro
