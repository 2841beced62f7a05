#include "ui/history/run_history.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>
#include <algorithm>

#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "ui/history/compendium_table.hpp"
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
  // The low byte of an extended SQLite code is its primary code: 267 & 0xff gives 11. A missing
  // code converts to 0 and so does not count as damage.
  const int code = error.nativeErrorCode().toInt() & 0xff;
  return code == 11 || code == 26;
}

// SQLITE_ERROR: a statement the database's layout does not fit.
bool meansForeignLayout(const QSqlError& error) {
  return (error.nativeErrorCode().toInt() & 0xff) == 1;
}

// The player's words for why the history is off; the system's apart.
Notice offNotice(const QString& reason, const QString& detail) {
  return {
      RunHistory::tr("⚠️ 戦績を記録できません（%1）。記録なしで続けます")
          .arg(reason),
      detail};
}

QString unusableReason(const QSqlError& error) {
  switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return RunHistory::tr("ほかのプログラムが使用中です");
    case 8:   // SQLITE_READONLY
    case 23:  // SQLITE_AUTH
      return RunHistory::tr("書き込みが許されていません");
    case 13:  // SQLITE_FULL
      return RunHistory::tr("ディスクがいっぱいです");
    default:
      break;
  }
  return RunHistory::tr("開けません");
}

std::optional<int> optionalInt(const QVariant& value) {
  return value.isNull() ? std::nullopt : std::optional(value.toInt());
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
                        .busts = row.value(12).toInt(),
                        .purchases = row.value(16).toInt(),
                        .itemsUsed = row.value(17).toInt(),
                        .bestStop = row.value(18).toInt(),
                        .bossHpLost = optionalInt(row.value(19))},
      .daily = row.value(14).toBool(),
      .challengeLevel = std::clamp(row.value(15).toInt(), 0, kMaxChallengeLevel),
      .fullTally = !row.value(16).isNull()};
}

}  // namespace

