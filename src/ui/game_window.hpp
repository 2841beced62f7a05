#pragma once

#include <memory>
#include <optional>

#include "app/record/seeded_run.hpp"

class QWidget;

namespace saikoro {

class GameSettings;
class ScreenStack;
struct GameServices;

// The game's window: a screen stack holding the preset screen, with the
// game's title, icon and the size and place it had when it last closed (the
// settings keep them), played by mouse or by keyboard (KeyboardShortcuts).
// Its screens' gear opens the settings dialog; it goes fullscreen as the
// settings say, at once. `services` and `settings` must outlive the window.
// With `seeded`, the preset screen goes on at once to the skill selection of
// that run, as the seed dialog does.
std::unique_ptr<ScreenStack> createGameWindow(GameServices& services, GameSettings& settings,
                                              const std::optional<SeededRun>& seeded = {});

// Shrinks the window, its frame included, into the room its screen leaves,
// below its usual least size where the screen is smaller still (a large
// interface scale), and brings a remembered place back onto the screen: on
// a screen lower than the default height (a laptop's) the bottom buttons
// would otherwise lie off the screen.
void fitToScreen(QWidget& window);

}  // namespace saikoro
