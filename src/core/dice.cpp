#include "engine.hpp"

namespace saikoro {
namespace {

// A foresight face is redrawn while it comes up 1, at most this many times.
constexpr int kForesightTries = 12;

// One face of `faces`, every position equally likely.
template <class Faces>
int drawnFace(Rng& rng, const Faces& faces) {
  return faces[static_cast<std::size_t>(rng.nextInt(static_cast<int>(faces.size())))];
}

}  // namespace

int GameEngine::rollFace(const std::vector<int>& faces) const {
  return drawnFace(rng(), faces);
}

int GameEngine::rollFace(const RollFaces& faces) const {
  return drawnFace(rng(), faces);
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
