#pragma once

#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "core/enums.hpp"
#include "core/hints.hpp"
#include "language/game_language.hpp"

namespace saikoro {

// How long the game's pauses and animations take: as made, half as long,
// or not at all.
SAIKORO_ENUM(AnimationSpeed, normal, fast, instant);

// Where the game's window was when it last closed: its frame's top-left
// corner on the desktop and its own size, in logical pixels.
struct WindowPlace {
  static constexpr int kMaxCoordinate = 100000;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowPlace&) const = default;
};

// What the player chose in the settings dialog, and the window's place. Volumes and the interface
// scale are percentages; a volume of 100 is the game's own mix.
struct Settings {
  static constexpr int kMinVolume = 0;
  static constexpr int kMaxVolume = 100;
  static constexpr int kMinScale = 100;
  static constexpr int kMaxScale = 200;

  int musicVolume = kMaxVolume;
  int effectsVolume = kMaxVolume;
  bool muted = false;
  AnimationSpeed speed = AnimationSpeed::normal;
  // No red flash, no shaking, no number floating away.
  bool reducedEffects = false;
  // Black surfaces, white text and borders in place of the dark look.
  bool highContrast = false;
  bool fullscreen = false;
  int interfaceScale = kMinScale;
  // Absent until the player chooses: the game follows the system's.
  std::optional<GameLanguage> language = std::nullopt;
  // Absent until a window closed (the game then opens at its default size).
  std::optional<WindowPlace> window = std::nullopt;
  // The hints shown once already, and whether the player turned them off.
  std::set<Hint> seenHints = {};
  bool hintsOff = false;

  bool operator==(const Settings&) const = default;
};

}  // namespace saikoro
