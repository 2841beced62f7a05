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
// abandon that run. Below the presets, "🎲 シードで遊ぶ" takes a seed for
// the next run, or starts today's daily run (its seed from the date in UTC,
// the same for every player) on the normal preset. "📊 戦績" opens the
// records of past runs.
class PresetScreen : public Screen {
  Q_OBJECT

 public:
  explicit PresetScreen(StateContainer& container, QWidget* parent = nullptr);

 private:
  void choose(int index);
  void startNewRun(int index);
  void resumeRun();
  void askForSeed();
  void startDailyRun();
  void openRecords();
  void redraw();

  void showEvent(QShowEvent* event) override;

  StateContainer& m_container;
  ListTile* m_continue;
  ListTile* m_seed;
  ListTile* m_records;
  QList<ListTile*> m_rows;
  ContainerWatch m_watch;
};

}  // namespace saikoro
