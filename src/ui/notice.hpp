#pragma once

#include <QString>

namespace saikoro {

// What the game tells the player outside any screen: its own sentence, and
// apart from it the system's words (an error text, a path), shown smaller
// beneath and written to the console.
struct Notice {
  QString text;
  QString detail;
};

}  // namespace saikoro
