#include "ui/widgets/chip_popup.hpp"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {
constexpr int kMaxWidth = 280;
constexpr int kPadding = 10;
constexpr int kGap = 4;
}  // namespace

ChipPopup::ChipPopup(const QString& text, QWidget* chip, QWidget* over)
    : QFrame(over != nullptr ? over : chip->window()), m_chip(chip), m_text(new EmojiLabel(text)) {
  setObjectName(QStringLiteral("chipPopup"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, theme::cardColor());
  colours.setColor(QPalette::WindowText, theme::popupBorderColor());
  setPalette(colours);
  m_text->setObjectName(QStringLiteral("chipPopupText"));
  m_text->setWordWrap(true);
  theme::setFontSize(m_text, 13);
  theme::setTextColor(m_text, theme::textColor());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  layout->addWidget(m_text);
  setAccessibleName(text);
  connect(chip, &QObject::destroyed, this, &QObject::deleteLater);
  place();
  qApp->installEventFilter(this);
}

const QString& ChipPopup::text() const {
  return m_text->plainText();
}

// Under the chip, within the width of what it lies over.
void ChipPopup::place() {
  QWidget* chip = m_chip;
  QWidget* window = parentWidget();
  const int width = std::min({kMaxWidth, sizeHint().width(), window->width()});
  const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
  const QPoint chipTop = chip->mapTo(window, QPoint());
  int top = chipTop.y() + chip->height() + kGap;
  if (top + height > window->height()) {
    top = std::max(0, chipTop.y() - kGap - height);
  }
  const int left = std::clamp(chipTop.x(), 0, std::max(0, window->width() - width));
  setGeometry(left, top, width, height);
}

bool ChipPopup::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == m_chip && (type == QEvent::Move || type == QEvent::Resize)) {
    place();
    return false;
  }
  if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin) {
    qApp->removeEventFilter(this);
    hide();
    deleteLater();
  }
  return false;
}

ChipPopup* showChipPopup(const QString& text, QWidget* chip, QWidget* over) {
  for (ChipPopup* open : chip->window()->findChildren<ChipPopup*>()) {
    open->hide();
    open->deleteLater();
  }
  auto* popup = new ChipPopup(text, chip, over);
  popup->raise();
  popup->show();
  return popup;
}

}  // namespace saikoro
