#pragma once

#include <QApplication>
#include <memory>

namespace saikoro {

// Makes the game's application. Where Qt finds no window system to show
// the game on (no DISPLAY, one that cannot be reached, a platform plugin
// that does not load) it would abort the process; the game says so in one
// line on standard error instead and ends with status 1. The platform's own
// messages are held while the application starts, and let through after.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace saikoro
