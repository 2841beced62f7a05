#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <vector>

namespace saikoro {

// A soft shadow cast by text: moved by `offset`, blurred over `blur` logical
// pixels.
struct TextShadow {
  QPointF offset;
  qreal blur = 0;
  QColor color = Qt::black;
};

// One line of `text` drawn in `color` over its shadows, on a transparent
// picture with room for the shadows all round. The text's centre is the
// picture's centre. Made for `devicePixelRatio`; costly enough (blurs) to be
// made once and drawn many times.
QPixmap shadowedText(const QString& text, const QFont& font, const QColor& color,
                     const std::vector<TextShadow>& shadows, qreal devicePixelRatio);

}  // namespace saikoro
