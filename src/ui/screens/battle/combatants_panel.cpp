#include "ui/screens/battle/combatants_panel.hpp"

#include <fmt/format.h>

#include <QVBoxLayout>
#include <memory>

#include "core/balance.hpp"
#include "core/boss_ability_numbers.hpp"
#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle/battle_parts.hpp"
#include "ui/screens/battle/enemy_picture.hpp"
#include "ui/widgets/chip_popup.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/flow_layout.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

// Picks the chip's tint: these two effects are green, and any other value, including one added
// later, comes out red.
bool isBoon(EventEffectType effect) {
  return effect == EventEffectType::blessing || effect == EventEffectType::focus;
}

// The chip's tint tells a boon (green) from the rest (red); a triangle
// before its text, and a word for assistive tools, tell the same without
// colour.
EmojiButton* effectChip(EventEffectType effect, int count, const TextLanguage& language) {
  const bool boon = isBoon(effect);
  auto* chip = new EmojiButton(effectChipText(effect, count, language));
  chip->setObjectName(QStringLiteral("effectChip_") + fromUtf8(toString(effect)));
  chip->setLeadingIcon(icons::triangle(boon, theme::textColor()), 10);
  chip->setAccessibleDescription(boon ? CombatantsPanel::tr("有利な効果")
                                      : CombatantsPanel::tr("注意する効果"));
  bindAction(chip, ShowEffectDescription{effect});
  theme::setFontSize(chip, 12);
  chip->setPadding(10, 4);
  chip->setTint(
      theme::withOpacity(theme::base(boon ? theme::Accent::green : theme::Accent::red), 0.3));
  chip->setOutline(theme::outlineColor(), 1);
  return chip;
}

int chipHeight(const TextLanguage& language) {
  const std::unique_ptr<EmojiButton> probe(effectChip(EventEffectType::warp, 1, language));
  return probe->sizeHint().height();
}

// What an armed item does, as the item table says it.
QString armedItemDescription(ItemType item, const TextLanguage& language) {
  const std::string_view name = itemName(item);
  const std::optional<ItemSpecX> entry = findItemEntry(name);
  if (!entry) {
    return ruleText(language, "item", name);
  }
  QString text = CombatantsPanel::tr("%1：%2").arg(ruleText(language, "item", name),
                                                   ruleText(language, "item", entry->effect));
  if (entry->drawback != "-") {
    text += CombatantsPanel::tr("（副作用：%1）").arg(ruleText(language, "item", entry->drawback));
  }
  return text;
}

constexpr std::string_view armedIcon(ItemType item) {
  switch (item) {
    case ItemType::safetyNet:
      return "🛡";
    case ItemType::doubler:
      return "🧰";
    case ItemType::limitBreak:
      return "🚀";
    case ItemType::allInSwitch:
      return "🎰";
    // Items without an icon of their own share the bag, so a new item type needs no change here to
    // get a chip.
    default:
      return "🎒";
  }
}

// The chip of an armed item, in the effect chips' style, tinted blue.
EmojiButton* armedChip(ItemType item, const TextLanguage& language) {
  auto* chip =
      new EmojiButton(fromUtf8(armedIcon(item)) + ruleText(language, "item", itemName(item)));
  chip->setObjectName(QStringLiteral("armedChip_") + fromUtf8(toString(item)));
  theme::setFontSize(chip, 12);
  chip->setPadding(10, 4);
  chip->setTint(theme::withOpacity(theme::base(theme::Accent::blue), 0.3));
  chip->setOutline(theme::outlineColor(), 1);
  chip->setToolTip(armedItemDescription(item, language));
  QObject::connect(chip, &EmojiButton::clicked, chip,
                   [chip] { showChipPopup(chip->toolTip(), chip); });
  return chip;
}

}  // namespace

QString enemyAttackText(const GameState& state) {
  const AttackPreview preview = enemyAttackPreview(state);
  if (preview.low() == preview.high()) {
    return CombatantsPanel::tr("👿 次の攻撃: %1").arg(preview.low());
  }
  return CombatantsPanel::tr("👿 次の攻撃: %1〜%2").arg(preview.low()).arg(preview.high());
}

QString effectPopupText(EventEffectType effect, const TextLanguage& language) {
  return fromUtf8(effectIcon(effect)) + QLatin1Char(' ') +
         ruleText(language, "effect", effectDescription(effect).value_or(effectName(effect)));
}

