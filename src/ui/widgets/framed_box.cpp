#include "ui/widgets/framed_box.hpp"

#include <QPainter>
#include <QVBoxLayout>

namespace saikoro {

FramedBox::FramedBox(QWidget* child, const Frame& frame, QWidget* parent)
    : QWidget(parent), m_child(child), m_frame(frame) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(frame.margin, frame.margin, frame.margin, frame.margin);
  layout->addWidget(child);
}

// Drawn once per size and kept: an antialiased outline costs far more than
// copying a picture, and an animation over a panel repaints part of it at
// every frame.
void FramedBox::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (m_drawn.size() != pixels || m_drawn.devicePixelRatio() != ratio ||
      m_drawnLook != theme::look()) {
    m_drawn = drawnFrame(ratio);
    m_drawnLook = theme::look();
  }
  QPainter(this).drawPixmap(QPoint(0, 0), m_drawn);
}

QPixmap FramedBox::drawnFrame(qreal ratio) const {
  QPixmap drawn((QSizeF(size()) * ratio).toSize());
  drawn.setDevicePixelRatio(ratio);
  drawn.fill(Qt::transparent);
  QPainter p(&drawn);
  p.setRenderHint(QPainter::Antialiasing);
  // The border is stroked on the frame's inside edge.
  const qreal inset = m_frame.borderWidth / 2;
  const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (m_frame.borderWidth > 0) {
    p.setPen(QPen(m_frame.border.now(), m_frame.borderWidth));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(m_frame.fill.now());
  p.drawRoundedRect(frame, m_frame.cornerRadius - inset, m_frame.cornerRadius - inset);
  return drawn;
}

}  // namespace saikoro
