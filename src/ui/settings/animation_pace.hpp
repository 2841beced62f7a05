#pragma once

#include "ui/settings/settings.hpp"

namespace saikoro {

// The one speed of the game's pauses and animations, set from the settings
// and read by the battle's pacing, the die's spin and the screen slide.
void setAnimationSpeed(AnimationSpeed speed);
AnimationSpeed animationSpeed();

// How long a pause or an animation that takes `ms` at normal speed takes at
// the current speed: as long, half as long when fast, 0 when instant.
int pacedMs(int ms);

}  // namespace saikoro
