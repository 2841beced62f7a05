#include "ui/history/run_history.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "ui/history/history_schema.hpp"
#include "ui/saves/data_files.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {
namespace {

// How long a write waits for another copy of the game that holds the
// database: longer would freeze the screen at a run's end.
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=500");

// SQLite's primary result codes that say the file is no sound database:
// SQLITE_CORRUPT and SQLITE_NOTADB. Anything else (locked, read-only,
// cannot open, disk full) leaves the file as it is.
bool meansDamage(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xff;
  return code == 11 || code == 26;
}

// SQLITE_ERROR: a statement the database's layout does not fit.
bool meansForeignLayout(const QSqlError& error) {
  return (error.nativeErrorCode().toInt() & 0xff) == 1;
}

QString offNotice(const QString& why) {
  return RunHistory::tr(
             "⚠️ 戦績を記録できません（%1）。記録なしで続けます")
      .arg(why);
}

std::optional<SkillType> skillNamed(const QString& name) {
  return enumFromString<SkillType>(name.toStdString());
}

// The row the query stands on, or nothing when it holds what this game
// never writes (an outcome or preset it does not know).
std::optional<PastRun> pastRunOf(const QSqlQuery& row) {
  const std::optional<RunEnd> end = runEndNamed(row.value(5).toString().toStdString());
  const int preset = row.value(2).toInt();
  if (!end || preset < 0 || preset >= static_cast<int>(dicePresets.size())) {
    return std::nullopt;
  }
  return PastRun{
      .started = row.value(0).toLongLong(),
      .ended = row.value(1).toLongLong(),
      .preset = preset,
      .seed = row.value(3).toULongLong(),
      .skill = row.value(4).isNull() ? std::nullopt : skillNamed(row.value(4).toString()),
      .end = *end,
      .floor = row.value(6).toInt(),
      .gold = row.value(7).toInt(),
      .enemy = row.value(8).toString().toStdString(),
      .tally = RunTally{.battles = row.value(10).toInt(),
                        .boss = bossIndex(row.value(9).toString().toStdString()),
                        .rolls = row.value(11).toInt(),
                        .busts = row.value(12).toInt()},
      .daily = row.value(14).toBool()};
}

}  // namespace

RunHistory::RunHistory(StateContainer& container, const QString& folder, QObject* parent)
    : QObject(parent),
      m_container(container),
      m_path(QDir(folder).filePath(QStringLiteral("history.sqlite3"))),
      m_connection(
          QStringLiteral("saikoro-history-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      m_subscription(container.subscribeToRunEnds([this](const PastRun& run) { add(run); })) {}

RunHistory::~RunHistory() {
  m_container.unsubscribeFromRunEnds(m_subscription);
  close();
}

std::optional<QString> RunHistory::open() {
  QString why;
  const Opening opening = tryOpen(why);
  if (opening == Opening::ready) {
    m_on = true;
    return std::nullopt;
  }
  close();
  if (opening == Opening::unusable) {
    qWarning().noquote()
        << QStringLiteral("saikoro: the run history %1 is off: %2").arg(m_path, why);
    return offNotice(why);
  }
  const std::optional<QString> aside = moveAside(m_path, QStringLiteral("damaged"));
  // A journal left beside the moved file belongs to it, never to the new one.
  for (const QString& journal :
       {m_path + QStringLiteral("-wal"), m_path + QStringLiteral("-shm")}) {
    if (QFile::exists(journal)) {
      moveAside(journal, QStringLiteral("damaged"));
    }
  }
  qWarning().noquote() << QStringLiteral("saikoro: the run history %1 could not be read (%2); %3")
                              .arg(m_path, why,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  if (!aside) {
    return offNotice(tr("壊れた記録を退避できません"));
  }
  QString again;
  if (tryOpen(again) != Opening::ready) {
    close();
    qWarning().noquote()
        << QStringLiteral("saikoro: the run history %1 is off: %2").arg(m_path, again);
    return offNotice(again);
  }
  m_on = true;
  return tr("⚠️ 戦績の記録を読めなかったため %1 に退避し、新しく記録を始めます")
      .arg(QFileInfo(*aside).fileName());
}

RunHistory::Opening RunHistory::tryOpen(QString& why) {
  const QString folder = QFileInfo(m_path).absolutePath();
  if (!QDir().mkpath(folder)) {
    why = QStringLiteral("cannot make the folder %1").arg(folder);
    return Opening::unusable;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
  db.setDatabaseName(m_path);
  db.setConnectOptions(kConnectOptions);
  const auto failed = [&why](const QSqlError& error) {
    why = error.text();
    return meansDamage(error) ? Opening::damaged : Opening::unusable;
  };
  if (!db.open()) {
    return failed(db.lastError());
  }
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
    return failed(query.lastError());
  }
  if (const QString verdict = query.value(0).toString(); verdict != QStringLiteral("ok")) {
    why = QStringLiteral("damaged: %1").arg(verdict);
    return Opening::damaged;
  }
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
    return failed(query.lastError());
  }
  const int version = query.value(0).toInt();
  if (version > kHistorySchemaVersion) {
    why = QStringLiteral("made by a newer version of the game (schema %1)").arg(version);
    return Opening::unusable;
  }
  if (version == 0) {
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
      return failed(query.lastError());
    }
    if (query.value(0).toInt() > 0) {
      why = QStringLiteral("another program's database");
      return Opening::damaged;
    }
  }
  if (const std::optional<QSqlError> error = migrateHistory(db, version)) {
    if (meansForeignLayout(*error)) {
      why = QStringLiteral("a table layout this game does not know: %1").arg(error->text());
      return Opening::damaged;
    }
    return failed(*error);
  }
  // Only a history known to be the game's own is switched to WAL.
  if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
      !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
    return failed(query.lastError());
  }
  return Opening::ready;
}

