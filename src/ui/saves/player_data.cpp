#include "ui/saves/player_data.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include "ui/saves/data_files.hpp"
#include "ui/settings/settings_file.hpp"

namespace saikoro {

namespace {

// Whether QStandardPaths finds a place for `xdgVariable`'s folder other
// than under the filesystem root: the variable names an absolute folder, or
// HOME does (Qt takes an unset HOME for "/").
bool hasHomeFor(const char* xdgVariable) {
  if (QDir::isAbsolutePath(qEnvironmentVariable(xdgVariable))) {
    return true;
  }
  const QString home = qEnvironmentVariable("HOME");
  return QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QDir::rootPath();
}

}  // namespace

PlayerData::PlayerData() {
  if (!hasHomeFor("XDG_DATA_HOME") || !hasHomeFor("XDG_CONFIG_HOME")) {
    m_state = State::noHome;
    qWarning().noquote() << QStringLiteral(
        "saikoro: no home folder (HOME is not set, nor XDG_DATA_HOME and XDG_CONFIG_HOME): "
        "nothing is saved this session");
    return;
  }
  m_folder = dataFolder();
  m_settingsPath = settingsFilePath();
  // Without a folder there is nothing to guard: saving will say why.
  if (!QDir().mkpath(m_folder)) {
    return;
  }
  m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("saikoro.lock")));
  // Only a lock whose copy has ended is stale, however long a game runs.
  m_lock->setStaleLockTime(0);
  if (m_lock->tryLock(0)) {
    return;
  }
  if (m_lock->error() == QLockFile::LockFailedError) {
    m_state = State::heldByAnother;
    qint64 pid = 0;
    QString host;
    QString application;
    m_lock->getLockInfo(&pid, &host, &application);
    qWarning().noquote() << QStringLiteral(
                                "saikoro: another copy of the game (process %1) is using %2: this "
                                "one saves nothing")
                                .arg(pid)
                                .arg(m_folder);
    return;
  }
  // A folder where no lock can be made (read-only) holds no save either.
  qWarning().noquote() << QStringLiteral("saikoro: cannot lock %1").arg(m_folder);
}

std::optional<Notice> PlayerData::notice() const {
  switch (m_state) {
    case State::keeps:
      return std::nullopt;
    case State::noHome:
      return Notice{
          QCoreApplication::translate(
              "PlayerData",
              "⚠️ ホームフォルダが見つからないため、ランも設定も戦績も保存しません"),
          QStringLiteral("HOME is not set")};
    case State::heldByAnother:
      break;
  }
  return Notice{
      QCoreApplication::translate(
          "PlayerData",
          "⚠️ ほかのサイコロがこのデータを使っています。こちらでは何も保存しません"),
      m_folder};
}

}  // namespace saikoro
