#include "engine.hpp"

namespace saikoro {
namespace {

// A foresight face is redrawn while it comes up 1, at most this many times.
constexpr int kForesightTries = 12;

}  // namespace

int GameEngine::rollFace(const RollFaces& faces) const {
  return faces[static_cast<std::size_t>(rng().nextInt(static_cast<int>(faces.size())))];
}

int GameEngine::rollForesightNext(const GameState& state) const {
  const RollFaces faces(state, m_preset);
  for (int i = 0; i < kForesightTries; ++i) {
    const int face = rollFace(faces);
    if (face != 1) {
      return face;
    }
  }
  return rollFace(faces);
}

}  // namespace saikoro
