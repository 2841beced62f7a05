#pragma once

#include "ui/settings/settings.hpp"

namespace saikoro {

// How the screens move, as the player set it: the speed of the game's
// pauses and animations, and whether the screen's effects are reduced (no
// red flash, no shaking, no number floating away: what they tell is shown
// still). The game's settings hold the one in force and change it in
// place, so the battle's pacing, the die's spin and the screen slide, which
// keep a reference to it, follow a change at once.
struct AnimationPace {
  AnimationSpeed speed = AnimationSpeed::normal;
  bool reducedEffects = false;

  // How long a pause or an animation that takes `ms` at normal speed takes:
  // as long, half as long when fast, 0 when instant.
  int ms(int normalMs) const;
  bool isInstant() const { return speed == AnimationSpeed::instant; }
};

// Normal speed, every effect.
inline constexpr AnimationPace kNormalPace{};

}  // namespace saikoro
