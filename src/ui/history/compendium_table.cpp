#include "ui/history/compendium_table.hpp"

#include <QSqlQuery>
#include <QVariant>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

std::optional<QSqlError> createCompendiumTable(QSqlDatabase& db) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("CREATE TABLE compendium (entry TEXT PRIMARY KEY, "
                                 "met INTEGER NOT NULL, used INTEGER NOT NULL, "
                                 "won INTEGER NOT NULL)"))) {
    return query.lastError();
  }
  return std::nullopt;
}

std::optional<QSqlError> addToCompendiumTable(QSqlDatabase& db, const CompendiumRecord& counts) {
  QSqlQuery upsert(db);
  upsert.prepare(QStringLiteral(
      "INSERT INTO compendium (entry, met, used, won) VALUES (?, ?, ?, ?) ON CONFLICT (entry) DO "
      "UPDATE SET met = met + excluded.met, used = used + excluded.used, "
      "won = won + excluded.won"));
  const auto& entries = compendiumEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EntryCounts& c = counts.of(i);
    if (c == EntryCounts{}) {
      continue;
    }
    upsert.addBindValue(fromUtf8(entries[i].key));
    upsert.addBindValue(c.met);
    upsert.addBindValue(c.used);
    upsert.addBindValue(c.won);
    if (!upsert.exec()) {
      return upsert.lastError();
    }
  }
  return std::nullopt;
}

std::optional<CompendiumRecord> readCompendiumTable(const QSqlDatabase& db) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT entry, met, used, won FROM compendium"))) {
    return std::nullopt;
  }
  CompendiumRecord record;
  while (query.next()) {
    record.add(query.value(0).toString().toStdString(),
               EntryCounts{query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt()});
  }
  return record;
}

}  // namespace saikoro
