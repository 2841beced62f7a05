#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "core/models.hpp"

namespace saikoro {

class EmojiLabel;
class EnemyPicture;
class FlowLayout;

// The text of an effect chip: icon, label and, when the count is above 0,
// the count and "T" ("🌀歪み2T", "🌀歪み").
QString effectChipText(EventEffectType effect, int count);

// The text of the enemy's next attack: "👿 次の攻撃: 8", or with a range
// when a STOP and a bust would be answered differently ("👿 次の攻撃: 5〜8").
QString enemyAttackText(const GameState& state);

// The battle view's second panel: the enemy's picture and line, its ability
// and next attack, the player's hit points, a chip for each running timed
// effect and one for each armed item (its description shows on a tap).
class CombatantsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CombatantsPanel(QWidget* parent = nullptr);

  void redraw(const GameState& state);

  EnemyPicture* picture() const { return m_picture; }

 signals:
  void effectClicked(EventEffectType effect);

 private:
  void rebuildChips(const Effects& effects);
  void rebuildArmedChips(const std::vector<ItemType>& armed);

  EnemyPicture* m_picture;
  EmojiLabel* m_enemyLine;
  EmojiLabel* m_ability;
  EmojiLabel* m_attack;
  EmojiLabel* m_playerLine;
  QWidget* m_chips;
  FlowLayout* m_chipLayout;
  Effects m_shownEffects;
  QWidget* m_armedChips;
  FlowLayout* m_armedLayout;
  std::vector<ItemType> m_shownArmed;
};

}  // namespace saikoro
