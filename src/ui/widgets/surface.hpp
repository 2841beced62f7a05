#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace saikoro {

// Paints a rounded surface of cards and dialogs: its fill, and the border
// the theme's look gives surfaces, stroked on its inside edge. Returns the
// filled shape, for what is laid over it.
QPainterPath paintSurface(QPainter& painter, const QRectF& rect, qreal cornerRadius,
                          const QColor& fill);

}  // namespace saikoro
