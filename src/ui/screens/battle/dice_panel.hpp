#pragma once

#include <QWidget>

class QPushButton;
class QToolButton;

namespace saikoro {

class DiceAnim;
class EmojiLabel;
class FramedBox;
class TextLanguage;
struct AnimationPace;
struct DicePreset;
struct GameState;

// The chance that the next ROLL busts, in whole percent, and what would
// catch a 1: "💥 バースト率 17%", "💥 バースト率 0%（セーフティネット）", the
// catcher named in `language`.
QString bustChanceText(const GameState& state, const DicePreset& preset,
                       const TextLanguage& language);

// What a STOP now deals after every modifier, with the evading boss's
// chance to dodge it and a mark when it brings the enemy down:
// "🛑 STOP → 12ダメージ（回避率 24%） ☠️ 撃破".
QString stopPreviewText(const GameState& state);

// The battle view's third panel. Left: the die with its info button and,
// while a face is foreseen, the foresight box. Right: the bank with ROLL and
// STOP, or, while a death is pending, what the player must decide.
class DicePanel : public QWidget {
  Q_OBJECT

 public:
  // The die spins as `pace` says; the rules' texts are told in `language`.
  // Both outlive the panel.
  DicePanel(const AnimationPace& pace, const TextLanguage& language, QWidget* parent = nullptr);

  // `preset`: the run's die preset, which the die's faces come from before
  // a reward changes it.
  void redraw(const GameState& state, const DicePreset& preset);
  // While a ROLL or STOP press is under way both are disabled; the rest of
  // the panel stays as drawn.
  void setBusy(bool busy);

  DiceAnim* die() const { return m_die; }
  // Gives ROLL and STOP the fight's status to tell a screen reader.
  void describeFight(const QString& status);

 signals:
  void diceInfoClicked();
  void rollClicked();
  void stopClicked();

 private:
  const TextLanguage& m_language;
  DiceAnim* m_die;
  QToolButton* m_info;
  FramedBox* m_foresight;
  EmojiLabel* m_foresightFace;
  QWidget* m_death;
  QWidget* m_bankArea;
  EmojiLabel* m_bank;
  EmojiLabel* m_bustChance;
  EmojiLabel* m_stopPreview;
  QPushButton* m_roll;
  QPushButton* m_stop;
  bool m_busy = false;
  bool m_rollOffered = false;
  bool m_stopOffered = false;

  void enableButtons();
};

}  // namespace saikoro
