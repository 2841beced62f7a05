#pragma once

#include <QList>

#include "ui/state_watch.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

class ListTile;
class StateContainer;

// The first screen: every die preset in table order, a check mark on the
// chosen one. Tapping a preset stores its index and opens the skill
// selection screen over this one.
class PresetScreen : public Screen {
  Q_OBJECT

 public:
  explicit PresetScreen(StateContainer& container, QWidget* parent = nullptr);

 private:
  void choose(int index);
  void redraw();

  StateContainer& m_container;
  QList<ListTile*> m_rows;
  ContainerWatch m_watch;
};

}  // namespace saikoro
