#include "ui/screens/battle/dice_panel.hpp"

#include <fmt/format.h>

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "core/balance.hpp"
#include "core/models.hpp"
#include "core/offers.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/widgets/dice_anim.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/framed_box.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// Gives ROLL and STOP the same look; the caller still has to bind the action and connect the
// click.
QPushButton* actionButton(const QString& text, const QString& name) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setMinimumHeight(44);
  button->setCursor(Qt::PointingHandCursor);
  theme::setFontSize(button, 16, true);
  return button;
}

}  // namespace

QString bustChanceText(const GameState& state, const DicePreset& preset,
                       const TextLanguage& language) {
  const long percent = std::lround(bustChance(state, preset, builtInBalance()) * 100);
  if (const auto catcher = oneCatcher(state, preset, language)) {
    return DicePanel::tr("💥 バースト率 %1%（%2）").arg(percent).arg(fromUtf8(*catcher));
  }
  return DicePanel::tr("💥 バースト率 %1%").arg(percent);
}

QString stopPreviewText(const GameState& state) {
  const StopPreview preview = stopPreview(state, builtInBalance());
  if (preview.recoilDowns) {
    return DicePanel::tr("🛑 STOP → 🩸 反動でHP 0（ダメージなし）");
  }
  QString text = DicePanel::tr("🛑 STOP → %1ダメージ").arg(preview.dealt);
  if (preview.evasion) {
    text += DicePanel::tr("（回避率 %1%）").arg(std::lround(*preview.evasion * 100));
  }
  if (preview.lethal) {
    text += DicePanel::tr(" ☠️ 撃破");
  }
  return text;
}

DicePanel::DicePanel(const AnimationPace& pace, const TextLanguage& language, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_die(new DiceAnim(pace)),
      m_info(new QToolButton),
      m_foresightFace(makeTextLabel(QString(), 20, true, theme::bright(theme::Accent::purple))),
      m_death(new QWidget),
      m_bankArea(new QWidget),
      m_bank(makeTextLabel(QString(), 18)),
      m_bustChance(makeTextLabel(QString(), 13, false, theme::softTextColor())),
      m_stopPreview(makeTextLabel(QString(), 14, true, theme::bright(theme::Accent::cyan))),
      m_roll(actionButton(tr("ROLL"), QStringLiteral("rollButton"))),
      m_stop(actionButton(tr("STOP"), QStringLiteral("stopButton"))) {
  bindAction(m_roll, Roll{});
  bindAction(m_stop, Stop{});
  m_info->setObjectName(QStringLiteral("diceInfoButton"));
  bindCommand(m_info, Command{CommandName::diceFaces});
  m_info->setIcon(icons::info(theme::textColor()));
  m_info->setIconSize(QSize(24, 24));
  m_info->setToolTip(tr("出目確認"));
  m_info->setAutoRaise(true);
  m_info->setCursor(Qt::PointingHandCursor);
  connect(m_info, &QToolButton::clicked, this, &DicePanel::diceInfoClicked);

  auto* foresight = new QWidget;
  auto* foresightColumn = new QVBoxLayout(foresight);
  foresightColumn->setContentsMargins(0, 0, 0, 0);
  foresightColumn->setSpacing(2);
  foresightColumn->addWidget(makeTextLabel(tr("🔮 先読み"), 12, true));
  foresightColumn->addWidget(m_foresightFace);
  m_foresightFace->setObjectName(QStringLiteral("foresightFace"));
  m_foresight = tintedBox(foresight, theme::Accent::purple, 0.3, 2);
  m_foresight->setObjectName(QStringLiteral("foresightBox"));
  m_foresight->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

  auto* dieRow = new QHBoxLayout;
  dieRow->setSpacing(4);
  dieRow->addWidget(m_die);
  dieRow->addWidget(m_info, 0, Qt::AlignVCenter);
  auto* left = new QVBoxLayout;
  left->setSpacing(8);
  left->addLayout(dieRow);
  left->addWidget(m_foresight, 0, Qt::AlignLeft);
  left->addStretch();

  auto* deathColumn = new QVBoxLayout(m_death);
  deathColumn->setContentsMargins(0, 0, 0, 0);
  EmojiLabel* down = makeTextLabel(tr("💀 HP 0！"), 20, true, theme::bright(theme::Accent::red));
  down->setObjectName(QStringLiteral("deathHeading"));
  EmojiLabel* choice =
      makeTextLabel(tr("再振りトークンで復活するか、諦めるか選択してください"), 14);
  choice->setObjectName(QStringLiteral("deathInstruction"));
  deathColumn->addWidget(down);
  deathColumn->addWidget(choice);
  deathColumn->addStretch();

  m_bank->setObjectName(QStringLiteral("bankLabel"));
  m_bustChance->setObjectName(QStringLiteral("bustChanceLabel"));
  m_stopPreview->setObjectName(QStringLiteral("stopPreviewLabel"));
  connect(m_roll, &QPushButton::clicked, this, &DicePanel::rollClicked);
  connect(m_stop, &QPushButton::clicked, this, &DicePanel::stopClicked);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addWidget(m_roll, 1);
  buttons->addWidget(m_stop, 1);
  // The bust chance, whose length varies (and wraps in a narrow window),
  // comes under ROLL and STOP, so they never move.
  auto* bankColumn = new QVBoxLayout(m_bankArea);
  bankColumn->setContentsMargins(0, 0, 0, 0);
  bankColumn->setSpacing(6);
  bankColumn->addWidget(m_bank);
  bankColumn->addLayout(buttons);
  bankColumn->addWidget(m_bustChance);
  bankColumn->addWidget(m_stopPreview);
  bankColumn->addStretch();

  auto* right = new QVBoxLayout;
  right->addWidget(m_death);
  right->addWidget(m_bankArea);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  row->addLayout(left);
  row->addLayout(right, 1);
}

void DicePanel::redraw(const GameState& state, const DicePreset& preset) {
  const BattleFlags& battle = state.battle;
  m_die->setInputs(battle.lastRoll, battle.rollCountThisBattle);
  m_foresight->setVisible(battle.foresightNext.has_value());
  if (battle.foresightNext) {
    m_foresightFace->setEmojiText(tr("次: %1").arg(*battle.foresightNext));
  }
  m_death->setVisible(state.pendingDeath);
  m_bankArea->setVisible(!state.pendingDeath);
  m_bank->setEmojiText(tr("Bank: %1").arg(battle.accumulatedDamage));
  m_bustChance->setEmojiText(bustChanceText(state, preset, m_language));
  // Only a bank can be dealt; with none the line would promise nothing.
  m_stopPreview->setVisible(battle.accumulatedDamage >= 1);
  m_stopPreview->setEmojiText(stopPreviewText(state));
  m_rollOffered = isOffered(state, Roll{});
  m_stopOffered = isOffered(state, Stop{});
  enableButtons();
}

void DicePanel::setBusy(bool busy) {
  m_busy = busy;
  enableButtons();
}

void DicePanel::enableButtons() {
  m_roll->setEnabled(!m_busy && m_rollOffered);
  m_stop->setEnabled(!m_busy && m_stopOffered);
}

void DicePanel::describeFight(const QString& status) {
  m_roll->setAccessibleDescription(status);
  m_stop->setAccessibleDescription(status);
}

}  // namespace saikoro
