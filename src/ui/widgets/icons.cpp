#include "ui/widgets/icons.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <utility>

#include "ui/theme.hpp"

namespace saikoro::icons {

namespace {

// Draws into a 24 x 24 design square, scaled to the requested size.
using Drawing = std::function<void(QPainter&)>;

// Runs one Drawing for whatever Qt asks of the icon. The pixmap functions end in paint too: pixmap
// calls scaledPixmap with a scale of 1, which paints into a fresh pixmap.
class PaintedIconEngine final : public QIconEngine {
 public:
  explicit PaintedIconEngine(Drawing drawing) : m_drawing(std::move(drawing)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // The painter belongs to the caller, and the drawing changes its pen, brush and transform, so
    // its state is put back afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Moving comes before scaling, so that the corner's offset is not scaled as well. In a 48 x 48
    // rectangle the scale is 2, and the design point (12, 12) lands 24 from the corner.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / 24.0, rect.height() / 24.0);
    // Set before the drawing runs, so that no drawing has to know of the disabled mode.
    if (mode == QIcon::Disabled) {
      painter->setOpacity(0.38);
    }
    m_drawing(*painter);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // The pixmap gets size times scale real pixels, while its pixel ratio lets paint go on
    // counting in units of size: 24 at a scale of 2 gives 48 pixels a side.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  // Copying the std::function copies the captured colour too, so the clone does not depend on this
  // engine.
  QIconEngine* clone() const override { return new PaintedIconEngine(m_drawing); }

 private:
  Drawing m_drawing;
};

QIcon painted(Drawing drawing) {
  // The QIcon takes ownership of the engine.
  return QIcon(new PaintedIconEngine(std::move(drawing)));
}

QPen strokePen(const QColor& color, qreal width = 2.2) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Used alone by check and on top of the disc by filledCheckCircle. It sets both pen and brush, so
// what the caller drew with before does not matter.
void drawCheckStroke(QPainter& p, const QColor& color, qreal width) {
  p.setPen(strokePen(color, width));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(5.5, 12.5), QPointF(10, 17), QPointF(18.5, 7.5)}));
}

}  // namespace

QIcon backArrow() {
  return painted([](QPainter& p) {
    p.setPen(strokePen(theme::textColor()));
    p.drawLine(QPointF(19, 12), QPointF(5, 12));
    p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
  });
}

QIcon refresh() {
  return painted([](QPainter& p) {
    p.setPen(strokePen(theme::textColor()));
    p.setBrush(Qt::NoBrush);
    // A circle open at the top right, with an arrow head at its open end.
    p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 300 * 16);
    QPainterPath head;
    head.moveTo(20.5, 4.5);
    head.lineTo(20.5, 10.5);
    head.lineTo(14.5, 10.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(theme::textColor().now());
    p.drawPath(head);
  });
}

QIcon gear() {
  return painted([](QPainter& p) {
    p.setPen(strokePen(theme::textColor()));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 6.2, 6.2);
    p.drawEllipse(QPointF(12, 12), 2.4, 2.4);
    // Eight teeth round the wheel.
    p.setPen(strokePen(theme::textColor(), 3));
    for (int tooth = 0; tooth < 8; ++tooth) {
      // The spoke runs from the wheel's centre, but only its outer quarter is drawn, from radius
      // 7.2 to 9.6. The rim's stroke reaches 7.3, so each tooth joins it without a gap.
      const QLineF spoke = QLineF::fromPolar(9.6, tooth * 45.0).translated(12, 12);
      p.drawLine(QLineF(spoke.pointAt(0.75), spoke.p2()));
    }
  });
}

QIcon info(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(strokePen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(12, 7.8), 1.3, 1.3);
  });
}

QIcon error(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setPen(strokePen(theme::iconColor(), 2.4));
    p.drawLine(QPointF(12, 6.5), QPointF(12, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(theme::iconColor().now());
    p.drawEllipse(QPointF(12, 17), 1.4, 1.4);
  });
}

QIcon play(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(19, 12), QPointF(8, 19)}));
  });
}

QIcon triangle(bool up, const theme::Colour& colour) {
  return painted([up, colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(up ? QPolygonF({QPointF(12, 5), QPointF(20, 19), QPointF(4, 19)})
                     : QPolygonF({QPointF(4, 5), QPointF(20, 5), QPointF(12, 19)}));
  });
}

QIcon check(const theme::Colour& colour) {
  return painted([colour](QPainter& p) { drawCheckStroke(p, colour, 2.6); });
}

QIcon chevronRight() {
  return painted([](QPainter& p) {
    p.setPen(strokePen(theme::dimTextColor()));
    p.drawPolyline(QPolygonF({QPointF(9.5, 6), QPointF(15.5, 12), QPointF(9.5, 18)}));
  });
}

QIcon filledCheckCircle(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    drawCheckStroke(p, theme::chosenTextColor(), 2.4);
  });
}

QIcon circleOutline(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(strokePen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
  });
}

QIcon shoppingBag(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    p.setPen(strokePen(color, 2));
    p.setBrush(Qt::NoBrush);
    // The bag, a little wider at the bottom, and its handle above.
    p.drawPolygon(
        QPolygonF({QPointF(5.5, 8), QPointF(18.5, 8), QPointF(19.5, 20.5), QPointF(4.5, 20.5)}));
    p.drawArc(QRectF(8.5, 3.5, 7, 9), 0, 180 * 16);
  });
}

QIcon sparkle(const theme::Colour& colour) {
  return painted([colour](QPainter& p) {
    const QColor color = colour;
    // A four-pointed star with a small one at its upper right.
    auto star = [](QPointF c, qreal r) {
      const qreal w = r * 0.28;
      return QPolygonF({QPointF(c.x(), c.y() - r), QPointF(c.x() + w, c.y() - w),
                        QPointF(c.x() + r, c.y()), QPointF(c.x() + w, c.y() + w),
                        QPointF(c.x(), c.y() + r), QPointF(c.x() - w, c.y() + w),
                        QPointF(c.x() - r, c.y()), QPointF(c.x() - w, c.y() - w)});
    };
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(star(QPointF(10, 13), 8.5));
    p.drawPolygon(star(QPointF(18.5, 5.5), 3.5));
  });
}

}  // namespace saikoro::icons
