#include "ui/screens/preset_screen.hpp"

#include <fmt/format.h>

#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <cstdint>

#include "app/history/challenge_ladder.hpp"
#include "app/record/seeds.hpp"
#include "app/state_container.hpp"
#include "core/balance.hpp"
#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/models.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/game_services.hpp"
#include "ui/history/run_history.hpp"
#include "ui/screens/achievements_screen.hpp"
#include "ui/screens/compendium_screen.hpp"
#include "ui/screens/confirm_dialog.hpp"
#include "ui/screens/how_to_play_dialog.hpp"
#include "ui/screens/records_screen.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/screens/seed_dialog.hpp"
#include "ui/screens/skill_selection_screen.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

namespace {

QString presetSubtitle(const DicePreset& preset, const TextLanguage& language) {
  return PresetScreen::tr("%1  / faces: %2")
      .arg(ruleText(language, "preset", preset.description),
           fromUtf8(fmt::format("{}", fmt::join(preset.faces, ", "))));
}

// Where a run in progress stands: its preset, floor, hit points and gold.
QString runSummary(const GameState& state, const TextLanguage& language) {
  return PresetScreen::tr("%1 ・ FLOOR %2/%3 ・ HP %4/%5 ・ %6G")
      .arg(ruleText(language, "preset", state.presetName))
      .arg(state.floor)
      .arg(state.maxFloor)
      .arg(state.player.hp)
      .arg(state.player.maxHp)
      .arg(state.gold);
}

// Today's date in UTC: the daily run is the same everywhere at once.
QDate today() {
  return QDateTime::currentDateTimeUtc().date();
}

// Reads the date once, so that year, month and day belong to the same day even around midnight
// UTC.
std::uint64_t todaysSeed() {
  const QDate date = today();
  return dailySeed(date.year(), date.month(), date.day());
}

}  // namespace

PresetScreen::PresetScreen(GameServices& services, QWidget* parent)
    : Screen(QString(), parent),
      m_services(services),
      m_container(services.container),
      m_continue(new ListTile(QString(), QString())),
      m_level(new ListTile(QString(), QString())),
      m_seed(new ListTile(QString(), QString())),
      m_records(new ListTile(QString(), QString())),
      m_achievements(new ListTile(QString(), QString())),
      m_compendium(new ListTile(QString(), QString())),
      m_howToPlay(new ListTile(QString(), QString())),
      m_watch(m_container, [this] { redraw(); }) {
  setObjectName(QStringLiteral("presetScreen"));
  addSettingsControl();
  auto* column = new ScrollingColumn;
  m_continue->setObjectName(QStringLiteral("continueRow"));
  bindCommand(m_continue, Command{CommandName::continueRun});
  m_continue->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
  connect(m_continue, &ListTile::clicked, this, &PresetScreen::resumeRun);
  column->addWidget(m_continue);
  for (int i = 0; i < static_cast<int>(dicePresets.size()); ++i) {
    auto* row = new ListTile(QString(), QString());
    row->setObjectName(QStringLiteral("presetRow%1").arg(i));
    bindCommand(row, Command{CommandName::choosePreset, i});
    connect(row, &ListTile::clicked, this, [this, i] { choose(i); });
    column->addWidget(row);
    m_rows.append(row);
  }
  m_level->setObjectName(QStringLiteral("levelRow"));
  connect(m_level, &ListTile::clicked, this, &PresetScreen::nextLevel);
  column->addWidget(m_level);
  m_seed->setObjectName(QStringLiteral("seedRow"));
  m_seed->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
  connect(m_seed, &ListTile::clicked, this, &PresetScreen::askForSeed);
  column->addWidget(m_seed);
  m_records->setObjectName(QStringLiteral("recordsRow"));
  bindCommand(m_records, Command{CommandName::records});
  m_records->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
  connect(m_records, &ListTile::clicked, this, &PresetScreen::openRecords);
  m_achievements->setObjectName(QStringLiteral("achievementsRow"));
  bindCommand(m_achievements, Command{CommandName::achievements});
  m_achievements->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
  connect(m_achievements, &ListTile::clicked, this, &PresetScreen::openAchievements);
  column->addWidget(m_records);
  column->addWidget(m_achievements);
  m_compendium->setObjectName(QStringLiteral("compendiumRow"));
  bindCommand(m_compendium, Command{CommandName::compendium});
  connect(m_compendium, &ListTile::clicked, this, &PresetScreen::openCompendium);
  m_howToPlay->setObjectName(QStringLiteral("howToPlayRow"));
  bindCommand(m_howToPlay, Command{CommandName::howToPlay});
  connect(m_howToPlay, &ListTile::clicked, this, &PresetScreen::openHowToPlay);
  // Side by side, each a title alone: the presets above keep the room of
  // the default window.
  auto* lookUp = new QWidget;
  auto* lookUpRow = new QHBoxLayout(lookUp);
  lookUpRow->setContentsMargins(0, 0, 0, 0);
  lookUpRow->setSpacing(12);
  for (ListTile* row : {m_compendium, m_howToPlay}) {
    row->subtitleLabel()->hide();
    row->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
    lookUpRow->addWidget(row, 1);
  }
  column->addWidget(lookUp);
  setBody(column);
  retranslate();
}

