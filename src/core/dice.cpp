#include "engine.hpp"

namespace saikoro {
namespace {

// A foresight face is redrawn while it comes up 1, at most this many times.
constexpr int kForesightTries = 12;

void appendOnes(std::vector<int>& faces, int count) {
  faces.insert(faces.end(), count, 1);
}

}  // namespace

bool GameEngine::hasEffect(const GameState& state, EventEffectType effect) {
  return state.battle.effects.valueOr(effect, 0) > 0;
}

std::vector<int> GameEngine::facesForRoll(const GameState& state) const {
  std::vector<int> faces = state.diceState
                               ? state.diceState->getEffectiveFaces()
                               : std::vector<int>(m_preset.faces.begin(), m_preset.faces.end());
  if (hasEffect(state, EventEffectType::warp)) {
    appendOnes(faces, 2);
  }
  if (hasEffect(state, EventEffectType::inconsistency)) {
    appendOnes(faces, 3);
  }
  return faces;
}

int GameEngine::rollFace(const std::vector<int>& faces) const {
  return faces[static_cast<std::size_t>(rng().nextInt(static_cast<int>(faces.size())))];
}

int GameEngine::rollForesightNext(const GameState& state) const {
  const std::vector<int> faces = facesForRoll(state);
  for (int i = 0; i < kForesightTries; ++i) {
    const int face = rollFace(faces);
    if (face != 1) {
      return face;
    }
  }
  return rollFace(faces);
}

}  // namespace saikoro
