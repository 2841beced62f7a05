#pragma once

namespace saikoro {

class AudioManager;
class RunHistory;
class StateContainer;

// What the screens from the preset choice to a run are given: the run's
// container, the audio (a run screen starts its music as it opens and stops
// it as the player leaves the run) and the history of past runs (the
// records and the challenge levels opened). The audio and the history are
// absent where there is none (a test, a game that keeps nothing, the
// history before the game has made it). Whoever builds the window owns it,
// and it outlives the window.
struct GameServices {
  StateContainer& container;
  AudioManager* audio = nullptr;
  const RunHistory* history = nullptr;
};

}  // namespace saikoro
