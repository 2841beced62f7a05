#include "ui/widgets/emoji_button.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"

namespace saikoro {

namespace {
constexpr qreal kTintCornerRadius = 10;
constexpr int kMinimumWidth = 64;
constexpr int kMinimumHeight = 36;
}  // namespace

EmojiButton::EmojiButton(const QString& text, QWidget* parent)
    : QPushButton(parent),
      m_layout(new QHBoxLayout(this)),
      m_icon(new IconLabel(this)),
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
  m_icon->showIcon(icon, size);
  m_icon->show();
  updateGeometry();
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

// The size comes from the layout, since the base class would measure its own empty text.
QSize EmojiButton::sizeHint() const {
  return m_layout->sizeHint().expandedTo(QSize(kMinimumWidth, kMinimumHeight));
}

QSize EmojiButton::minimumSizeHint() const {
  return m_layout->minimumSize();
}

void EmojiButton::paintEvent(QPaintEvent* event) {
  if (!m_tint && m_outlineWidth <= 0) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) {
    p.setOpacity(0.45);
  }
  const qreal inset = m_outlineWidth / 2;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                       kTintCornerRadius - inset, kTintCornerRadius - inset);
  if (m_tint) {
    p.fillPath(shape, m_tint->now());
  }
  if (m_outlineWidth > 0) {
    p.strokePath(shape, QPen(m_outline.now(), m_outlineWidth));
  }
  if (isDown()) {
    p.fillPath(shape, theme::pressVeil().now());
  } else if (underMouse()) {
    p.fillPath(shape, theme::hoverVeil().now());
  }
}

}  // namespace saikoro
