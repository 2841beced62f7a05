#include "ui/settings/animation_pace.hpp"

namespace saikoro {

namespace {

// Only ever touched from the UI thread.
AnimationSpeed currentSpeed = AnimationSpeed::normal;

}  // namespace

void setAnimationSpeed(AnimationSpeed speed) {
  currentSpeed = speed;
}

AnimationSpeed animationSpeed() {
  return currentSpeed;
}

int pacedMs(int ms) {
  switch (currentSpeed) {
    case AnimationSpeed::normal:
      return ms;
    case AnimationSpeed::fast:
      return ms / 2;
    case AnimationSpeed::instant:
      return 0;
  }
  return ms;
}

}  // namespace saikoro
