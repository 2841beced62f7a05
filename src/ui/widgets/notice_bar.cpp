/*
 * Shows short texts in a framed box along the bottom edge of a window. post() builds the box on
 * first use, adds the text to those still on show, places the box and restarts the timer that
 * hides it. The event filter on the window places it again after a resize. Whether the box is
 * hidden decides both if old lines are dropped and if a resize matters.
 */
#include "ui/widgets/notice_bar.hpp"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kShownMs = 8000;
constexpr int kInset = 16;

}  // namespace

NoticeBar::NoticeBar(QWidget& window)
    : QObject(&window), m_window(window), m_hide(new QTimer(this)) {
  m_hide->setSingleShot(true);
  m_hide->setInterval(kShownMs);
  window.installEventFilter(this);
}

void NoticeBar::makeBox() {
  m_label = makeTextLabel(QString(), 14, true);
  m_label->setObjectName(QStringLiteral("notice"));
  m_box = new FramedBox(m_label,
                        Frame{.fill = theme::withOpacity(Qt::black, 0.85),
                              .border = theme::bright(theme::Accent::orange),
                              .borderWidth = 1.5,
                              .cornerRadius = 12,
                              .margin = 12},
                        &m_window);
  m_box->setObjectName(QStringLiteral("noticeBar"));
  connect(m_hide, &QTimer::timeout, m_box, &QWidget::hide);
}

void NoticeBar::post(const QString& text) {
  if (m_box == nullptr) {
    makeBox();
  }
  // A notice that comes while another shows goes under it: at launch a
  // save and the history may both have something to say.
  if (m_box->isHidden()) {
    // The timeout only hides the box and leaves its lines, so they are dropped here, when the next
    // notice comes.
    m_lines.clear();
  }
  m_lines << text;
  m_label->setEmojiText(m_lines.join(QLatin1Char('\n')));
  place();
  m_box->show();
  m_box->raise();
  // Starting a running timer begins its time anew: with a second notice after 5 s, both lines stay
  // until 13 s.
  m_hide->start();
}

bool NoticeBar::eventFilter(QObject* watched, QEvent* event) {
  // A hidden bar is placed when the next notice comes.
  if (watched == &m_window && event->type() == QEvent::Resize && m_box != nullptr &&
      !m_box->isHidden()) {
    place();
  }
  return QObject::eventFilter(watched, event);
}

void NoticeBar::place() {
  const int width = m_window.width() - 2 * kInset;
  // A negative result means that the height does not depend on the width, so the size hint
  // decides.
  const int height =
      m_box->heightForWidth(width) > 0 ? m_box->heightForWidth(width) : m_box->sizeHint().height();
  m_box->setGeometry(kInset, m_window.height() - height - kInset, width, height);
}

}  // namespace saikoro
