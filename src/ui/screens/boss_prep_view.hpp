#pragma once

#include "ui/screens/run_view.hpp"

namespace saikoro {

class RunWatch;
class StatusPanel;

// The stop before the floor-6 boss: the gold and hit points held with the
// skill management control, then a free heal or the shop. The heal card
// calls the controller's bossHeal, the shop card bossShop.
class BossPrepView : public RunView {
  Q_OBJECT

 public:
  explicit BossPrepView(const RunWatch& run, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;

 private:
  StatusPanel* m_status;
};

}  // namespace saikoro
