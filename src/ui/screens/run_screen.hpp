#pragma once

#include "core/enums.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/screen.hpp"

class QToolButton;

namespace saikoro {

class Background;
class RunView;
class StateContainer;
struct GameServices;
struct GameState;

// The screen a run is played on: the title line of the run, the background
// picture of the run's view and, over it, the view itself. It starts the
// run's music as it opens (the run's states bring theirs from then on). The
// back control closes it and keeps the run, which the preset screen offers
// to continue; the restart control asks first, then abandons the run (its
// save goes with it) and closes the screen. A run that has ended is not
// asked about.
class RunScreen : public Screen {
  Q_OBJECT

 public:
  explicit RunScreen(GameServices& services, QWidget* parent = nullptr);

 public slots:
  // "同じプリセットで再挑戦": a new skill selection screen for the same preset.
  void retrySamePreset();
  // "プリセット選択へ戻る": back to the one preset screen beneath.
  void returnToPresetSelection();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void retranslate() override;
  void askToRestart();
  // The run's music and effects end as the player leaves the run.
  void stopSounds();
  void redraw(const GameState& state, const std::optional<Action>& cause);
  void showView(ViewState view);
  void offerHints(const GameState& previous, const GameState& next,
                  const std::optional<Action>& cause);
  // The widest the view may grow, by its span and the window's shape.
  void fitViewWidth();

  GameServices& m_services;
  StateContainer& m_container;
  Background* m_background;
  QWidget* m_viewSlot;
  QToolButton* m_restart;
  RunView* m_view = nullptr;
  ViewState m_shownView = ViewState::battle;
  RunWatch m_run;
};

}  // namespace saikoro
