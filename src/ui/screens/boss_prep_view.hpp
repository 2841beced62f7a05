#pragma once

#include "ui/screens/run_view.hpp"

namespace saikoro {

class EmojiLabel;
class RunWatch;
class StatusPanel;
struct PlayerState;

// What the free heal would leave: "HP 26 → 46".
QString bossHealResultText(const PlayerState& player);

// The stop before the floor-6 boss: the gold and hit points held with the
// skill management control, the bosses that may wait, then a free heal
// (with the hit points it leaves) or the shop. The heal card
// calls the controller's bossHeal, the shop card bossShop.
class BossPrepView : public RunView {
  Q_OBJECT

 public:
  BossPrepView(const RunWatch& run, const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;

 private:
  StatusPanel* m_status;
  EmojiLabel* m_healResult;
};

}  // namespace saikoro
