#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/state_container.hpp"
#include "ui/saves/background_writer.hpp"

namespace saikoro {

// The autosave: after every action of a run, the run's record replaces
// "run.json" in the player's data folder (written on a thread of its own);
// a run that ends or is abandoned takes its save with it. At launch,
// restore() makes the saved run the container's current run again.
class RunSaves : public QObject {
  Q_OBJECT

 public:
  RunSaves(StateContainer& container, const QString& folder, QObject* parent = nullptr);
  ~RunSaves() override;

  // Resumes the saved run, if there is one. A save that cannot be restored
  // (damaged, foreign, newer, refused by the rules, a run that has ended, not
  // a regular file) is moved aside, never deleted, and the returned notice
  // says so in one line (the console gets the reason); the game then starts
  // as if there were no save.
  std::optional<QString> restore();

  // Waits until the latest save is on disk.
  void flush() { m_writer.flush(); }
  const QString& path() const { return m_writer.path(); }

 signals:
  // Saving failed (a read-only folder, a full disk, a run grown past the
  // largest record): told once per session, in one line for the screen and
  // the system's words apart; the old save stays as it was, and the next
  // action saves again.
  void problem(const QString& notice, const QString& detail);

 private:
  void save();
  void reportFailure(const FileProblem& why);

  StateContainer& m_container;
  BackgroundWriter m_writer;
  StateContainer::SubscriptionId m_subscription;
  bool m_failureReported = false;
};

}  // namespace saikoro
