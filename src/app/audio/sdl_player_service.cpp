#include "app/audio/sdl_player_service.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace saikoro {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Samples per mixing pass: about 23 ms, so an effect starts with little delay.
constexpr int kChunkSize = 1024;

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Opens the audio device; returns SDL's complaint when it cannot.
std::optional<std::string> openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return std::string(SDL_GetError());
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
    std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  return std::nullopt;
}

SDL_RWops* readFrom(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct SdlPlayerService::Player {
  ReleaseMode mode = ReleaseMode::stop;
  bool lowLatency = false;
  int volume = MIX_MAX_VOLUME;
};

// The open device and everything SDL2_mixer holds for the players.
struct SdlPlayerService::Mixer {
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void stopMusic();

  // Player i plays its decoded sounds on mixer channel i.
  std::vector<Player> players;
  // Sounds decoded for low-latency players, by path, kept for the next play.
  std::map<std::string, ChunkPtr, std::less<>> chunks;
  // The music stream, the player it belongs to, and the file it decodes
  // from while it plays (SDL2_mixer reads the bytes as it goes).
  std::optional<PlayerId> musicOwner;
  std::string musicBytes;
  MusicPtr music;
};

SdlPlayerService::Mixer::Mixer() {
  if (const auto error = openDevice()) {
    fmt::print(stderr, "audio: no audio device opens ({}); the game plays on silently\n", *error);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto silentError = openDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (silentError) {
      throw PlayerError(fmt::format("no audio output, not even a silent one: {}", *silentError));
    }
  }
  Mix_Init(MIX_INIT_MP3);
}

SdlPlayerService::Mixer::~Mixer() {
  Mix_HaltChannel(-1);
  stopMusic();
  chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlPlayerService::Mixer::stopMusic() {
  Mix_HaltMusic();
  music.reset();  // before its bytes go
  musicBytes.clear();
  musicOwner.reset();
}

SdlPlayerService::SdlPlayerService(AssetLoader loader) : m_loader(std::move(loader)) {}

SdlPlayerService::~SdlPlayerService() = default;

SdlPlayerService::Player& SdlPlayerService::playerAt(PlayerId id) {
  if (!m_mixer || id < 0 || static_cast<std::size_t>(id) >= m_mixer->players.size()) {
    throw PlayerError(fmt::format("no player {}", id));
  }
  return m_mixer->players[static_cast<std::size_t>(id)];
}

std::string SdlPlayerService::load(std::string_view assetPath) const {
  std::optional<std::string> bytes = m_loader(assetPath);
  if (!bytes) {
    throw PlayerError(fmt::format("cannot read {}", assetPath));
  }
  return std::move(*bytes);
}

PlayerService::PlayerId SdlPlayerService::createPlayer() {
  if (!m_mixer) {
    m_mixer = std::make_unique<Mixer>();
  }
  const auto id = static_cast<PlayerId>(m_mixer->players.size());
  if (Mix_AllocateChannels(-1) <= id) {
    Mix_AllocateChannels(id + 1);
  }
  m_mixer->players.emplace_back();
  return id;
}

void SdlPlayerService::setReleaseMode(PlayerId player, ReleaseMode mode) {
  playerAt(player).mode = mode;
}

void SdlPlayerService::setLowLatencyMode(PlayerId player) {
  playerAt(player).lowLatency = true;
}

void SdlPlayerService::stop(PlayerId player) {
  playerAt(player);  // throws for an unknown player
  Mix_HaltChannel(player);
  if (m_mixer->musicOwner == player) {
    m_mixer->stopMusic();
  }
}

void SdlPlayerService::setVolume(PlayerId player, double volume) {
  Player& p = playerAt(player);
  p.volume = mixerVolume(volume);
  Mix_Volume(player, p.volume);
  if (m_mixer->musicOwner == player) {
    Mix_VolumeMusic(p.volume);
  }
}

void SdlPlayerService::play(PlayerId player, std::string_view assetPath) {
  if (playerAt(player).lowLatency) {
    playDecoded(player, assetPath);
  } else {
    playStreamed(player, assetPath);
  }
}

void SdlPlayerService::playDecoded(PlayerId player, std::string_view assetPath) {
  const Player& p = playerAt(player);
  Mixer& mixer = *m_mixer;
  auto found = mixer.chunks.find(assetPath);
  if (found == mixer.chunks.end()) {
    const std::string bytes = load(assetPath);
    ChunkPtr chunk{Mix_LoadWAV_RW(readFrom(bytes), 1)};
    if (!chunk) {
      throw PlayerError(fmt::format("cannot decode {}: {}", assetPath, Mix_GetError()));
    }
    found = mixer.chunks.emplace(std::string(assetPath), std::move(chunk)).first;
  }
  stop(player);
  Mix_Volume(player, p.volume);
  if (Mix_PlayChannel(player, found->second.get(), p.mode == ReleaseMode::loop ? -1 : 0) < 0) {
    throw PlayerError(fmt::format("cannot play {}: {}", assetPath, Mix_GetError()));
  }
}

void SdlPlayerService::playStreamed(PlayerId player, std::string_view assetPath) {
  const Player& p = playerAt(player);
  Mixer& mixer = *m_mixer;
  std::string bytes = load(assetPath);
  stop(player);
  mixer.stopMusic();  // the one stream may belong to another player
  mixer.musicBytes = std::move(bytes);
  mixer.music.reset(Mix_LoadMUS_RW(readFrom(mixer.musicBytes), 1));
  if (!mixer.music) {
    const std::string error = Mix_GetError();
    mixer.stopMusic();
    throw PlayerError(fmt::format("cannot decode {}: {}", assetPath, error));
  }
  mixer.musicOwner = player;
  Mix_VolumeMusic(p.volume);
  if (Mix_PlayMusic(mixer.music.get(), p.mode == ReleaseMode::loop ? -1 : 1) != 0) {
    const std::string error = Mix_GetError();
    mixer.stopMusic();
    throw PlayerError(fmt::format("cannot play {}: {}", assetPath, error));
  }
}

}  // namespace saikoro
