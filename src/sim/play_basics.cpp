#include "sim/play_basics.hpp"

namespace saikoro::sim {

Action safeEventChoice(const GameState& s) {
  enum Choice { A, B, C };
  switch (s.eventState ? s.eventState->eventIndex : 0) {
    case 0:  // the cracked altar
      return PickEvent{B};
    case 1:  // the fortune teller
      return PickEvent{A};
    case 2:  // the blood contract
      return PickEvent{C};
    case 3:  // the abandoned workshop
      return PickEvent{A};
    default:  // the quiet spring
      return PickEvent{missingHp(s) >= kSpringPoints ? A : B};
  }
}

}  // namespace saikoro::sim
