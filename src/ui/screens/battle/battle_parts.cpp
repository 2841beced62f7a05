#include "ui/screens/battle/battle_parts.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>

#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

QFrame* divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setFixedHeight(1);
  theme::setTextColor(line, theme::dividerColor());
  return line;
}

FramedBox* tintedBox(QWidget* content, theme::Accent accent, qreal tintOpacity, qreal borderWidth) {
  return new FramedBox(content, Frame{.fill = theme::withOpacity(theme::base(accent), tintOpacity),
                                      .border = theme::bright(accent),
                                      .borderWidth = borderWidth,
                                      .cornerRadius = 8,
                                      .margin = 12});
}

namespace {

// Keeps a notice on one line where it fits; else breaks it after its "：",
// so that the reason after it stays whole rather than leaving its last
// characters alone on a line ("闘）").
class BreakAfterColon : public QObject {
 public:
  // Being the label's child, the filter is deleted with it. The text is captured here once, so a
  // text set on the label later would be replaced at the next resize.
  explicit BreakAfterColon(EmojiLabel* label)
      : QObject(label), m_label(label), m_text(label->plainText()) {
    const qsizetype colon = m_text.indexOf(QStringLiteral("："));
    // The colon stays on the first line: "A：B" has it at index 1, giving "A：", a line break and
    // "B". Without a colon both forms are the same.
    m_broken =
        colon < 0 ? m_text : m_text.left(colon + 1) + QLatin1Char('\n') + m_text.mid(colon + 1);
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      // Measures the unbroken text even while the broken one is shown, so a label that grows wide
      // enough returns to one line.
      const bool fits = QFontMetrics(m_label->font()).horizontalAdvance(m_text) <=
                        m_label->contentsRect().width();
      const QString& shown = fits ? m_text : m_broken;
      // Setting the text only when it differs spares the label needless updates while it is being
      // resized.
      if (m_label->plainText() != shown) {
        m_label->setEmojiText(shown);
      }
    }
    // The event is only observed; the label still handles its own resize.
    return false;
  }

 private:
  EmojiLabel* m_label;
  QString m_text;
  QString m_broken;
};

}  // namespace

FramedBox* noticeBox(const QString& text, theme::Accent accent, const QString& name) {
  EmojiLabel* label = makeTextLabel(text, 14, false, theme::bright(accent));
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  new BreakAfterColon(label);
  return tintedBox(label, accent, 0.2, 1);
}

}  // namespace saikoro
