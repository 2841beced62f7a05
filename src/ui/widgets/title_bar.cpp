#include "ui/widgets/title_bar.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "ui/action_control.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"

namespace saikoro {

namespace {
constexpr int kHeight = 56;
constexpr int kIconSize = 24;
constexpr int kTitlePixelSize = 20;
}  // namespace

TitleBar::TitleBar(const QString& title, QWidget* parent)
    : QWidget(parent),
      m_back(makeIconButton(icons::backArrow(), tr("Back"), this)),
      m_title(new EmojiLabel(title, this)),
      m_trailing(new QHBoxLayout),
      m_lead(title) {
  setFixedHeight(kHeight);
  m_back->setObjectName(QStringLiteral("backButton"));
  bindCommand(m_back, Command{CommandName::back});
  m_back->hide();
  connect(m_back, &QToolButton::clicked, this, &TitleBar::backClicked);

  m_title->setObjectName(QStringLiteral("screenTitle"));
  theme::setFontSize(m_title, kTitlePixelSize);
  m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_title->installEventFilter(this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 0);
  layout->setSpacing(8);
  layout->addWidget(m_back);
  layout->addSpacing(8);
  layout->addWidget(m_title, 1);
  m_trailing->setSpacing(4);
  layout->addLayout(m_trailing);
}

void TitleBar::setTitle(const QString& title) {
  setTitle(title, {}, {});
}

void TitleBar::setTitle(const QString& lead, const QString& shortenable, const QString& tail) {
  m_lead = lead;
  m_shortenable = shortenable;
  m_tail = tail;
  fitTitle();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_title && event->type() == QEvent::Resize) {
    fitTitle();
  }
  return QWidget::eventFilter(watched, event);
}

void TitleBar::fitTitle() {
  const QFontMetrics metrics(m_title->font());
  const int room = m_title->contentsRect().width();
  QString middle = m_shortenable;
  if (metrics.horizontalAdvance(m_lead + m_shortenable + m_tail) > room) {
    // With room for 200 and lead and tail taking 120, the middle is elided to 80. If not even the
    // ellipsis fits, the middle is dropped; lead and tail stay whole even when they alone are too
    // wide.
    const int left = room - metrics.horizontalAdvance(m_lead + m_tail);
    middle = left < metrics.horizontalAdvance(QStringLiteral("…"))
                 ? QString()
                 : metrics.elidedText(m_shortenable, Qt::ElideRight, left);
  }
  m_title->setEmojiText(m_lead + middle + m_tail);
}
QString TitleBar::title() const {
  return m_lead + m_shortenable + m_tail;
}

QString TitleBar::shownTitle() const {
  return m_title->plainText();
}

void TitleBar::setBackVisible(bool visible) {
  m_back->setVisible(visible);
}

void TitleBar::setBackEnabled(bool enabled) {
  m_back->setEnabled(enabled);
}

void TitleBar::addTrailingControl(QAbstractButton* control) {
  // The layout makes the bar the control's parent, so a button made without one gets its owner
  // here.
  m_trailing->addWidget(control);
}

QToolButton* TitleBar::makeIconButton(const QIcon& icon, const QString& toolTip, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setToolTip(toolTip);
  button->setAutoRaise(true);
  // A click leaves the keyboard's focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setFixedSize(40, 40);
  return button;
}

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::titleBarColor());
}

}  // namespace saikoro
