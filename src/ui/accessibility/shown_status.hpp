#pragma once

#include <QString>
#include <initializer_list>

class QWidget;

namespace saikoro {

// Every text shown in `areas` (the game's labels, chips included), one a
// line in reading order: what a sighted player reads there, for a screen
// reader to read on request.
QString shownStatus(std::initializer_list<const QWidget*> areas);

}  // namespace saikoro
