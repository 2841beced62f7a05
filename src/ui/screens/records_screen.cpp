#include "ui/screens/records_screen.hpp"

#include <QDateTime>
#include <QVBoxLayout>

#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/history/run_history.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/floor_chart.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {
namespace {

constexpr int kLineSize = 14;

QString presetName(int preset, const TextLanguage& language) {
  return ruleText(language, "preset", dicePresets[static_cast<std::size_t>(preset)].name);
}

QString enemyName(const std::string& id, const TextLanguage& language) {
  const std::optional<EnemyState> enemy = enemyById(id, builtInBalance());
  return enemy ? ruleText(language, "enemy", enemy->name) : fromUtf8(id);
}

QString outcomeText(RunEnd end) {
  switch (end) {
    case RunEnd::won:
      return RecordsScreen::tr("🏆 クリア");
    case RunEnd::lost:
      return RecordsScreen::tr("☠️ 敗北");
    case RunEnd::abandoned:
      break;
  }
  return RecordsScreen::tr("🏳️ 中断");
}

// Times of past runs are shown in the player's own time zone, unlike the day of the daily run,
// which addDaily takes in UTC.
QString localTime(std::int64_t time, const QString& format) {
  return QDateTime::fromSecsSinceEpoch(time).toLocalTime().toString(format);
}

QString presetLine(const PresetRecord& record, const TextLanguage& language) {
  const QString name = record.challengeLevel == 0 ? presetName(record.preset, language)
                                                  : RecordsScreen::tr("%1 🔥挑戦レベル%2")
                                                        .arg(presetName(record.preset, language))
                                                        .arg(record.challengeLevel);
  return RecordsScreen::tr("%1：%2戦 %3勝（勝率 %4%）・ 最高 FLOOR %5 ・ 連勝 %6（最高 %7）")
      .arg(name)
      .arg(record.runs)
      .arg(record.wins)
      .arg(record.winPercent())
      .arg(record.bestFloor)
      .arg(record.currentStreak)
      .arg(record.bestStreak);
}

QString lastRunLine(const PastRun& run, const TextLanguage& language) {
  const QString skill =
      run.skill ? ruleText(language, "skill", skillOf(*run.skill).name) : QStringLiteral("—");
  return RecordsScreen::tr("%1%2 ・ %3 ・ %4 ・ %5 ・ FLOOR %6 ・ シード %7")
      .arg(run.daily ? QStringLiteral("📅 ") : QString(),
           localTime(run.ended, QStringLiteral("yyyy-MM-dd HH:mm")),
           presetName(run.preset, language), skill, outcomeText(run.end))
      .arg(run.floor)
      .arg(run.seed);
}

ColumnText* line(const QString& text, const QString& name = {}) {
  ColumnText* label = makeColumnText(text, kLineSize);
  label->setObjectName(name);
  return label;
}

ColumnText* note(const QString& text) {
  return makeColumnText(text, kLineSize, false, theme::greyTextColor());
}

}  // namespace

RecordsScreen::RecordsScreen(const RunHistory* history, std::int64_t now,
                             const TextLanguage& language, QWidget* parent)
    : Screen(tr("📊 戦績"), parent), m_language(language), m_column(new ScrollingColumn) {
  setObjectName(QStringLiteral("recordsScreen"));
  setBody(m_column);
  if (history == nullptr || !history->isOn()) {
    auto* off = makeColumnText(
        tr("⚠️ 戦績の記録は止まっています。このセッションのランは記録されません"),
        kLineSize, false, theme::bright(theme::Accent::orange));
    off->setObjectName(QStringLiteral("historyOff"));
    m_column->addWidget(off);
  }
  const std::vector<PastRun> runs = history != nullptr ? history->runs() : std::vector<PastRun>{};
  // With the history off, no runs read is no sign that none were played.
  if (runs.empty() && (history == nullptr || !history->isOn())) {
    return;
  }
  if (runs.empty()) {
    QVBoxLayout* empty = addSection(tr("🎲 まだ戦績がありません"), QStringLiteral("recordsEmpty"));
    empty->addWidget(note(
        tr("ランを終えると、ここに結果が残ります。勝っても負けても、一戦ごとに記録されます。")));
    empty->addWidget(note(tr("まずはプリセットを選んで、サイコロを振ってみましょう！")));
    return;
  }
  const RecordsSummary summary = summarizeRuns(runs, now);
  addPresets(summary);
  addDaily(summary, now);
  addBosses(summary);
  addDefeats(summary);
  addChart(summary);
  addLastRuns(summary);
}

