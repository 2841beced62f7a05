#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models.hpp"

namespace saikoro {

// What the battle dialogs show about the state they were opened with. Plain
// C++: the dialogs only lay these out.

// The die as the dice dialog lists it.
struct DiceSummary {
  int faceCount = 6;
  std::vector<int> faces;  // with permanent boosts
  struct Boost {
    int baseFace;
    int amount;
  };
  std::vector<Boost> boosts;       // in the die's boost order
  std::vector<std::string> notes;  // the faces timed effects add, described
  std::vector<int> actualFaces;    // the faces a roll draws from now
};

// `presetIndex` is the chosen preset's index; it is clamped as a run's is.
DiceSummary diceSummary(const GameState& state, int presetIndex);

}  // namespace saikoro
