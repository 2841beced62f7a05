#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <optional>

#include "app/history/compendium_record.hpp"

// The run history's compendium table: per entry key, how many runs met,
// used and won with it.
namespace saikoro {

std::optional<QSqlError> createCompendiumTable(QSqlDatabase& db);

// Adds `counts` to the table's counts, entry by entry.
std::optional<QSqlError> addToCompendiumTable(QSqlDatabase& db, const CompendiumRecord& counts);

// The table's counts; a key of no entry is passed over. Absent when the
// table cannot be read.
std::optional<CompendiumRecord> readCompendiumTable(const QSqlDatabase& db);

}  // namespace saikoro
