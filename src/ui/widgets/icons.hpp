#pragma once

#include <QColor>
#include <QIcon>

namespace saikoro::icons {

// The game's line icons, drawn as vectors so they stay sharp at any size and
// pixel ratio. Colours default to the theme's text colour.
QIcon backArrow();
QIcon refresh();
QIcon play(const QColor& color);
QIcon check(const QColor& color);
QIcon chevronRight();
QIcon filledCheckCircle(const QColor& color);
QIcon circleOutline(const QColor& color);
QIcon sparkles(const QColor& color);  // skills
QIcon info(const QColor& color);
QIcon bag(const QColor& color);    // items
QIcon error(const QColor& color);  // a picture that did not load

}  // namespace saikoro::icons
