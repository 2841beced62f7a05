#pragma once

#include <QList>

#include "ui/state_watch.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

class ListTile;
class StateContainer;

// The first screen: every die preset in table order, a check mark on the
// chosen one. Tapping a preset stores its index and opens the skill
// selection screen over this one. While a run is in progress (left with the
// back control, or restored at launch), "続きから" at the top shows where it
// stands and opens it again; a preset tapped then asks first whether to
// abandon that run.
class PresetScreen : public Screen {
  Q_OBJECT

 public:
  explicit PresetScreen(StateContainer& container, QWidget* parent = nullptr);

 private:
  void choose(int index);
  void startNewRun(int index);
  void resumeRun();
  void redraw();

  void showEvent(QShowEvent* event) override;

  StateContainer& m_container;
  ListTile* m_continue;
  QList<ListTile*> m_rows;
  ContainerWatch m_watch;
};

}  // namespace saikoro
