/*
 * Renders one line of text over blurred copies of itself. The margin that the shadows need is
 * worked out first; then each shadow is drawn on an image of its own, blurred and laid on the
 * result, and the sharp text goes on last. Sizes are reckoned in logical pixels while the images
 * count device pixels, so the ratio enters in the image size, the painter's scale and the blur
 * radius.
 */
#include "ui/widgets/shadowed_text.hpp"

#include <QFontMetricsF>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace saikoro {

namespace {

QImage transparentImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// `image` blurred by `radius` pixels, at the same size. Qt blurs only through
// a graphics effect, so the image passes through a scene of its own.
QImage blurred(const QImage& image, qreal radius) {
  if (radius <= 0) {
    return image;
  }
  QGraphicsScene scene;
  QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(image));
  auto* blur = new QGraphicsBlurEffect;
  blur->setBlurRadius(radius);
  blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
  item->setGraphicsEffect(blur);
  QImage result = transparentImage(image.size());
  QPainter p(&result);
  const QRectF area(QPointF(0, 0), QSizeF(image.size()));
  scene.render(&p, area, area);
  return result;
}

}  // namespace

QPixmap shadowedText(const QString& text, const QFont& font, const QColor& color,
                     const std::vector<TextShadow>& shadows, qreal devicePixelRatio) {
  const QFontMetricsF metrics(font);
  const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
  qreal room = 0;
  for (const TextShadow& shadow : shadows) {
    // The largest need applies to all four sides, which keeps the text centred: blur 4 with offset
    // (0, 3) needs 2 * 4 + 3 = 11, so width and height each grow by 22.
    room = std::max(
        room, 2 * shadow.blur + std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y())));
  }
  const QSizeF logical = textSize + QSizeF(2 * room, 2 * room);
  // Rounded up so that no part of a pixel is cut off: 100.5 logical pixels at ratio 1.5 are
  // 150.75, hence 151.
  const QSize pixels(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                     static_cast<int>(std::ceil(logical.height() * devicePixelRatio)));

  // The text alone, in logical coordinates, with its box centred.
  auto drawText = [&](QImage& target, const QColor& ink, QPointF offset) {
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(devicePixelRatio, devicePixelRatio);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(QPointF(room, room) + offset, textSize), Qt::AlignCenter, text);
  };

  QImage result = transparentImage(pixels);
  for (const TextShadow& shadow : shadows) {
    QImage silhouette = transparentImage(pixels);
    drawText(silhouette, shadow.color, shadow.offset);
    // Shadows are laid down in list order, so a later one covers an earlier one.
    QPainter(&result).drawImage(0, 0, blurred(silhouette, shadow.blur * devicePixelRatio));
  }
  drawText(result, color, QPointF());
  QPixmap picture = QPixmap::fromImage(result);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

}  // namespace saikoro
