#include "ui/widgets/emoji_button.hpp"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {
constexpr qreal kTintCornerRadius = 10;
constexpr int kMinimumWidth = 64;
constexpr int kMinimumHeight = 36;
}  // namespace

EmojiButton::EmojiButton(const QString& text, QWidget* parent)
    : QPushButton(parent),
      m_layout(new QHBoxLayout(this)),
      m_icon(new QLabel(this)),
      m_label(new EmojiLabel(text, this)),
      m_outline(theme::outlineColor()) {
  m_layout->setContentsMargins(12, 6, 12, 6);
  m_layout->setSpacing(8);
  m_layout->addStretch();
  m_layout->addWidget(m_icon);
  m_layout->addWidget(m_label);
  m_layout->addStretch();
  m_icon->hide();
  for (QWidget* part : {static_cast<QWidget*>(m_icon), static_cast<QWidget*>(m_label)}) {
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  m_label->setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void EmojiButton::setEmojiText(const QString& text) {
  m_label->setEmojiText(text);
  updateGeometry();
}

const QString& EmojiButton::plainText() const {
  return m_label->plainText();
}

void EmojiButton::setLeadingIcon(const QIcon& icon, int size) {
  m_leadingIcon = icon;
  m_iconSize = size;
  showIcon();
  m_icon->setFixedSize(size, size);
  m_icon->show();
  updateGeometry();
}

void EmojiButton::showIcon() {
  m_icon->setPixmap(m_leadingIcon.pixmap(QSize(m_iconSize, m_iconSize), devicePixelRatioF()));
}

void EmojiButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !m_leadingIcon.isNull()) {
    showIcon();
  }
}

void EmojiButton::setTint(std::optional<theme::Colour> colour) {
  m_tint = std::move(colour);
  update();
}

std::optional<QColor> EmojiButton::tint() const {
  if (!m_tint) {
    return std::nullopt;
  }
  return m_tint->now();
}

void EmojiButton::setOutline(const theme::Colour& colour, qreal width) {
  m_outline = colour;
  m_outlineWidth = width;
  update();
}

void EmojiButton::setPadding(int horizontal, int vertical) {
  m_layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
  updateGeometry();
}

void EmojiButton::setWordWrap(bool wrap) {
  m_label->setWordWrap(wrap);
  // A wrapping label takes the button's whole width, so that it breaks only
  // where the button ends.
  m_layout->setStretchFactor(m_label, wrap ? 1 : 0);
  updateGeometry();
}

QSize EmojiButton::sizeHint() const {
  return m_layout->sizeHint().expandedTo(QSize(kMinimumWidth, kMinimumHeight));
}

QSize EmojiButton::minimumSizeHint() const {
  return m_layout->minimumSize();
}

void EmojiButton::paintEvent(QPaintEvent* event) {
  const bool flat = m_tint || m_outlineWidth > 0;
  if (!flat && theme::buttonBorderWidth() <= 0) {
    QPushButton::paintEvent(event);
    return;
  }
  // A look that borders every button draws the plain ones flat too: its
  // fill, and its border where the button has none of its own.
  const std::optional<QColor> fill =
      m_tint ? std::optional(m_tint->now())
             : (flat ? std::nullopt
                     : std::optional<QColor>(isEnabled() ? theme::buttonColor()
                                                         : theme::disabledButtonColor()));
  const qreal outlineWidth = flat ? m_outlineWidth : theme::buttonBorderWidth();
  const QColor outline = flat ? m_outline.now() : theme::strongOutlineColor().now();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) {
    p.setOpacity(0.45);
  }
  const qreal inset = outlineWidth / 2;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                       kTintCornerRadius - inset, kTintCornerRadius - inset);
  if (fill) {
    p.fillPath(shape, *fill);
  }
  if (outlineWidth > 0) {
    p.strokePath(shape, QPen(outline, outlineWidth));
  }
  if (isDown()) {
    p.fillPath(shape, theme::pressVeil().now());
  } else if (underMouse()) {
    p.fillPath(shape, theme::hoverVeil().now());
  }
}

}  // namespace saikoro
