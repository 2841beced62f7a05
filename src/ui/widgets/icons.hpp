#pragma once

#include <QColor>
#include <QIcon>

namespace saikoro::icons {

// The game's line icons, drawn as vectors so they stay sharp at any size and
// pixel ratio. Colours default to the theme's text colour.
QIcon backArrow();
QIcon refresh();
QIcon gear();
QIcon info(const QColor& color);
QIcon error(const QColor& color);  // a picture that did not load
QIcon play(const QColor& color);
QIcon check(const QColor& color);
QIcon chevronRight();
QIcon filledCheckCircle(const QColor& color);
QIcon circleOutline(const QColor& color);
QIcon shoppingBag(const QColor& color);
QIcon sparkle(const QColor& color);
// A triangle pointing up (in favour) or down (against).
QIcon triangle(bool up, const QColor& color);

}  // namespace saikoro::icons
