#include "ui/widgets/panel.hpp"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/theme.hpp"

namespace saikoro {

namespace {
constexpr int kMargin = 12;
constexpr qreal kCornerRadius = 12;
constexpr qreal kBorderWidth = 1;
}  // namespace

Panel::Panel(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->addWidget(child);
  setSizePolicy(QSizePolicy::Expanding, child->sizePolicy().verticalPolicy());
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The border is stroked on the frame's inside edge, half a pixel in.
  const qreal inset = kBorderWidth / 2;
  const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  p.setPen(QPen(theme::withOpacity(Qt::white, 0.24), kBorderWidth));
  p.setBrush(theme::withOpacity(Qt::black, 0.55));
  p.drawRoundedRect(frame, kCornerRadius - inset, kCornerRadius - inset);
}

}  // namespace saikoro
