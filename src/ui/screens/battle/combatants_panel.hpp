#pragma once

#include <QString>
#include <QWidget>

#include "core/models.hpp"

namespace saikoro {

class EmojiLabel;
class EnemyPicture;
class FlowLayout;

// The text of an effect chip: icon, label and, when the count is above 0,
// the count and "T" ("🌀歪み2T", "🌀歪み").
QString effectChipText(EventEffectType effect, int count);

// The battle view's second panel: the enemy's picture and line, its ability,
// the player's hit points and a chip for each running timed effect.
class CombatantsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CombatantsPanel(QWidget* parent = nullptr);

  void redraw(const GameState& state);

 signals:
  void effectClicked(EventEffectType effect);

 private:
  void rebuildChips(const Effects& effects);

  EnemyPicture* m_picture;
  EmojiLabel* m_enemyLine;
  EmojiLabel* m_ability;
  EmojiLabel* m_playerLine;
  QWidget* m_chips;
  FlowLayout* m_chipLayout;
  Effects m_shownEffects;
};

}  // namespace saikoro
