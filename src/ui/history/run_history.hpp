#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/history/achievements.hpp"
#include "app/history/compendium_record.hpp"
#include "app/history/past_run.hpp"
#include "app/state_container.hpp"
#include "ui/notice.hpp"

namespace saikoro {

// The history of every ended run, one row each in the SQLite database
// "history.sqlite3" in the player's data folder (WAL mode, schema version in
// PRAGMA user_version, migrated at open). Each run the container ends is
// written at once, in one transaction. The history never stands in a run's
// way: when the database cannot be used it turns itself off for the session
// and says so once.
class RunHistory : public QObject {
  Q_OBJECT

 public:
  RunHistory(StateContainer& container, const QString& folder, QObject* parent = nullptr);
  ~RunHistory() override;
  RunHistory(const RunHistory&) = delete;
  RunHistory& operator=(const RunHistory&) = delete;

  // Opens the database, making or migrating it. A damaged file (not a
  // database, truncated, a foreign layout) is moved aside, never deleted,
  // and a fresh history begins; one that cannot be used (locked, read-only,
  // made by a newer game) turns the history off, and what can be read of
  // it is still shown. The returned notice says either in one line (the
  // console gets the reason).
  std::optional<Notice> open();

  // Opens the database only to read it, for a game that writes nothing (a
  // second copy on the same data): the history stays off.
  std::optional<Notice> openToRead();

  // Whether runs are being kept.
  bool isOn() const { return m_on; }

  // Writes one ended run. A failure turns the history off and tells
  // problem().
  void add(const PastRun& run);

  // The goals that the run written last reached first: what its end
  // announces. None when it could not be written. Read from the rows when
  // asked, so that writing a run costs no more than its row.
  std::vector<const AchievementGoal*> reachedByLastRun() const;

  // Every run kept, oldest first; rows the game cannot read are left out.
  // While the history is off, those it can still read.
  std::vector<PastRun> runs() const;

  // How many runs met, used and won with each compendium entry; all 0
  // without a history.
  CompendiumRecord compendium() const;

  const QString& path() const { return m_path; }

 signals:
  // Writing failed: told once, in one line for the screen, the system's
  // words apart.
  void problem(const QString& notice, const QString& detail);

 private:
  enum class Opening { ready, damaged, unusable };
  // Why the database could not be used: the player's words (empty for a
  // damaged file, which is moved aside) and the system's.
  struct Failure {
    QString reason;
    QString detail;
  };
  Opening tryOpen(Failure& why);
  bool openReadOnly();
  QStringList journals() const;
  void setJournalsAside();
  void close();
  void turnOff(const QString& reason, const QString& detail);

  StateContainer& m_container;
  const QString m_path;
  const QString m_connection;
  bool m_on = false;
  std::optional<PastRun> m_lastWritten;
  StateContainer::SubscriptionId m_subscription;
};

}  // namespace saikoro
