#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "core/models.hpp"

namespace saikoro {

class EmojiLabel;
class EnemyPicture;
class FlowLayout;
class TextLanguage;

// The text of an effect chip: icon, label and, when the count is above 0,
// the count and "T" ("🌀歪み2T", "🌀歪み"), in `language`.
QString effectChipText(EventEffectType effect, int count, const TextLanguage& language);

// The description a tap on an effect's chip shows: its icon and the
// effect's description ("🌀 歪み：1が2個追加される（バーストしやすい）"), in
// `language`.
QString effectPopupText(EventEffectType effect, const TextLanguage& language);

// The text of the enemy's next attack: "👿 次の攻撃: 8", or with a range
// when a STOP and a bust would be answered differently ("👿 次の攻撃: 5〜8").
QString enemyAttackText(const GameState& state);

// The boss's ability in its numbers, a line each ("・5以下のダメージは無効");
// empty for an enemy without one. In `language`.
QString bossAbilityNumbersText(const EnemyState& enemy, const TextLanguage& language);

// The battle view's second panel: the enemy's picture and line, its ability
// and next attack, the player's hit points, and one row of chips: one for
// each running timed effect, then one for each armed item (its description
// shows on a tap, in a popup by the chip). The rules' texts are told in the
// language given, which outlives the panel.
class CombatantsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CombatantsPanel(const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state);

  EnemyPicture* picture() const { return m_picture; }

 signals:
  void effectClicked(EventEffectType effect);

 private:
  void rebuildChips(const Effects& effects, const std::vector<ItemType>& armed);

  const TextLanguage& m_language;
  EnemyPicture* m_picture;
  EmojiLabel* m_enemyLine;
  EmojiLabel* m_ability;
  EmojiLabel* m_abilityNumbers;
  EmojiLabel* m_attack;
  EmojiLabel* m_playerLine;
  QWidget* m_chips;
  FlowLayout* m_chipLayout;
  Effects m_shownEffects;
  std::vector<ItemType> m_shownArmed;
};

}  // namespace saikoro
