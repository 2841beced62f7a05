#pragma once

#include "language/language_switch.hpp"

namespace saikoro {

// A test program's one language switch, as the game's main holds its own:
// the screens a test builds show the rules' texts through it, and the
// settings a fixture gives the window change it. A test that shows another
// language gives Japanese back as it ends.
inline LanguageSwitch& testLanguage() {
  static LanguageSwitch language;
  return language;
}

}  // namespace saikoro