void PresetScreen::retranslate() {
  titleBar()->setTitle(tr("プリセット選択"));
  m_continue->titleLabel()->setEmojiText(tr("▶️ 続きから"));
  m_seed->titleLabel()->setEmojiText(tr("🎲 シードで遊ぶ"));
  m_records->titleLabel()->setEmojiText(tr("📊 戦績"));
  m_records->subtitleLabel()->setEmojiText(tr("勝率・連勝・ボス・直近のラン"));
  m_achievements->titleLabel()->setEmojiText(tr("🏆 実績"));
  m_achievements->subtitleLabel()->setEmojiText(tr("勝利の先の目標と、その進み具合"));
  m_compendium->titleLabel()->setEmojiText(tr("📚 図鑑"));
  m_howToPlay->titleLabel()->setEmojiText(tr("📖 遊び方"));
  for (std::size_t i = 0; i < dicePresets.size(); ++i) {
    ListTile* row = m_rows[static_cast<qsizetype>(i)];
    row->titleLabel()->setEmojiText(ruleText(m_services.language, "preset", dicePresets[i].name));
    row->subtitleLabel()->setEmojiText(presetSubtitle(dicePresets[i], m_services.language));
  }
  redraw();
}

void PresetScreen::choose(int index) {
  if (!m_container.hasRunInProgress()) {
    startNewRun(index);
    return;
  }
  auto* confirm =
      new ConfirmDialog(tr("新しいランを始めますか？"),
                        tr("進行中のラン（%1）は破棄されます。")
                            .arg(runSummary(m_container.game().state(), m_services.language)),
                        tr("破棄して始める"), this);
  connect(confirm, &ConfirmDialog::confirmed, this, [this, index] {
    m_container.invalidateGame();
    startNewRun(index);
  });
  confirm->open();
}

void PresetScreen::startNewRun(int index) {
  const TextLanguage& language = m_services.language;
  if (const std::optional<std::string> refusal =
          m_container.setSelectedChallengeLevel(m_wantedLevel, highestOpen(index), language)) {
    m_levelRefusal =
        tr("🔒 %1（%2）")
            .arg(fromUtf8(*refusal), ruleText(language, "preset", dicePresets[index].name));
    redraw();
    return;
  }
  m_levelRefusal.clear();
  m_container.setSelectedPresetIndex(index);
  stack().open(new SkillSelectionScreen(m_services));
}

void PresetScreen::resumeRun() {
  if (m_container.hasRunInProgress()) {
    stack().open(new RunScreen(m_services));
  }
}

