#pragma once

#include <QWidget>

namespace saikoro {

class IconLabel;

class Card;
class EmojiButton;
class EmojiLabel;
struct GameState;

// The battle view's first panel: the equipped skills in one tappable row (or
// "スキル: 未装備"), and under it the little extra's button when that skill
// is equipped, or a note that the skills act on their own.
class SkillPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SkillPanel(QWidget* parent = nullptr);

  void redraw(const GameState& state);

 signals:
  void skillRowClicked();
  void littleExtraClicked();

 private:
  Card* m_row;
  IconLabel* m_icon;
  EmojiLabel* m_title;
  EmojiButton* m_littleExtra;
  EmojiLabel* m_passiveNote;
};

}  // namespace saikoro
