#pragma once

#include "ui/settings/animation_pace.hpp"

namespace saikoro {

class AudioManager;
class RunHistory;
class StateContainer;
class TextLanguage;

// What the screens from the preset choice to a run are given: the run's
// container, the audio (a run screen starts its music as it opens and stops
// it as the player leaves the run) and the history of past runs (the
// records and the challenge levels opened). The audio and the history are
// absent where there is none (a test, a game that keeps nothing, the
// history before the game has made it). Whoever builds the window owns it,
// and it outlives the window. The pace is the settings' (GameSettings::pace),
// or the normal one where there are none. The rules' texts are shown in
// `language`, the language switch's (LanguageSwitch::shown).
struct GameServices {
  StateContainer& container;
  const TextLanguage& language;
  AudioManager* audio = nullptr;
  const RunHistory* history = nullptr;
  const AnimationPace& pace = kNormalPace;
};

}  // namespace saikoro
