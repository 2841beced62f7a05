#pragma once

#include "ui/screens/run_view.hpp"

namespace saikoro {

class RunWatch;

// The stop before the floor-6 boss: a free heal or the shop. Its texts are
// fixed; the heal card calls the controller's bossHeal, the shop card
// bossShop.
class BossPrepView : public RunView {
  Q_OBJECT

 public:
  explicit BossPrepView(const RunWatch& run, QWidget* parent = nullptr);

  void redraw(const GameState&, const std::optional<Action>&) override {}
};

}  // namespace saikoro
