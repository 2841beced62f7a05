#pragma once

#include "ui/screens/run_view.hpp"

namespace saikoro {

class StateContainer;

// The stop before the floor-6 boss: a free heal or the shop. Its texts are
// fixed; the heal card calls the controller's bossHeal, the shop card
// bossShop.
class BossPrepView : public RunView {
  Q_OBJECT

 public:
  explicit BossPrepView(StateContainer& container, QWidget* parent = nullptr);

  void redraw(const GameState&) override {}
};

}  // namespace saikoro
