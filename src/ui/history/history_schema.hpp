#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <optional>

namespace saikoro {

// The run history's table layout, as kept in the database's
// PRAGMA user_version:
//   1  the runs table, one row per ended run;
//   2  the daily-run flag (set for the older rows from their preset, seed
//      and start date) and an index by end time;
//   3  the challenge level (0, the game as it is, for the older rows);
//   4  the purchases, the items used, the best STOP and the hit points lost
//      in the boss's battle (none for the older rows);
//   5  the compendium table: per entry, the runs that met, used and won
//      with it (for the older rows, what their starting skill, floor,
//      last enemy and boss tell).
inline constexpr int kHistorySchemaVersion = 5;

// The columns of the runs table that the game reads and writes, in order.
extern const QString kHistoryColumns;

// Brings the database of schema `from` (0: empty) to kHistorySchemaVersion,
// writes the version and checks that the runs table has kHistoryColumns,
// in one transaction: on any error (SQLITE_ERROR for a layout that does not
// fit) nothing is changed. Returns the first error.
std::optional<QSqlError> migrateHistory(QSqlDatabase& db, int from);

}  // namespace saikoro
