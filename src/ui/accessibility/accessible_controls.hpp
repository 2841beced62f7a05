#pragma once

namespace saikoro {

// Makes the game's own controls readable by assistive tools (a screen
// reader through AT-SPI): its cards, tiles and emoji buttons draw their
// texts in child labels, so Qt's own button interface finds no name; here a
// control is named by its labels' texts, read whenever it is asked, so a
// name never goes stale. Install once, before the first window is shown.
void installAccessibleControls();

}  // namespace saikoro
