#include "ui/screens/achievements_screen.hpp"

#include <QVBoxLayout>

#include "app/history/achievements.hpp"
#include "language/qt_text_language.hpp"
#include "ui/history/run_history.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {
namespace {

constexpr int kLineSize = 14;

QString progressLine(const AchievementProgress& progress) {
  if (progress.reached()) {
    return AchievementsScreen::tr("✅ 達成");
  }
  // A goal one run reaches has nothing to count on the way.
  if (progress.goal->target == 1) {
    return AchievementsScreen::tr("未達成");
  }
  return AchievementsScreen::tr("進み具合：%1/%2")
      .arg(progress.progress)
      .arg(progress.goal->target);
}

// One goal: its name, how to reach it and how far the runs have come.
Panel* goalPanel(const AchievementProgress& progress, const TextLanguage& language) {
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  const QString name = ruleText(language, "achievement", progress.goal->name);
  const QString how = fromUtf8(achievementHow(*progress.goal, language));
  const QString state = progressLine(progress);
  layout->addWidget(makeColumnText(name, 16, true,
                                   progress.reached() ? std::optional(theme::textColor())
                                                      : std::optional(theme::dimTextColor())));
  layout->addWidget(makeColumnText(how, kLineSize));
  layout->addWidget(makeColumnText(
      state, kLineSize, false,
      progress.reached() ? theme::bright(theme::Accent::green) : theme::greyTextColor()));
  auto* panel = new Panel(body);
  panel->setObjectName(QStringLiteral("achievement_%1").arg(fromUtf8(progress.goal->id)));
  panel->setAccessibleName(AchievementsScreen::tr("%1：%2（%3）").arg(name, how, state));
  return panel;
}

}  // namespace

AchievementsScreen::AchievementsScreen(const RunHistory* history, const TextLanguage& language,
                                       QWidget* parent)
    : Screen(tr("🏆 実績"), parent) {
  setObjectName(QStringLiteral("achievementsScreen"));
  auto* column = new ScrollingColumn;
  setBody(column);
  if (history == nullptr || !history->isOn()) {
    auto* off = makeColumnText(
        tr("⚠️ 戦績の記録が止まっているため、このセッションのランは実績に数えられません"),
        kLineSize, false, theme::bright(theme::Accent::orange));
    off->setObjectName(QStringLiteral("achievementsOff"));
    column->addWidget(off);
  }
  const std::vector<PastRun> runs = history != nullptr ? history->runs() : std::vector<PastRun>{};
  const int compendiumMet = history != nullptr ? history->compendium().metEntries() : 0;
  const std::vector<AchievementProgress> goals = achievementProgress({runs, compendiumMet});
  const auto reached = std::count_if(goals.begin(), goals.end(),
                                     [](const AchievementProgress& p) { return p.reached(); });
  auto* count = makeColumnText(tr("達成 %1/%2").arg(reached).arg(goals.size()), 16, true);
  count->setObjectName(QStringLiteral("achievementsCount"));
  column->addWidget(count);
  auto* seeded =
      makeColumnText(tr("🎲 シードを指定したランもデイリーランも、ほかのランと同じく数えます"),
                     kLineSize, false, theme::greyTextColor());
  seeded->setObjectName(QStringLiteral("seededRunsCount"));
  column->addWidget(seeded);
  for (const AchievementProgress& goal : goals) {
    column->addWidget(goalPanel(goal, language));
  }
}

}  // namespace saikoro
