#pragma once

#include <memory>

namespace saikoro {

class ScreenStack;
class StateContainer;

// The game's window: a screen stack holding the preset screen, with the
// game's title, icon and a size that fits its single-column screens, played
// by mouse or by keyboard (KeyboardShortcuts).
std::unique_ptr<ScreenStack> createGameWindow(StateContainer& container);

}  // namespace saikoro
