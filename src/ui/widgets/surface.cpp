#include "ui/widgets/surface.hpp"

#include <QPainter>

#include "ui/theme.hpp"

namespace saikoro {

QPainterPath paintSurface(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                          const QColor& fill) {
  const qreal border = theme::surfaceBorderWidth();
  const qreal inset = border / 2;
  QPainterPath shape;
  shape.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                       cornerRadius - inset);
  painter.fillPath(shape, fill);
  if (border > 0) {
    painter.strokePath(shape, QPen(theme::outlineColor().now(), border));
  }
  return shape;
}

}  // namespace saikoro
