#include "ui/history/history_schema.hpp"

#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <vector>

#include "app/history/compendium_record.hpp"
#include "app/record/seeds.hpp"
#include "core/queries.hpp"
#include "ui/history/compendium_table.hpp"

namespace saikoro {

const QString kHistoryColumns = QStringLiteral(
    "started, ended, preset, seed, skill, outcome, floor, gold, enemy, boss, battles, rolls, "
    "busts, duration, daily, level, purchases, items_used, best_stop, boss_hp_lost");

namespace {

using Step = std::function<std::optional<QSqlError>(QSqlDatabase&)>;

std::optional<QSqlError> run(QSqlDatabase& db, const QString& statement) {
  QSqlQuery query(db);
  if (!query.exec(statement)) {
    return query.lastError();
  }
  return std::nullopt;
}

std::optional<QSqlError> createRuns(QSqlDatabase& db) {
  return run(db, QStringLiteral("CREATE TABLE runs ("
                                "id INTEGER PRIMARY KEY, started INTEGER NOT NULL, "
                                "ended INTEGER NOT NULL, preset INTEGER NOT NULL, "
                                "seed INTEGER NOT NULL, skill TEXT, outcome TEXT NOT NULL, "
                                "floor INTEGER NOT NULL, gold INTEGER NOT NULL, "
                                "enemy TEXT NOT NULL, boss TEXT, battles INTEGER NOT NULL, "
                                "rolls INTEGER NOT NULL, busts INTEGER NOT NULL, "
                                "duration INTEGER NOT NULL)"));
}

// The daily flag of the rows kept before it existed follows from what
// they hold.
std::optional<QSqlError> addDailyFlag(QSqlDatabase& db) {
  // SQLite adds a NOT NULL column to a table only with a non-null default, which the existing rows
  // then take.
  if (auto error =
          run(db, QStringLiteral("ALTER TABLE runs ADD COLUMN daily INTEGER NOT NULL DEFAULT 0"))) {
    return error;
  }
  QSqlQuery normalRuns(db);
  if (!normalRuns.exec(QStringLiteral("SELECT id, seed, started FROM runs WHERE preset = 0"))) {
    return normalRuns.lastError();
  }
  QSqlQuery mark(db);
  mark.prepare(QStringLiteral("UPDATE runs SET daily = 1 WHERE id = ?"));
  while (normalRuns.next()) {
    const auto seed = normalRuns.value(1).toULongLong();
    if (isDailyRun(0, seed, normalRuns.value(2).toLongLong())) {
      mark.addBindValue(normalRuns.value(0));
      if (!mark.exec()) {
        return mark.lastError();
      }
    }
  }
  return run(db, QStringLiteral("CREATE INDEX runs_by_end ON runs (ended)"));
}

std::optional<QSqlError> addChallengeLevel(QSqlDatabase& db) {
  return run(db, QStringLiteral("ALTER TABLE runs ADD COLUMN level INTEGER NOT NULL DEFAULT 0"));
}

// What a run bought, used, dealt and lost was not kept before: the older
// rows hold none of it (NULL) and count for nothing that needs it.
std::optional<QSqlError> addPlayCounts(QSqlDatabase& db) {
  for (const char* column : {"purchases", "items_used", "best_stop", "boss_hp_lost"}) {
    if (auto error = run(db, QStringLiteral("ALTER TABLE runs ADD COLUMN %1 INTEGER")
                                 .arg(QString::fromLatin1(column)))) {
      return error;
    }
  }
  return std::nullopt;
}

// What each kept run met, used and won with, as far as its row tells.
std::optional<QSqlError> addCompendium(QSqlDatabase& db) {
  if (auto error = createCompendiumTable(db)) {
    return error;
  }
  QSqlQuery rows(db);
  rows.setForwardOnly(true);
  if (!rows.exec(QStringLiteral("SELECT skill, outcome, floor, enemy, boss FROM runs"))) {
    return rows.lastError();
  }
  CompendiumRecord counts;
  while (rows.next()) {
    PastRun run;
    run.skill = enumFromString<SkillType>(rows.value(0).toString().toStdString());
    run.end = runEndNamed(rows.value(1).toString().toStdString()).value_or(RunEnd::abandoned);
    run.floor = rows.value(2).toInt();
    run.enemy = rows.value(3).toString().toStdString();
    run.tally.boss = bossIndex(rows.value(4).toString().toStdString());
    counts.add(discoveriesOfPastRun(run));
  }
  return addToCompendiumTable(db, counts);
}

// Step n brings schema n - 1 to n.
const std::vector<Step>& steps() {
  static const std::vector<Step> all{createRuns, addDailyFlag, addChallengeLevel, addPlayCounts,
                                     addCompendium};
  return all;
}

}  // namespace

std::optional<QSqlError> migrateHistory(QSqlDatabase& db, int from) {
  if (!db.transaction()) {
    return db.lastError();
  }
  std::optional<QSqlError> error;
  // The index is the version being left: from = 1 runs only steps()[1], addDailyFlag, while from =
  // 0 runs both.
  for (int version = from; version < kHistorySchemaVersion && !error; ++version) {
    error = steps()[static_cast<std::size_t>(version)](db);
  }
  // Written even when nothing changed: a database that cannot be written
  // shows here, at once, rather than at the end of the next run.
  if (!error) {
    error = run(db, QStringLiteral("PRAGMA user_version = %1").arg(kHistorySchemaVersion));
  }
  if (!error) {
    // LIMIT 0 fetches no rows, but the statement still fails when the table or a named column is
    // missing.
    error = run(db, QStringLiteral("SELECT %1 FROM runs LIMIT 0").arg(kHistoryColumns));
  }
  if (error) {
    db.rollback();
    return error;
  }
  if (!db.commit()) {
    return db.lastError();
  }
  return std::nullopt;
}

}  // namespace saikoro
