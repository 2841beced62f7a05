#pragma once

#include <optional>

#include "ui/screens/run_view.hpp"

class QVBoxLayout;

namespace saikoro {

class ScrollingColumn;
class RunWatch;

// An event: its title and scene, one card per choice (A, B, C) with the
// choice's benefit and cost, and the note that a choice leads straight to
// the battle. A card calls the controller's pickEvent with its position.
class EventView : public RunView {
  Q_OBJECT

 public:
  explicit EventView(const RunWatch& run, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;

 private:
  void showEvent(int eventIndex);

  QVBoxLayout* m_scene;
  ScrollingColumn* m_choices;
  std::optional<int> m_shownEvent;
};

}  // namespace saikoro
