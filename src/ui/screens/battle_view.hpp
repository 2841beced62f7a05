#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/run_view.hpp"

namespace saikoro {

class CombatantsPanel;
class DamageOverlay;
class DicePanel;
class ItemPanel;
class LogView;
class Panel;
class RunLogModel;
class ScrollingColumn;
class SidePart;
class SkillPanel;
class StateContainer;
struct AnimationPace;

// The view of a fight: skills, enemy and player, the die with the bank and
// ROLL/STOP, items, and the run log, newest first, under them or, in a
// window wider than tall, beside them. Every control calls one
// controller action; ROLL and STOP are paced (a short pause before the
// action and after it, with both disabled, as long as `pace` says; none at
// instant speed), and any loss of hit points flashes the view red and
// floats the amount lost (shown still when the screen's effects are
// reduced).
class BattleView : public RunView {
  Q_OBJECT

 public:
  // The pauses of a ROLL and a STOP press, before and after the action, at
  // normal speed.
  static constexpr int kRollLeadMs = 200;
  static constexpr int kRollTrailMs = 300;
  static constexpr int kStopLeadMs = 300;
  static constexpr int kStopTrailMs = 400;

  BattleView(const RunWatch& run, const TextLanguage& language, StateContainer& container,
             const AnimationPace& pace, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;
  Span span() const override { return Span::whole; }
  QWidget* hintAnchor(Hint hint) const override;

  bool isBusy() const { return m_busy; }
  DamageOverlay* damageOverlay() const { return m_overlay; }

 signals:
  // A paced ROLL or STOP press has ended: both can be pressed again.
  void paceEnded();

 public slots:
  void handleRoll();
  void handleStop();
  void triggerDamageFlash(int amount);
  void showItemScreen();
  void showSkillInfo();
  void showDiceInfo();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Dispatches `action` after `leadMs`, and ends the press `trailMs` after
  // that; nothing runs once the view is gone.
  void pace(int leadMs, int trailMs, const Action& action);
  void setBusy(bool busy);
  void fitLogPanel();
  void fitPicture();

  StateContainer& m_container;
  const AnimationPace& m_pace;
  std::optional<GameState> m_state;
  bool m_busy = false;
  std::optional<int> m_lastPlayerHp;

  ScrollingColumn* m_column;
  SkillPanel* m_skills;
  CombatantsPanel* m_combatants;
  DicePanel* m_dice;
  ItemPanel* m_items;
  RunLogModel* m_logModel;
  LogView* m_log;
  Panel* m_logPanel;
  QWidget* m_logArea;  // the heading "LOG" and the log panel
  SidePart* m_logPlace;
  DamageOverlay* m_overlay;
};

}  // namespace saikoro
