#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>

#include "ui/notice.hpp"

namespace saikoro {

// Where the game keeps the player's data this session, and whether it may:
// the data folder (saves, history) and the settings file, found from the
// player's home, and the data folder's lock, which one copy of the game
// holds at a time. A copy that finds no home, or finds the lock held by
// another copy that is still running, keeps nothing: it writes no file.
class PlayerData {
 public:
  // Finds the places and takes the lock (a lock left by a copy that ended
  // without letting go is taken over).
  PlayerData();

  // Whether this copy keeps the player's data.
  bool keeps() const { return m_state == State::keeps; }
  // Whether another copy of the game holds the data: this one may read it.
  bool heldByAnother() const { return m_state == State::heldByAnother; }

  // The data folder (~/.local/share/saikoro) and the settings file
  // (~/.config/saikoro/settings.conf); empty when there is no home.
  const QString& folder() const { return m_folder; }
  const QString& settingsPath() const { return m_settingsPath; }

  // Why nothing is kept, for the player (ask once the application's
  // language is set); nothing when the data is kept.
  std::optional<Notice> notice() const;

 private:
  enum class State { keeps, noHome, heldByAnother };

  State m_state = State::keeps;
  QString m_folder;
  QString m_settingsPath;
  std::unique_ptr<QLockFile> m_lock;
};

}  // namespace saikoro