// The connection name holds the object's address, so two histories alive at once do not share a
// connection. The subscription captures `this` and must end before the object does.
RunHistory::RunHistory(StateContainer& container, const QString& folder, QObject* parent)
    : QObject(parent),
      m_container(container),
      m_path(QDir(folder).filePath(QStringLiteral("history.sqlite3"))),
      m_connection(
          QStringLiteral("saikoro-history-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      m_subscription(container.subscribeToRunEnds([this](const PastRun& run) { add(run); })) {}

RunHistory::~RunHistory() {
  // Unsubscribing comes first, so no run end can reach add() once the connection is gone.
  m_container.unsubscribeFromRunEnds(m_subscription);
  close();
}

std::optional<Notice> RunHistory::open() {
  setJournalsAside();
  Failure failure;
  const Opening opening = tryOpen(failure);
  if (opening == Opening::ready) {
    m_on = true;
    return std::nullopt;
  }
  close();
  if (opening == Opening::unusable) {
    qWarning().noquote()
        << QStringLiteral("saikoro: the run history %1 is off: %2").arg(m_path, failure.detail);
    openReadOnly();
    return offNotice(failure.reason, failure.detail);
  }
  const std::optional<QString> aside = moveAside(m_path, QStringLiteral("damaged"));
  // A journal left beside the moved file belongs to it, never to the new one.
  for (const QString& journal : journals()) {
    if (QFileInfo::exists(journal)) {
      moveAside(journal, QStringLiteral("damaged"));
    }
  }
  qWarning().noquote() << QStringLiteral("saikoro: the run history %1 could not be read (%2); %3")
                              .arg(m_path, failure.detail,
                                   aside ? QStringLiteral("moved to %1").arg(*aside)
                                         : QStringLiteral("it could not be moved aside"));
  if (!aside) {
    return offNotice(RunHistory::tr("壊れた記録を退避できません"), m_path);
  }
  Failure again;
  if (tryOpen(again) != Opening::ready) {
    close();
    qWarning().noquote()
        << QStringLiteral("saikoro: the run history %1 is off: %2").arg(m_path, again.detail);
    return offNotice(again.reason, again.detail);
  }
  m_on = true;
  return Notice{
      RunHistory::tr(
          "⚠️ 戦績の記録を読めなかったため %1 に退避し、新しく記録を始めます")
          .arg(QFileInfo(*aside).fileName()),
      QString()};
}

std::optional<Notice> RunHistory::openToRead() {
  if (!QFileInfo::exists(m_path)) {
    return std::nullopt;
  }
  if (isNonRegularFile(m_path) || !openReadOnly()) {
    return offNotice(RunHistory::tr("開けません"), m_path);
  }
  return std::nullopt;
}

QStringList RunHistory::journals() const {
  return {m_path + QStringLiteral("-wal"), m_path + QStringLiteral("-shm"),
          m_path + QStringLiteral("-journal")};
}

// SQLite opens the journals itself, and would wait for ever on a pipe.
void RunHistory::setJournalsAside() {
  for (const QString& journal : journals()) {
    if (isNonRegularFile(journal)) {
      const std::optional<QString> aside = moveAside(journal, QStringLiteral("damaged"));
      qWarning().noquote() << QStringLiteral("saikoro: %1 is not a regular file; %2")
                                  .arg(journal, aside ? QStringLiteral("moved to %1").arg(*aside)
                                                      : QStringLiteral("it could not be moved"));
    }
  }
}

// Keeps a connection that only reads, so the records screen shows what it
// can while the history is off (locked by another program, read-only, made
// by a newer game whose table still has these columns).
bool RunHistory::openReadOnly() {
  if (isNonRegularFile(m_path) || !QFileInfo::exists(m_path)) {
    return false;
  }
  for (const QString& journal : journals()) {
    if (isNonRegularFile(journal)) {
      return false;
    }
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
  db.setDatabaseName(m_path);
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + kConnectOptions);
  if (!db.open()) {
    close();
    return false;
  }
  return true;
}

RunHistory::Opening RunHistory::tryOpen(Failure& why) {
  const QString folder = QFileInfo(m_path).absolutePath();
  if (!QDir().mkpath(folder)) {
    why = {reasonText(FileProblem::Kind::folder), QStringLiteral("cannot make %1").arg(folder)};
    return Opening::unusable;
  }
  if (isNonRegularFile(m_path)) {
    why = {QString(), QStringLiteral("not a regular file")};
    return Opening::damaged;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
  db.setDatabaseName(m_path);
  db.setConnectOptions(kConnectOptions);
  const auto failed = [&why](const QSqlError& error) {
    why = {unusableReason(error), error.text()};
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
    why = {QString(), QStringLiteral("damaged: %1").arg(verdict)};
    return Opening::damaged;
  }
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
    return failed(query.lastError());
  }
  const int version = query.value(0).toInt();
  if (version > kHistorySchemaVersion) {
    why = {RunHistory::tr("新しいバージョンのゲームの記録です"),
           QStringLiteral("made by a newer version of the game (schema %1)").arg(version)};
    return Opening::unusable;
  }
  if (version == 0) {
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
      return failed(query.lastError());
    }
    if (query.value(0).toInt() > 0) {
      why = {QString(), QStringLiteral("another program's database")};
      return Opening::damaged;
    }
  }
  if (const std::optional<QSqlError> error = migrateHistory(db, version)) {
    if (meansForeignLayout(*error)) {
      why = {QString(),
             QStringLiteral("a table layout this game does not know: %1").arg(error->text())};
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

// removeDatabase() needs every handle on the connection gone, so the handle here is a temporary
// that dies with its statement; a local variable would still be in use. The `false` stops
// database() from reopening the connection. Calling this again does nothing.
void RunHistory::close() {
  if (QSqlDatabase::contains(m_connection)) {
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
  }
}

void RunHistory::add(const PastRun& run) {
  m_lastWritten.reset();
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
                                  "?, ?, ?, ?, ?, ?, ?, ?, ?)")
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
    insert.addBindValue(run.challengeLevel);
    const auto counted = [&run](int count) { return run.fullTally ? QVariant(count) : QVariant(); };
    insert.addBindValue(counted(run.tally.purchases));
    insert.addBindValue(counted(run.tally.itemsUsed));
    insert.addBindValue(counted(run.tally.bestStop));
    insert.addBindValue(run.tally.bossHpLost && run.fullTally ? QVariant(*run.tally.bossHpLost)
                                                              : QVariant());
    CompendiumRecord found;
    found.add(run.discoveries);
    if (!insert.exec()) {
      error = insert.lastError();
    } else {
      error = addToCompendiumTable(db, found);
    }
    if (!error && !db.commit()) {
      error = db.lastError();
    }
  }
  if (error) {
    db.rollback();
    turnOff(unusableReason(*error), error->text());
    return;
  }
  // As its row reads back: the discoveries go to the compendium's counts.
  m_lastWritten = run;
  m_lastWritten->discoveries = {};
}

std::vector<const AchievementGoal*> RunHistory::reachedByLastRun() const {
  if (!m_lastWritten) {
    return {};
  }
  const std::vector<PastRun> after = runs();
  // The run written last is among the rows, the newest as a rule: the
  // others came before it. A row holds no discoveries: the compendium adds
  // them up.
  PastRun row = *m_lastWritten;
  row.discoveries = {};
  std::vector<PastRun> before = after;
  if (const auto last = std::find(before.rbegin(), before.rend(), row); last != before.rend()) {
    before.erase(std::next(last).base());
  }
  const CompendiumRecord compendium = this->compendium();
  return newlyReached({before, compendium.metEntriesWithout(m_lastWritten->discoveries)},
                      {after, compendium.metEntries()});
}

void RunHistory::turnOff(const QString& reason, const QString& detail) {
  m_on = false;
  qWarning().noquote()
      << QStringLiteral("saikoro: cannot write the run history %1: %2").arg(m_path, detail);
  const Notice notice = offNotice(reason, detail);
  emit problem(notice.text, notice.detail);
}

CompendiumRecord RunHistory::compendium() const {
  if (!QSqlDatabase::contains(m_connection)) {
    return {};
  }
  if (std::optional<CompendiumRecord> record =
          readCompendiumTable(QSqlDatabase::database(m_connection, false))) {
    return *record;
  }
  qWarning().noquote() << QStringLiteral("saikoro: cannot read the compendium of %1").arg(m_path);
  return {};
}

std::vector<PastRun> RunHistory::runs() const {
  std::vector<PastRun> runs;
  // No connection is registered before open(), or after an open() that left recording off.
  if (!QSqlDatabase::contains(m_connection)) {
    return runs;
  }
  QSqlQuery query(QSqlDatabase::database(m_connection, false));
  // Forward-only spares Qt from caching rows already passed; the loop below only moves ahead.
  query.setForwardOnly(true);
  // Runs with the same end time are ordered by id, which keeps the result stable between calls.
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
