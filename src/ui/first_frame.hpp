#pragma once

#include <functional>

class QWidget;

namespace saikoro {

// Calls `done` once, from the event loop, as soon as `window` has drawn its
// first frame: for start-up work that must not hold up the first picture.
// Nothing is called when the window goes away before that.
void afterFirstFrame(QWidget& window, std::function<void()> done);

}  // namespace saikoro
