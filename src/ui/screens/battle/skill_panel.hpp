#pragma once

#include <QWidget>

namespace saikoro {

class Card;
class EmojiButton;
class EmojiLabel;
class IconLabel;
class TextLanguage;
struct GameState;

// The battle view's first panel: the equipped skills in one tappable row (or
// "スキル: 未装備"), and under it the little extra's button when that skill
// is equipped, or a note that the skills act on their own. The skills are
// named in the language given, which outlives the panel.
class SkillPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SkillPanel(const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state);

 signals:
  void skillRowClicked();
  void littleExtraClicked();

 private:
  const TextLanguage& m_language;
  Card* m_row;
  IconLabel* m_icon;
  EmojiLabel* m_title;
  EmojiButton* m_littleExtra;
  EmojiLabel* m_passiveNote;
};

}  // namespace saikoro