QString bossAbilityNumbersText(const EnemyState& enemy, const TextLanguage& language) {
  QStringList lines;
  for (const std::string& line : bossAbilityLines(enemy.id, builtInBalance(), language)) {
    lines << CombatantsPanel::tr("・%1").arg(fromUtf8(line));
  }
  return lines.join(QLatin1Char('\n'));
}

QString effectChipText(EventEffectType effect, int count, const TextLanguage& language) {
  const QString countText = count > 0 ? CombatantsPanel::tr("%1T").arg(count) : QString();
  return fromUtf8(effectIcon(effect)) + ruleText(language, "effect", effectName(effect)) +
         countText;
}

CombatantsPanel::CombatantsPanel(const TextLanguage& language, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_picture(new EnemyPicture),
      m_enemyLine(makeTextLabel(QString(), 18)),
      m_ability(makeTextLabel(QString(), 14, false, theme::noteTextColor())),
      m_abilityNumbers(makeTextLabel(QString(), 13, false, theme::noteTextColor())),
      m_attack(makeTextLabel(QString(), 14, false, theme::bright(theme::Accent::orange))),
      m_playerLine(makeTextLabel(QString(), 18)),
      m_chips(new QWidget),
      m_chipLayout(new FlowLayout(m_chips)) {
  m_enemyLine->setObjectName(QStringLiteral("enemyLine"));
  m_ability->setObjectName(QStringLiteral("enemyAbility"));
  m_abilityNumbers->setObjectName(QStringLiteral("enemyAbilityNumbers"));
  m_playerLine->setObjectName(QStringLiteral("playerLine"));
  m_attack->setObjectName(QStringLiteral("enemyAttack"));
  m_chips->setObjectName(QStringLiteral("chipRow"));
  // The row keeps the room of one line of chips while none runs, so that a
  // chip coming or going moves nothing beneath (ROLL and STOP above all).
  m_chips->setMinimumHeight(chipHeight(language));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(m_picture);
  column->addWidget(m_enemyLine);
  column->addWidget(m_ability);
  column->addWidget(m_abilityNumbers);
  column->addWidget(m_attack);
  column->addWidget(m_playerLine);
  column->addWidget(m_chips);
}

void CombatantsPanel::redraw(const GameState& state) {
  const EnemyState& enemy = state.enemy;
  m_picture->showAsset(fromUtf8(enemySpriteAsset(enemy)));
  m_enemyLine->setEmojiText((enemy.isBoss ? QStringLiteral("👑 ") : QString()) +
                            tr("Enemy: %1  HP %2/%3")
                                .arg(ruleText(m_language, "enemy", enemy.name))
                                .arg(enemy.hp)
                                .arg(enemy.maxHp));
  m_ability->setVisible(enemy.ability.has_value());
  if (enemy.ability) {
    m_ability->setEmojiText(tr("能力: %1").arg(ruleText(m_language, "boss", *enemy.ability)));
  }
  const QString numbers = bossAbilityNumbersText(enemy, m_language);
  m_abilityNumbers->setVisible(!numbers.isEmpty());
  m_abilityNumbers->setEmojiText(numbers);
  m_attack->setEmojiText(enemyAttackText(state));
  m_playerLine->setEmojiText(tr("Player HP %1/%2").arg(state.player.hp).arg(state.player.maxHp));
  std::vector<ItemType> armed = armedItems(state);
  if (!(state.battle.effects == m_shownEffects) || armed != m_shownArmed) {
    rebuildChips(state.battle.effects, armed);
  }
}

// Chips are remade only when the effects or the armed items change: the
// effects' chips first, in the map's order, then the armed items'.
void CombatantsPanel::rebuildChips(const Effects& effects, const std::vector<ItemType>& armed) {
  m_chipLayout->clear();
  for (const auto& [effect, count] : effects) {
    EmojiButton* chip = effectChip(effect, count, m_language);
    // The description goes to the log too, as ever; the popup shows it
    // where the player looks, also when the log is out of sight.
    connect(chip, &EmojiButton::clicked, this, [this, chip, effect] {
      showChipPopup(effectPopupText(effect, m_language), chip);
      emit effectClicked(effect);
    });
    m_chipLayout->addWidget(chip);
  }
  for (const ItemType item : armed) {
    m_chipLayout->addWidget(armedChip(item, m_language));
  }
  m_shownEffects = effects;
  m_shownArmed = armed;
}

}  // namespace saikoro
