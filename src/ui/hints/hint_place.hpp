#pragma once

#include "core/hints.hpp"

class QWidget;

namespace saikoro {

// A situation that has come and the control on screen that it is about,
// where its hint shows.
struct HintPlace {
  Hint hint;
  QWidget* anchor;
};

}  // namespace saikoro
