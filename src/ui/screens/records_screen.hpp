#pragma once

#include <cstdint>

#include "app/history/records_summary.hpp"
#include "ui/widgets/screen.hpp"

class QVBoxLayout;

namespace saikoro {

class RunHistory;
class ScrollingColumn;
class TextLanguage;

// "戦績": the player's results read from the run history when the screen
// opens: per preset the runs, wins, win rate, best floor and streaks; the
// daily run's best today; the bosses met and beaten; the most common cause
// of defeat; a chart of the floors reached; the last runs with their seeds.
// An empty history shows a friendly word instead; a history that is off
// says so.
class RecordsScreen : public Screen {
  Q_OBJECT

 public:
  // `history` may be null (no history this session). `now` (seconds since
  // 1970-01-01 UTC) says which day's daily run is today's. The presets,
  // skills and enemies are named in `language`.
  RecordsScreen(const RunHistory* history, std::int64_t now, const TextLanguage& language,
                QWidget* parent = nullptr);

 private:
  void addPresets(const RecordsSummary& summary);
  void addDaily(const RecordsSummary& summary, std::int64_t now);
  void addBosses(const RecordsSummary& summary);
  void addDefeats(const RecordsSummary& summary);
  void addChart(const RecordsSummary& summary);
  void addLastRuns(const RecordsSummary& summary);
  // A panel headed `heading` whose lines go into the returned layout.
  QVBoxLayout* addSection(const QString& heading, const QString& name);

  const TextLanguage& m_language;
  ScrollingColumn* m_column;
};

}  // namespace saikoro
