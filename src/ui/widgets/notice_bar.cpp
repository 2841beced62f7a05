#include "ui/widgets/notice_bar.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kShownMs = 8000;
constexpr int kInset = 16;
constexpr int kMargin = 12;
// More would cover the window; the console keeps every notice.
constexpr qsizetype kMostShown = 4;

}  // namespace

NoticeBar::NoticeBar(QWidget& window)
    : QObject(&window), m_window(window), m_hide(new QTimer(this)) {
  m_hide->setSingleShot(true);
  m_hide->setInterval(kShownMs);
  window.installEventFilter(this);
}

void NoticeBar::makeBox() {
  auto* content = new QWidget;
  m_column = new QVBoxLayout(content);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(4);
  m_box = new FramedBox(content,
                        Frame{.fill = theme::noticeFill(),
                              .border = theme::bright(theme::Accent::orange),
                              .borderWidth = 1.5,
                              .cornerRadius = 12,
                              .margin = kMargin},
                        &m_window);
  m_box->setObjectName(QStringLiteral("noticeBar"));
  connect(m_hide, &QTimer::timeout, m_box, &QWidget::hide);
}

void NoticeBar::post(const QString& text, const QString& detail) {
  if (m_box == nullptr) {
    makeBox();
  }
  // A notice that comes while another shows goes under it: at launch a
  // save and the history may both have something to say.
  if (m_box->isHidden()) {
    m_notices.clear();
  }
  m_notices << Notice{text, detail};
  if (m_notices.size() > kMostShown) {
    m_notices.remove(0, m_notices.size() - kMostShown);
  }
  fill();
  place();
  m_box->show();
  m_box->raise();
  m_hide->start();
}

void NoticeBar::fill() {
  while (QLayoutItem* item = m_column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  m_details.clear();
  for (const Notice& notice : m_notices) {
    EmojiLabel* sentence = makeTextLabel(notice.text, 14, true);
    sentence->setObjectName(QStringLiteral("notice"));
    m_column->addWidget(sentence);
    if (!notice.detail.isEmpty()) {
      auto* detail = new QLabel;
      detail->setObjectName(QStringLiteral("noticeDetail"));
      detail->setTextFormat(Qt::PlainText);
      detail->setToolTip(notice.detail);
      theme::setFontSize(detail, 12);
      theme::setTextColor(detail, theme::greyTextColor());
      m_column->addWidget(detail);
      m_details << DetailLine{detail, notice.detail};
    }
  }
}

bool NoticeBar::eventFilter(QObject* watched, QEvent* event) {
  // A hidden bar is placed when the next notice comes.
  if (watched == &m_window && event->type() == QEvent::Resize && m_box != nullptr &&
      !m_box->isHidden()) {
    place();
  }
  return QObject::eventFilter(watched, event);
}

int NoticeBar::textWidth() const {
  return std::max(0, m_window.width() - 2 * kInset - 2 * kMargin);
}

void NoticeBar::place() {
  for (const DetailLine& detail : m_details) {
    detail.label->setText(
        detail.label->fontMetrics().elidedText(detail.text, Qt::ElideMiddle, textWidth()));
  }
  const int width = m_window.width() - 2 * kInset;
  const int height =
      m_box->heightForWidth(width) > 0 ? m_box->heightForWidth(width) : m_box->sizeHint().height();
  m_box->setGeometry(kInset, m_window.height() - height - kInset, width, height);
}

}  // namespace saikoro