// The object name goes on the outer panel, while the returned layout belongs to the body inside
// it. The heading is already its first entry, so callers only append.
QVBoxLayout* RecordsScreen::addSection(const QString& heading, const QString& name) {
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(makeColumnText(heading, 16, true));
  auto* panel = new Panel(body);
  panel->setObjectName(name);
  m_column->addWidget(panel);
  return layout;
}

void RecordsScreen::addPresets(const RecordsSummary& summary) {
  QVBoxLayout* section = addSection(tr("🎲 プリセット別（全%1ラン）").arg(summary.runs),
                                    QStringLiteral("presetRecords"));
  for (const PresetRecord& record : summary.presets) {
    section->addWidget(line(presetLine(record, m_language),
                            record.challengeLevel == 0
                                ? QStringLiteral("presetRecord%1").arg(record.preset)
                                : QStringLiteral("presetRecord%1Level%2")
                                      .arg(record.preset)
                                      .arg(record.challengeLevel)));
  }
}

void RecordsScreen::addDaily(const RecordsSummary& summary, std::int64_t now) {
  QVBoxLayout* section = addSection(tr("📅 デイリーラン"), QStringLiteral("dailyRecords"));
  const QString today = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date().toString(Qt::ISODate);
  if (const std::optional<PastRun>& best = summary.daily.todaysBest) {
    section->addWidget(line(tr("今日（%1）のベスト：%2 ・ FLOOR %3 ・ %4G")
                                .arg(today, outcomeText(best->end))
                                .arg(best->floor)
                                .arg(best->gold),
                            QStringLiteral("todaysDaily")));
  } else {
    section->addWidget(
        line(tr("今日（%1）はまだ挑戦していません").arg(today), QStringLiteral("todaysDaily")));
  }
  section->addWidget(
      note(tr("これまで %1回挑戦 ・ %2勝").arg(summary.daily.runs).arg(summary.daily.wins)));
}

void RecordsScreen::addBosses(const RecordsSummary& summary) {
  QVBoxLayout* section = addSection(tr("👑 ボス"), QStringLiteral("bossRecords"));
  if (summary.bosses.empty()) {
    section->addWidget(note(tr("まだボスに出会っていません")));
  }
  for (const BossRecord& boss : summary.bosses) {
    section->addWidget(line(
        tr("%1：遭遇 %2回 ・ 撃破 %3回")
            .arg(ruleText(m_language, "enemy", bosses[static_cast<std::size_t>(boss.boss)].name))
            .arg(boss.met)
            .arg(boss.beaten),
        QStringLiteral("bossRecord%1").arg(boss.boss)));
  }
}

void RecordsScreen::addDefeats(const RecordsSummary& summary) {
  QVBoxLayout* section = addSection(tr("💀 いちばん多い敗因"), QStringLiteral("defeatRecords"));
  if (const std::optional<DefeatCause>& cause = summary.commonDefeat) {
    section->addWidget(
        line(tr("%1（%2回）").arg(enemyName(cause->enemy, m_language)).arg(cause->defeats),
             QStringLiteral("commonDefeat")));
  } else {
    section->addWidget(note(tr("まだ一度も負けていません 🎉")));
  }
}

void RecordsScreen::addChart(const RecordsSummary& summary) {
  QVBoxLayout* section = addSection(tr("📈 到達フロア（直近%1ラン）").arg(summary.charted.size()),
                                    QStringLiteral("floorChartPanel"));
  std::vector<FloorChart::Bar> bars;
  for (const PastRun& run : summary.charted) {
    bars.push_back({run.floor, run.end});
  }
  auto* chart = new FloorChart(std::move(bars));
  chart->setObjectName(QStringLiteral("floorChart"));
  section->addWidget(chart);
  section->addWidget(note(tr("緑: クリア ・ 赤: 敗北 ・ 灰: 中断")));
}

void RecordsScreen::addLastRuns(const RecordsSummary& summary) {
  QVBoxLayout* section = addSection(tr("🕘 直近のラン"), QStringLiteral("lastRunRecords"));
  for (std::size_t i = 0; i < summary.lastRuns.size(); ++i) {
    auto* label =
        line(lastRunLine(summary.lastRuns[i], m_language), QStringLiteral("lastRun%1").arg(i));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    section->addWidget(label);
  }
}

}  // namespace saikoro
