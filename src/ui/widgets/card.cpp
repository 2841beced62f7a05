#include "ui/widgets/card.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "ui/theme.hpp"
#include "ui/widgets/surface.hpp"

namespace saikoro {

namespace {
constexpr qreal kCornerRadius = 12;
}

Card::Card(QWidget* parent)
    : QAbstractButton(parent), m_layout(new QHBoxLayout(this)), m_fill(theme::cardColor()) {
  m_layout->setContentsMargins(16, 12, 16, 12);
  m_layout->setSpacing(16);
  setCursor(Qt::PointingHandCursor);
  // Makes Qt repaint the card when the pointer enters or leaves, which the veil in paintEvent()
  // relies on.
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Card::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment) {
  // Without this the child would be the mouse's target and the card would see neither its press
  // nor its hover.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_layout->addWidget(widget, stretch, alignment);
}

void Card::setFillColor(const theme::Colour& colour) {
  m_fill = colour;
  update();
}

void Card::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = paintSurface(p, QRectF(rect()), kCornerRadius, m_fill.now());
  // A light veil shows hover and press.
  if (isDown()) {
    p.fillPath(shape, theme::cardPressVeil().now());
  } else if (underMouse()) {
    p.fillPath(shape, theme::cardHoverVeil().now());
  }
}

}  // namespace saikoro