void RunHistory::close() {
  if (QSqlDatabase::contains(m_connection)) {
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
  }
}

void RunHistory::add(const PastRun& run) {
  if (!m_on) {
    return;
  }
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  std::optional<QSqlError> error;
  if (!db.transaction()) {
    error = db.lastError();
  } else {
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO runs (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?)")
                       .arg(kHistoryColumns));
    insert.addBindValue(QVariant::fromValue<qint64>(run.started));
    insert.addBindValue(QVariant::fromValue<qint64>(run.ended));
    insert.addBindValue(run.preset);
    insert.addBindValue(QVariant::fromValue<qint64>(static_cast<qint64>(run.seed)));
    insert.addBindValue(run.skill ? QVariant(fromUtf8(toString(*run.skill))) : QVariant());
    insert.addBindValue(fromUtf8(toString(run.end)));
    insert.addBindValue(run.floor);
    insert.addBindValue(run.gold);
    insert.addBindValue(fromUtf8(run.enemy));
    insert.addBindValue(run.tally.boss ? QVariant(fromUtf8(bosses[*run.tally.boss].id))
                                       : QVariant());
    insert.addBindValue(run.tally.battles);
    insert.addBindValue(run.tally.rolls);
    insert.addBindValue(run.tally.busts);
    insert.addBindValue(QVariant::fromValue<qint64>(run.duration()));
    insert.addBindValue(run.daily ? 1 : 0);
    if (!insert.exec()) {
      error = insert.lastError();
    } else if (!db.commit()) {
      error = db.lastError();
    }
  }
  if (error) {
    db.rollback();
    turnOff(error->text());
  }
}

void RunHistory::turnOff(const QString& why) {
  m_on = false;
  qWarning().noquote()
      << QStringLiteral("saikoro: cannot write the run history %1: %2").arg(m_path, why);
  emit problem(offNotice(why));
}

const RunHistory* RunHistory::ofWindow(const QWidget& widget) {
  return widget.window()->findChild<RunHistory*>(QString(), Qt::FindDirectChildrenOnly);
}

std::vector<PastRun> RunHistory::runs() const {
  std::vector<PastRun> runs;
  if (!QSqlDatabase::contains(m_connection)) {
    return runs;
  }
  QSqlQuery query(QSqlDatabase::database(m_connection, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT %1 FROM runs ORDER BY ended, id").arg(kHistoryColumns))) {
    qWarning().noquote() << QStringLiteral("saikoro: cannot read the run history %1: %2")
                                .arg(m_path, query.lastError().text());
    return runs;
  }
  while (query.next()) {
    if (std::optional<PastRun> run = pastRunOf(query)) {
      runs.push_back(std::move(*run));
    }
  }
  return runs;
}

}  // namespace saikoro
