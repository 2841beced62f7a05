#pragma once

#include <QWidget>

namespace saikoro {

struct GameState;

// One of the six views the run screen shows over its background, one per
// ViewState. The run screen makes a view when the run's `view` takes its
// value, calls redraw with that state and with every state published while
// the value stays, and removes the view when the value changes. A view reads
// the controller from the state container to call its actions.
class RunView : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  virtual void redraw(const GameState& state) = 0;
};

}  // namespace saikoro
