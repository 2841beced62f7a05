#pragma once

#include <QIcon>

#include "ui/theme.hpp"

namespace saikoro::icons {

// The game's line icons, drawn as vectors so they stay sharp at any size and
// pixel ratio. Colours default to the theme's text colour.
QIcon backArrow();
QIcon refresh();
QIcon gear();
QIcon info(const theme::Colour& colour);
QIcon error(const theme::Colour& colour);  // a picture that did not load
QIcon play(const theme::Colour& colour);
QIcon check(const theme::Colour& colour);
QIcon chevronRight();
QIcon filledCheckCircle(const theme::Colour& colour);
QIcon circleOutline(const theme::Colour& colour);
QIcon shoppingBag(const theme::Colour& colour);
QIcon sparkle(const theme::Colour& colour);
// A triangle pointing up (in favour) or down (against).
QIcon triangle(bool up, const theme::Colour& colour);

}  // namespace saikoro::icons
