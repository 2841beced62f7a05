#include "app/audio/sdl_player_service.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "app/audio/decoded_sound.hpp"
#include "app/audio/mp3_stream.hpp"
#include "app/audio/voice.hpp"

namespace saikoro {
namespace {

// Frames per mixing pass: about 23 ms, so an effect starts with little delay.
constexpr int kFramesPerPass = 1024;

// ALSA writes its reasons for not opening a device straight to the console,
// several lines of them on a machine without a sound card. The game says in
// one line of its own that it plays on silently.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Opens the audio device, mixing `voices`; returns SDL's complaint when it
// cannot.
std::optional<std::string> openDevice(std::vector<Voice>& voices, SDL_AudioDeviceID& device) {
  // Left to SDL, SIGINT and SIGTERM would become events that the game never
  // reads, and the game could not be ended by them (as a closing desktop
  // session does); with their default handling they end it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  snd_lib_error_set_handler(&ignoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return std::string(SDL_GetError());
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kFramesPerPass;
  wanted.userdata = &voices;
  // Runs on the audio thread, with the device locked.
  wanted.callback = [](void* userdata, Uint8* stream, int length) {
    mixVoices(*static_cast<std::vector<Voice>*>(userdata),
              std::span(reinterpret_cast<std::int16_t*>(stream),
                        static_cast<std::size_t>(length) / sizeof(std::int16_t)));
  };
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::nullopt;
}

// Runs `decode`, naming the file in the message of any error it throws.
template <class Decode>
auto decodingErrorsNamed(std::string_view assetPath, Decode decode) {
  try {
    return decode();
  } catch (const PlayerError& error) {
    throw PlayerError(fmt::format("cannot decode {}: {}", assetPath, error.what()));
  }
}

}  // namespace

struct SdlPlayerService::Player {
  ReleaseMode mode = ReleaseMode::stop;
  bool lowLatency = false;
  float volume = 1;
};

// The open device, the players' settings and what each one sounds.
struct SdlPlayerService::Device {
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Holds the audio thread off the voices while it lives.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : m_device(device) { SDL_LockAudioDevice(device); }
    ~Lock() { SDL_UnlockAudioDevice(m_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID m_device;
  };

  // Gives the player's voice a new source (or none); the old one is
  // returned, to be let go outside the lock.
  std::unique_ptr<SoundSource> replaceSource(PlayerId player, std::unique_ptr<SoundSource> source);

  SDL_AudioDeviceID id = 0;
  std::vector<Player> players;  // by id
  std::vector<Voice> voices;    // by player id; the audio thread's, under the lock
  // Sounds decoded for low-latency players, by path, kept for the next play.
  std::map<std::string, std::shared_ptr<const Samples>, std::less<>> decoded;
};

SdlPlayerService::Device::Device() {
  if (const auto error = openDevice(voices, id)) {
    fmt::print(stderr, "audio: no audio device opens ({}); the game plays on silently\n", *error);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto silentError = openDevice(voices, id);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (silentError) {
      throw PlayerError(fmt::format("no audio output, not even a silent one: {}", *silentError));
    }
  }
}

SdlPlayerService::Device::~Device() {
  SDL_CloseAudioDevice(id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundSource> SdlPlayerService::Device::replaceSource(
    PlayerId player, std::unique_ptr<SoundSource> source) {
  const Lock lock(id);
  Voice& voice = voices[static_cast<std::size_t>(player)];
  const Player& settings = players[static_cast<std::size_t>(player)];
  voice.loop = settings.mode == ReleaseMode::loop;
  voice.gain = settings.volume;
  std::swap(voice.source, source);
  return source;
}

SdlPlayerService::SdlPlayerService(AssetLoader loader) : m_loader(std::move(loader)) {}

SdlPlayerService::~SdlPlayerService() = default;

SdlPlayerService::Player& SdlPlayerService::playerAt(PlayerId id) {
  if (!m_device || id < 0 || static_cast<std::size_t>(id) >= m_device->players.size()) {
    throw PlayerError(fmt::format("no player {}", id));
  }
  return m_device->players[static_cast<std::size_t>(id)];
}

std::string SdlPlayerService::load(std::string_view assetPath) const {
  std::optional<std::string> bytes = m_loader(assetPath);
  if (!bytes) {
    throw PlayerError(fmt::format("cannot read {}", assetPath));
  }
  return std::move(*bytes);
}

PlayerService::PlayerId SdlPlayerService::createPlayer() {
  if (!m_device) {
    m_device = std::make_unique<Device>();
  }
  const Device::Lock lock(m_device->id);
  m_device->players.emplace_back();
  m_device->voices.emplace_back();
  return static_cast<PlayerId>(m_device->players.size() - 1);
}

void SdlPlayerService::setReleaseMode(PlayerId player, ReleaseMode mode) {
  playerAt(player).mode = mode;
}

void SdlPlayerService::setLowLatencyMode(PlayerId player) {
  playerAt(player).lowLatency = true;
}

void SdlPlayerService::stop(PlayerId player) {
  playerAt(player);  // throws for an unknown player
  m_device->replaceSource(player, nullptr);
}

void SdlPlayerService::setVolume(PlayerId player, double volume) {
  Player& p = playerAt(player);
  p.volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
  const Device::Lock lock(m_device->id);
  m_device->voices[static_cast<std::size_t>(player)].gain = p.volume;
}

void SdlPlayerService::play(PlayerId player, std::string_view assetPath) {
  std::unique_ptr<SoundSource> source = sourceFor(playerAt(player), assetPath);
  m_device->replaceSource(player, std::move(source));
}

std::unique_ptr<SoundSource> SdlPlayerService::sourceFor(const Player& player,
                                                         std::string_view assetPath) {
  if (!player.lowLatency) {
    std::string bytes = load(assetPath);
    return decodingErrorsNamed(assetPath,
                               [&] { return std::make_unique<Mp3Stream>(std::move(bytes)); });
  }
  auto found = m_device->decoded.find(assetPath);
  if (found == m_device->decoded.end()) {
    std::string bytes = load(assetPath);
    auto samples = decodingErrorsNamed(
        assetPath, [&] { return std::make_shared<const Samples>(decodeMp3(std::move(bytes))); });
    found = m_device->decoded.emplace(std::string(assetPath), std::move(samples)).first;
  }
  return std::make_unique<DecodedSound>(found->second);
}

bool SdlPlayerService::sounding(PlayerId player) {
  playerAt(player);  // throws for an unknown player
  const Device::Lock lock(m_device->id);
  return m_device->voices[static_cast<std::size_t>(player)].source != nullptr;
}

}  // namespace saikoro
