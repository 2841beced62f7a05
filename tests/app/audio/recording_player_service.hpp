#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/audio/player_service.hpp"

namespace saikoro {

// What a RecordingPlayerService did, kept by the test while the audio
// manager owns the service.
struct PlayerJournal {
  // Every call in order, as text: "play(1, audio/se_roll.mp3)".
  std::vector<std::string> calls;
  // Calls (as text) that fail with a PlayerError, as a missing file would.
  std::set<std::string> failing;
  // What each player is sounding now, by player id.
  std::map<PlayerService::PlayerId, std::string> sounding;
};

// A player service that only records: players are numbered from 0 in the
// order they are created, a play makes the player sound its path until the
// next stop or play.
class RecordingPlayerService final : public PlayerService {
 public:
  explicit RecordingPlayerService(std::shared_ptr<PlayerJournal> journal)
      : m_journal(std::move(journal)) {}

  PlayerId createPlayer() override {
    record("createPlayer()");
    return m_nextId++;
  }
  void setReleaseMode(PlayerId player, ReleaseMode mode) override {
    record(fmt::format("setReleaseMode({}, {})", player, toString(mode)));
  }
  void setLowLatencyMode(PlayerId player) override {
    record(fmt::format("setLowLatencyMode({})", player));
  }
  void stop(PlayerId player) override {
    record(fmt::format("stop({})", player));
    m_journal->sounding.erase(player);
  }
  void setVolume(PlayerId player, double volume) override {
    record(fmt::format("setVolume({}, {})", player, volume));
  }
  void play(PlayerId player, std::string_view assetPath) override {
    record(fmt::format("play({}, {})", player, assetPath));
    m_journal->sounding[player] = std::string(assetPath);
  }

 private:
  void record(std::string call) {
    m_journal->calls.push_back(call);
    if (m_journal->failing.contains(call)) {
      throw PlayerError(fmt::format("{} failed", call));
    }
  }

  std::shared_ptr<PlayerJournal> m_journal;
  PlayerId m_nextId = 0;
};

}  // namespace saikoro
