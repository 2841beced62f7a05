/*
 * Surrounds a child widget with a painted rounded box; the layout holds the child at the frame's
 * margin from each edge.
 */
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

void FramedBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The border is stroked on the frame's inside edge.
  const qreal inset = m_frame.borderWidth / 2;
  const QRectF frame = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (m_frame.borderWidth > 0) {
    p.setPen(QPen(m_frame.border, m_frame.borderWidth));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(m_frame.fill);
  // A pen straddles its path, so the radius shrinks along with the rectangle: with a border of 2
  // and a radius of 12 the path has 11, and the border's outer edge keeps 12.
  p.drawRoundedRect(frame, m_frame.cornerRadius - inset, m_frame.cornerRadius - inset);
}

}  // namespace saikoro
