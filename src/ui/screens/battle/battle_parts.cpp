#include "ui/screens/battle/battle_parts.hpp"

#include <QFrame>

#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 40); border: none;"));
  return line;
}

FramedBox* tintedBox(QWidget* content, theme::Accent accent, qreal tintOpacity, qreal borderWidth) {
  return new FramedBox(content, Frame{.fill = theme::withOpacity(theme::base(accent), tintOpacity),
                                      .border = theme::bright(accent),
                                      .borderWidth = borderWidth,
                                      .cornerRadius = 8,
                                      .margin = 12});
}

FramedBox* noticeBox(const QString& text, theme::Accent accent, const QString& name) {
  EmojiLabel* label = makeTextLabel(text, 14, false, theme::bright(accent));
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return tintedBox(label, accent, 0.2, 1);
}

}  // namespace saikoro
