#include "ui/screens/battle_view.hpp"

#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/state_container.hpp"
#include "ui/accessibility/shown_status.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/screens/battle/combatants_panel.hpp"
#include "ui/screens/battle/damage_overlay.hpp"
#include "ui/screens/battle/dice_dialog.hpp"
#include "ui/screens/battle/dice_panel.hpp"
#include "ui/screens/battle/enemy_picture.hpp"
#include "ui/screens/battle/item_panel.hpp"
#include "ui/screens/battle/item_screen.hpp"
#include "ui/screens/battle/skill_dialog.hpp"
#include "ui/screens/battle/skill_panel.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/side_part.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// The log panel's height, as shares of the window's height.
constexpr double kLogMinShare = 0.25;
constexpr double kLogMaxShare = 0.40;
// Log lines that stay in sight under the panels, in a window of the default
// size too.
constexpr int kLogLinesInSight = 4;

}  // namespace

BattleView::BattleView(const RunWatch& run, const TextLanguage& language, StateContainer& container,
                       const AnimationPace& pace, QWidget* parent)
    : RunView(run, language, parent),
      m_container(container),
      m_pace(pace),
      m_column(new ScrollingColumn),
      m_skills(new SkillPanel(language)),
      m_combatants(new CombatantsPanel(language)),
      m_dice(new DicePanel(pace, language)),
      m_items(new ItemPanel),
      m_logModel(new RunLogModel(language, this)),
      m_log(new LogView(m_logModel)),
      m_logPanel(new Panel(m_log)),
      m_logArea(new QWidget),
      m_logPlace(new SidePart(this, m_logArea, true)),
      m_overlay(new DamageOverlay(pace, this)) {
  m_column->setObjectName(QStringLiteral("battleColumn"));
  m_combatants->setObjectName(QStringLiteral("combatantsPanel"));
  m_dice->setObjectName(QStringLiteral("dicePanel"));
  m_items->setObjectName(QStringLiteral("itemPanel"));
  m_column->setMargin(0);
  m_column->addWidget(new Panel(m_skills));
  m_column->addWidget(new Panel(m_combatants));
  m_column->addWidget(new Panel(m_dice));
  m_column->addWidget(new Panel(m_items));
  EmojiLabel* heading = makeTextLabel(tr("LOG"), 14, true);
  heading->setObjectName(QStringLiteral("logHeading"));
  m_log->setObjectName(QStringLiteral("logView"));
  theme::setFontSize(m_log, LogView::kFontPixelSize);
  m_logPanel->setObjectName(QStringLiteral("logPanel"));
  m_logArea->setObjectName(QStringLiteral("logArea"));
  auto* logColumn = new QVBoxLayout(m_logArea);
  logColumn->setContentsMargins(0, 0, 0, 0);
  logColumn->setSpacing(12);
  logColumn->addWidget(heading);
  logColumn->addWidget(m_logPanel, 1);
  m_column->addWidget(m_logPlace->columnSlot());
  m_logPlace->layOutBeside(m_column);
  m_overlay->raise();

  connect(m_skills, &SkillPanel::skillRowClicked, this, &BattleView::showSkillInfo);
  connect(m_skills, &SkillPanel::littleExtraClicked, this,
          [this] { dispatch(ActivateLittleExtra{}); });
  connect(m_combatants, &CombatantsPanel::effectClicked, this,
          [this](EventEffectType effect) { dispatch(ShowEffectDescription{effect}); });
  connect(m_dice, &DicePanel::diceInfoClicked, this, &BattleView::showDiceInfo);
  connect(m_dice, &DicePanel::rollClicked, this, &BattleView::handleRoll);
  connect(m_dice, &DicePanel::stopClicked, this, &BattleView::handleStop);
  connect(m_items, &ItemPanel::itemsClicked, this, &BattleView::showItemScreen);
  connect(m_items, &ItemPanel::giveUpClicked, this, [this] { dispatch(AcceptDeath{}); });
  connect(m_log, &LogView::contentHeightChanged, this, &BattleView::fitLogPanel);
}

