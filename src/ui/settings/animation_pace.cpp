#include "ui/settings/animation_pace.hpp"

namespace saikoro {

int AnimationPace::ms(int normalMs) const {
  switch (speed) {
    case AnimationSpeed::normal:
      return normalMs;
    case AnimationSpeed::fast:
      return normalMs / 2;
    case AnimationSpeed::instant:
      return 0;
  }
  return normalMs;
}

}  // namespace saikoro
