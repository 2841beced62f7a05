#include "app/audio/audio_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/audio/player_service.hpp"

namespace saikoro {
namespace {

// The game's own mix, at the player's full volume.
constexpr double kBgmVolume = 0.425;
constexpr double kSfxVolume = 0.95;

// The manager's process-wide state. It is only ever touched from the UI
// thread, so it needs no lock.
struct AudioState {
  std::unique_ptr<PlayerService> service;
  std::optional<PlayerService::PlayerId> bgmPlayer;
  std::optional<PlayerService::PlayerId> sfxPlayer;
  // Set before the players are configured, so a failed step is not retried.
  bool initialized = false;
  // Set before the track starts, so a track that failed to start is not
  // tried again until the music is stopped or another track starts.
  std::optional<std::string> currentBgm;
};

AudioState& audio() {
  static AudioState state;
  return state;
}

// The player's volumes, kept apart from the service's state: they are set
// from the settings before the game's service is installed.
struct Volumes {
  double music = 1;
  double effects = 1;
};

Volumes& volumes() {
  static Volumes chosen;
  return chosen;
}

PlayerService& service() {
  if (!audio().service) {
    throw std::logic_error("no player service installed");
  }
  return *audio().service;
}

// The first of these words found in the view's name picks its track.
std::optional<std::string> trackFor(ViewState view) {
  const std::string_view name = toString(view);
  for (std::string_view word : std::array<std::string_view, 3>{"battle", "shop", "event"}) {
    if (name.find(word) != std::string_view::npos) {
      return fmt::format("bgm_{}", word);
    }
  }
  return std::nullopt;
}

// Runs the steps of one operation. A failing step ends the operation there
// and is written to the console as one line; the game goes on.
template <class Steps>
void run(std::string_view operation, Steps steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    std::string message = error.what();
    std::replace(message.begin(), message.end(), '\n', ' ');
    fmt::print(stderr, "audio: {} failed: {}\n", operation, message);
  }
}

// The steps of each operation. Each step that fails throws.

void initSteps() {
  AudioState& a = audio();
  PlayerService& s = service();
  if (!a.bgmPlayer) {
    a.bgmPlayer = s.createPlayer();
  }
  if (!a.sfxPlayer) {
    a.sfxPlayer = s.createPlayer();
  }
  if (a.initialized) {
    return;
  }
  a.initialized = true;
  s.setReleaseMode(*a.bgmPlayer, ReleaseMode::loop);
  s.setReleaseMode(*a.sfxPlayer, ReleaseMode::stop);
  s.setLowLatencyMode(*a.sfxPlayer);
}

void stopSfxSteps() {
  initSteps();
  service().stop(*audio().sfxPlayer);
}

void stopBgmSteps() {
  initSteps();
  service().stop(*audio().bgmPlayer);
  audio().currentBgm.reset();
}

void playSfxSteps(std::string_view name) {
  initSteps();
  PlayerService& s = service();
  const PlayerService::PlayerId player = *audio().sfxPlayer;
  s.stop(player);
  s.setVolume(player, kSfxVolume * volumes().effects);
  s.play(player, fmt::format("audio/se_{}.mp3", name));
}

// Effects are cut only when the music changes. The run screen synchronises
// after every redraw, so cutting them on every call would silence each
// effect a frame after it starts (the win fanfare included).
void syncBgmSteps(ViewState view) {
  initSteps();
  AudioState& a = audio();
  const std::optional<std::string> track = trackFor(view);
  if (!track) {
    if (a.currentBgm) {
      stopSfxSteps();
    }
    stopBgmSteps();
    return;
  }
  if (track == a.currentBgm) {
    return;
  }
  stopSfxSteps();
  a.currentBgm = track;
  PlayerService& s = service();
  s.stop(*a.bgmPlayer);
  s.setVolume(*a.bgmPlayer, kBgmVolume * volumes().music);
  s.play(*a.bgmPlayer, fmt::format("audio/{}.mp3", *track));
}

// Players not yet prepared take the volumes when they first sound.
void setVolumesSteps() {
  const AudioState& a = audio();
  if (!a.bgmPlayer || !a.sfxPlayer) {
    return;
  }
  service().setVolume(*a.bgmPlayer, kBgmVolume * volumes().music);
  service().setVolume(*a.sfxPlayer, kSfxVolume * volumes().effects);
}

}  // namespace

void AudioManager::useService(std::unique_ptr<PlayerService> service) {
  audio() = AudioState{};
  audio().service = std::move(service);
}

void AudioManager::setVolumes(double music, double effects) {
  volumes() = Volumes{std::clamp(music, 0.0, 1.0), std::clamp(effects, 0.0, 1.0)};
  run("setVolumes", setVolumesSteps);
}

void AudioManager::init() {
  run("init", initSteps);
}

void AudioManager::playSfx(std::string_view name) {
  run(fmt::format("playSfx({})", name), [name] { playSfxSteps(name); });
}

void AudioManager::syncBgmForView(ViewState view) {
  run(fmt::format("syncBgmForView({})", toString(view)), [view] { syncBgmSteps(view); });
}

void AudioManager::stopBgm() {
  run("stopBgm", stopBgmSteps);
}

void AudioManager::stopSfx() {
  run("stopSfx", stopSfxSteps);
}

void AudioManager::stopAll() {
  run("stopAll", [] {
    stopSfxSteps();
    stopBgmSteps();
  });
}

std::optional<std::string> AudioManager::currentBgm() {
  return audio().currentBgm;
}

}  // namespace saikoro
