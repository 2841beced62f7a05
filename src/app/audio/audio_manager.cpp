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

}  // namespace

AudioManager::AudioManager(std::unique_ptr<PlayerService> service)
    : m_service(std::move(service)) {}

AudioManager::~AudioManager() = default;

PlayerService& AudioManager::service() const {
  if (!m_service) {
    throw std::logic_error("no player service installed");
  }
  return *m_service;
}

void AudioManager::initSteps() {
  PlayerService& s = service();
  if (!m_players.bgm) {
    m_players.bgm = s.createPlayer();
  }
  if (!m_players.sfx) {
    m_players.sfx = s.createPlayer();
  }
  if (m_players.initialized) {
    return;
  }
  m_players.initialized = true;
  s.setReleaseMode(*m_players.bgm, ReleaseMode::loop);
  s.setReleaseMode(*m_players.sfx, ReleaseMode::stop);
  s.setLowLatencyMode(*m_players.sfx);
}

void AudioManager::stopSfxSteps() {
  initSteps();
  service().stop(*m_players.sfx);
}

void AudioManager::stopBgmSteps() {
  initSteps();
  service().stop(*m_players.bgm);
  m_players.currentBgm.reset();
}

void AudioManager::playSfxSteps(std::string_view name) {
  initSteps();
  PlayerService& s = service();
  const PlayerService::PlayerId player = *m_players.sfx;
  s.stop(player);
  s.setVolume(player, kSfxVolume * m_volumes.effects);
  s.play(player, fmt::format("audio/se_{}.mp3", name));
}

// Effects are cut only when the music changes. The run screen synchronises
// after every redraw, so cutting them on every call would silence each
// effect a frame after it starts (the win fanfare included).
void AudioManager::syncBgmSteps(ViewState view) {
  initSteps();
  const std::optional<std::string> track = trackFor(view);
  if (!track) {
    if (m_players.currentBgm) {
      stopSfxSteps();
    }
    stopBgmSteps();
    return;
  }
  if (track == m_players.currentBgm) {
    return;
  }
  stopSfxSteps();
  m_players.currentBgm = track;
  PlayerService& s = service();
  s.stop(*m_players.bgm);
  s.setVolume(*m_players.bgm, kBgmVolume * m_volumes.music);
  s.play(*m_players.bgm, fmt::format("audio/{}.mp3", *track));
}

// Players not yet prepared take the volumes when they first sound.
void AudioManager::setVolumesSteps() {
  if (!m_players.bgm || !m_players.sfx) {
    return;
  }
  service().setVolume(*m_players.bgm, kBgmVolume * m_volumes.music);
  service().setVolume(*m_players.sfx, kSfxVolume * m_volumes.effects);
}

void AudioManager::useService(std::unique_ptr<PlayerService> service) {
  m_players = Players{};
  m_service = std::move(service);
}

void AudioManager::setVolumes(double music, double effects) {
  m_volumes = Volumes{std::clamp(music, 0.0, 1.0), std::clamp(effects, 0.0, 1.0)};
  run("setVolumes", [this] { setVolumesSteps(); });
}

void AudioManager::init() {
  run("init", [this] { initSteps(); });
}

void AudioManager::playSfx(std::string_view name) {
  run(fmt::format("playSfx({})", name), [this, name] { playSfxSteps(name); });
}

void AudioManager::syncBgmForView(ViewState view) {
  run(fmt::format("syncBgmForView({})", toString(view)), [this, view] { syncBgmSteps(view); });
}

void AudioManager::stopBgm() {
  run("stopBgm", [this] { stopBgmSteps(); });
}

void AudioManager::stopSfx() {
  run("stopSfx", [this] { stopSfxSteps(); });
}

void AudioManager::stopAll() {
  run("stopAll", [this] {
    stopSfxSteps();
    stopBgmSteps();
  });
}

std::optional<std::string> AudioManager::currentBgm() const {
  return m_players.currentBgm;
}

}  // namespace saikoro
