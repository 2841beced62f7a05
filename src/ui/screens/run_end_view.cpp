#include "ui/screens/run_end_view.hpp"

#include <fmt/format.h>

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtDebug>
#include <utility>

#include "core/models.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/saves/data_files.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/headed_log.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/side_part.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// "🏆 実績解除！" and the name of each goal reached, one a line.
QString reachedText(const std::vector<const AchievementGoal*>& reached,
                    const TextLanguage& language) {
  QStringList lines{RunEndView::tr("🏆 実績解除！")};
  for (const AchievementGoal* goal : reached) {
    lines << ruleText(language, "achievement", goal->name);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

RunEndView::RunEndView(const RunWatch& run, const TextLanguage& language, RunScreen& runScreen,
                       std::optional<RunRecord> record, std::vector<const AchievementGoal*> reached,
                       QWidget* parent)
    : RunView(run, language, parent),
      m_record(std::move(record)),
      m_goalsReached(std::move(reached)),
      m_verdict(makeTextLabel(QString(), 22, true)),
      m_achievements(makeTextLabel(QString(), 16, true, theme::bright(theme::Accent::yellow))),
      m_reached(makeTextLabel(QString(), 14)),
      m_gold(makeTextLabel(QString(), 14)),
      m_recordNote(makeTextLabel(QString(), 13, false, theme::greyTextColor())),
      m_logModel(new RunLogModel(language, this)),
      m_log(new LogView(m_logModel)) {
  m_verdict->setObjectName(QStringLiteral("verdict"));
  m_achievements->setObjectName(QStringLiteral("achievementsReached"));
  m_reached->setObjectName(QStringLiteral("reachedFloor"));
  m_gold->setObjectName(QStringLiteral("runEndGold"));
  m_log->setObjectName(QStringLiteral("runEndLog"));

  auto* retry = new EmojiButton(tr("同じプリセットで再挑戦"));
  retry->setObjectName(QStringLiteral("retryButton"));
  bindCommand(retry, Command{CommandName::retry});
  retry->setTint(theme::filled(theme::Accent::blue));
  retry->setPadding(20, 12);
  connect(retry, &QPushButton::clicked, &runScreen, &RunScreen::retrySamePreset);
  // The quieter of the two: a thin light outline, no fill.
  auto* presets = new EmojiButton(tr("プリセット選択へ戻る"));
  presets->setOutline(theme::strongOutlineColor(), 1);
  presets->setPadding(20, 12);
  presets->setObjectName(QStringLiteral("presetSelectionButton"));
  bindCommand(presets, Command{CommandName::presetSelection});
  connect(presets, &QPushButton::clicked, &runScreen, &RunScreen::returnToPresetSelection);

  // The seed and the record: how a run is replayed or shared.
  auto* seed = makeTextLabel(m_record ? tr("シード: %1").arg(m_record->seed) : QString(), 14);
  seed->setObjectName(QStringLiteral("runSeed"));
  seed->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* saveRecord = new EmojiButton(tr("📝 記録を保存"));
  saveRecord->setObjectName(QStringLiteral("saveRecordButton"));
  saveRecord->setOutline(theme::strongOutlineColor(), 1);
  saveRecord->setPadding(12, 6);
  saveRecord->setEnabled(m_record.has_value());
  connect(saveRecord, &QPushButton::clicked, this, &RunEndView::saveRecord);
  m_recordNote->setObjectName(QStringLiteral("recordNote"));
  m_recordNote->hide();
  auto* seedRow = new QWidget;
  auto* seedLayout = new QHBoxLayout(seedRow);
  seedLayout->setContentsMargins(0, 0, 0, 0);
  seedLayout->addWidget(seed, 1);
  seedLayout->addWidget(saveRecord);
  auto* recordColumn = new QWidget;
  auto* recordLayout = new QVBoxLayout(recordColumn);
  recordLayout->setContentsMargins(0, 0, 0, 0);
  recordLayout->addWidget(seedRow);
  recordLayout->addWidget(m_recordNote);

  auto* logPlace = new SidePart(this, makeHeadedLog(tr("LOG"), m_log), true);

  auto* main = new QWidget;
  auto* column = new QVBoxLayout(main);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Panel(m_verdict));
  column->addSpacing(10);
  auto* achievements = new Panel(m_achievements);
  column->addWidget(achievements);
  if (m_goalsReached.empty()) {
    achievements->hide();
  } else {
    column->addSpacing(10);
  }
  column->addWidget(new Panel(m_reached));
  column->addSpacing(8);
  column->addWidget(new Panel(m_gold));
  column->addSpacing(8);
  column->addWidget(new Panel(recordColumn));
  column->addSpacing(16);
  column->addWidget(retry);
  column->addSpacing(8);
  column->addWidget(presets);
  column->addSpacing(16);
  column->addWidget(logPlace->columnSlot(), 1);
  column->addStretch();
  logPlace->layOutBeside(main);
}

void RunEndView::saveRecord() {
  if (!m_record) {
    return;
  }
  const QString suggested =
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .filePath(QStringLiteral("saikoro-run-%1.json").arg(m_record->seed));
  const QString path = QFileDialog::getSaveFileName(this, tr("ランの記録を保存"), suggested,
                                                    tr("ランの記録 (*.json)"));
  if (path.isEmpty()) {
    return;
  }
  const std::string text = writeRunRecord(*m_record);
  const std::optional<FileProblem> problem =
      text.size() > kMaxRunRecordBytes
          ? FileProblem{FileProblem::Kind::tooLarge, QStringLiteral("the record is too large")}
          : replaceFile(path, QByteArray::fromStdString(text));
  if (problem) {
    qWarning().noquote() << QStringLiteral("saikoro: cannot save the run's record to %1: %2")
                                .arg(path, problem->detail);
  }
  m_recordNote->setEmojiText(
      problem ? tr("⚠️ 記録を保存できません（%1）").arg(reasonText(problem->kind))
              : tr("✅ 記録を保存しました：%1").arg(path));
  m_recordNote->show();
}

void RunEndView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  const QString verdict =
      state.outcome == RunOutcome::win ? tr("🏆 RUN CLEAR!") : tr("☠️ GAME OVER");
  m_verdict->setEmojiText(verdict);
  // The view takes the focus as it comes: a screen reader reads the
  // verdict and what the run reached with it.
  if (m_goalsReached.empty()) {
    setAccessibleDescription(verdict);
  } else {
    const QString reached = reachedText(m_goalsReached, language());
    m_achievements->setEmojiText(reached);
    setAccessibleDescription(verdict + QLatin1Char('\n') + reached);
  }
  m_reached->setEmojiText(tr("到達: FLOOR %1/%2").arg(state.floor).arg(state.maxFloor));
  m_gold->setEmojiText(tr("所持金: %1G").arg(state.gold));
  m_logModel->setLog(state.log);
}

}  // namespace saikoro