void PresetScreen::askForSeed() {
  auto* dialog = new SeedDialog(tr("📅 今日のデイリーラン（%1・シード %2）")
                                    .arg(today().toString(Qt::ISODate))
                                    .arg(todaysSeed()),
                                this);
  connect(dialog, &SeedDialog::chosen, this,
          [this](std::uint64_t seed) { m_container.setSeedForNextRun(seed); });
  connect(dialog, &SeedDialog::dailyChosen, this, &PresetScreen::startDailyRun);
  dialog->open();
  dialog->input()->setFocus();
}

void PresetScreen::startDailyRun() {
  startSeededRun(SeededRun{todaysSeed(), 0});
}

// A seeded run, like the daily one, is played at level 0: the same seed and
// preset are the same run for everyone.
void PresetScreen::startSeededRun(const SeededRun& run) {
  m_wantedLevel = 0;
  m_container.setSeedForNextRun(run.seed);
  choose(run.preset);
}

void PresetScreen::nextLevel() {
  m_wantedLevel = (m_wantedLevel + 1) % (kMaxChallengeLevel + 1);
  m_levelRefusal.clear();
  redraw();
}

int PresetScreen::highestOpen(int preset) const {
  const RunHistory* history = m_services.history;
  return history != nullptr ? highestOpenLevel(history->runs(), preset) : 0;
}

void PresetScreen::openRecords() {
  stack().open(new RecordsScreen(m_services.history, QDateTime::currentSecsSinceEpoch(),
                                 m_services.language));
}

void PresetScreen::openAchievements() {
  stack().open(new AchievementsScreen(m_services.history, m_services.language));
}

void PresetScreen::openCompendium() {
  const RunHistory* history = m_services.history;
  stack().open(new CompendiumScreen(history != nullptr ? history->compendium() : CompendiumRecord{},
                                    history != nullptr && history->isOn(), m_services.language));
}

void PresetScreen::openHowToPlay() {
  (new HowToPlayDialog(m_services.language, this))->open();
}

// Refreshes the rows before the base class handles the event, so coming back from another screen
// shows the current state.
void PresetScreen::showEvent(QShowEvent* event) {
  redraw();
  Screen::showEvent(event);
}

void PresetScreen::redraw() {
  const std::optional<std::uint64_t> seed = m_container.seedForNextRun();
  m_seed->subtitleLabel()->setEmojiText(
      seed ? tr("次のランのシード: %1（プリセットを選んで開始）").arg(*seed)
           : tr("シードを指定 ・ 今日のデイリーラン"));
  const TextLanguage& language = m_services.language;
  const QString levelLine =
      m_wantedLevel == 0
          ? tr("レベル0：本来のゲーム ・ 勝利で次のレベルが解放")
          : tr("レベル%1：%2（それまでのレベルの変更に加えて）")
                .arg(m_wantedLevel)
                .arg(fromUtf8(challengeStepText(
                    builtInBalance().challengeSteps[static_cast<std::size_t>(m_wantedLevel - 1)],
                    language)));
  m_level->titleLabel()->setEmojiText(tr("🔥 挑戦レベル %1").arg(m_wantedLevel));
  m_level->subtitleLabel()->setEmojiText(m_levelRefusal.isEmpty() ? levelLine : m_levelRefusal);
  const bool inProgress = m_container.hasRunInProgress();
  m_continue->setVisible(inProgress);
  if (inProgress) {
    m_continue->subtitleLabel()->setEmojiText(
        runSummary(m_container.game().state(), m_services.language));
  }
  const int selected = m_container.selectedPresetIndex();
  for (int i = 0; i < m_rows.size(); ++i) {
    if (i == selected) {
      m_rows[i]->setTrailingIcon(icons::check(theme::bright(theme::Accent::cyan)),
                                 QStringLiteral("check"));
    } else {
      m_rows[i]->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
    }
  }
}

}  // namespace saikoro