// Damage is looked for before anything is drawn: a drop of the player's hit
// points since the last state seen, whatever caused it.
void BattleView::redraw(const GameState& state, const std::optional<Action>& /*cause*/) {
  const int hp = state.player.hp;
  if (m_lastPlayerHp && hp < *m_lastPlayerHp) {
    triggerDamageFlash(*m_lastPlayerHp - hp);
  }
  m_lastPlayerHp = hp;
  const bool firstState = !m_state;
  m_state = state;

  m_skills->redraw(state);
  m_combatants->redraw(state);
  m_dice->redraw(state, preset());
  m_items->redraw(state);
  m_logModel->setLog(state.log);
  // The picture's height is settled once, with the view's first state, and
  // again only when the window's size changes: what comes and goes during a
  // battle must not move the controls under the player's pointer.
  if (firstState) {
    fitPicture();
  }
  // The fight as a screen reader reads it on request: on the view and on
  // the ROLL and STOP controls, where a blind player's focus rests.
  const QString status = shownStatus({m_combatants, m_dice, m_items});
  setAccessibleDescription(status);
  m_dice->describeFight(status);
}

QWidget* BattleView::hintAnchor(Hint hint) const {
  switch (hint) {
    case Hint::battle:
    case Hint::bust:
      return m_dice;
    case Hint::item:
    case Hint::pendingDeath:
      return m_items;
    case Hint::boss:
      return m_combatants;
    case Hint::shop:
    case Hint::event:
      break;
  }
  return nullptr;
}

void BattleView::handleRoll() {
  pace(kRollLeadMs, kRollTrailMs, Roll{});
}

void BattleView::handleStop() {
  pace(kStopLeadMs, kStopTrailMs, Stop{});
}

// The timers belong to the view: once it is gone they never fire. At
// instant speed there are no pauses: the move is made at once.
void BattleView::pace(int leadMs, int trailMs, const Action& action) {
  if (m_busy) {
    return;
  }
  if (m_pace.isInstant()) {
    dispatch(action);
    return;
  }
  setBusy(true);
  QTimer::singleShot(m_pace.ms(leadMs), this, [this, trailMs, action] {
    dispatch(action);
    QTimer::singleShot(m_pace.ms(trailMs), this, [this] { setBusy(false); });
  });
}

void BattleView::setBusy(bool busy) {
  m_busy = busy;
  m_dice->setBusy(busy);
  if (!busy) {
    emit paceEnded();
  }
}

void BattleView::triggerDamageFlash(int amount) {
  m_overlay->trigger(amount);
}

void BattleView::showItemScreen() {
  if (m_state) {
    (new ItemScreen(*m_state, run(), language(), this))->open();
  }
}

void BattleView::showSkillInfo() {
  if (m_state) {
    (new SkillDialog(*m_state, run(), language(), this))->open();
  }
}

void BattleView::showDiceInfo() {
  if (m_state) {
    (new DiceDialog(*m_state, m_container.selectedPresetIndex(), this))->open();
  }
}

// Beside the fight, the log takes the whole height. Under it, between a
// quarter and two fifths of the window's height; inside these bounds as high
// as the log.
void BattleView::fitLogPanel() {
  if (m_logPlace->beside()) {
    m_logPanel->setMinimumHeight(0);
    m_logPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    return;
  }
  const int windowHeight = window()->height();
  const QMargins margins = m_logPanel->contentsMargins() + m_logPanel->layout()->contentsMargins();
  const int wanted = m_log->contentHeight() + margins.top() + margins.bottom();
  const int lowest = static_cast<int>(kLogMinShare * windowHeight);
  const int highest = static_cast<int>(kLogMaxShare * windowHeight);
  m_logPanel->setFixedHeight(std::clamp(wanted, lowest, std::max(lowest, highest)));
}

// The panels must fit the window, and those above the log leave its first
// lines in sight: the enemy's picture gives up as much of its height as they
// need (down to its least).
void BattleView::fitPicture() {
  EnemyPicture* picture = m_combatants->picture();
  QLayout* column = m_column->widget()->layout();
  column->activate();
  int wanted = column->sizeHint().height();
  if (!m_logPlace->beside()) {
    const QMargins margins =
        m_logPanel->contentsMargins() + m_logPanel->layout()->contentsMargins();
    const int lines = kLogLinesInSight * (m_log->fontMetrics().lineSpacing() + LogView::kLineGap);
    wanted += margins.top() + lines - m_logPanel->maximumHeight();
  }
  picture->setAreaHeight(picture->maximumHeight() - (wanted - m_column->viewport()->height()));
}

void BattleView::resizeEvent(QResizeEvent* event) {
  RunView::resizeEvent(event);
  m_overlay->setGeometry(rect());
  fitLogPanel();
  fitPicture();
}

}  // namespace saikoro
