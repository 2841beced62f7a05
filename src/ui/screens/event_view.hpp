#pragma once

#include <optional>

#include "ui/screens/run_view.hpp"

class QVBoxLayout;

namespace saikoro {

class ScrollingColumn;
class RunWatch;
class StatusPanel;
struct EventChoiceOutcome;

// A choice's exact outcome in one line: "→ 💰 12G → 32G ・ 🌀歪み +3T ・
// 💥 1の出る確率 17% → 38%", or "→ 変化なし"; the items and effects named in
// `language`.
QString eventOutcomeText(const EventChoiceOutcome& outcome, const TextLanguage& language);

// An event: its title and scene, the gold and hit points held with the skill
// management control, one card per choice (A, B, C) with the
// choice's benefit and cost and, under them, what it does exactly from
// where the player stands, and the note that a choice leads straight to
// the battle. A card calls the controller's pickEvent with its position.
class EventView : public RunView {
  Q_OBJECT

 public:
  EventView(const RunWatch& run, const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;
  QWidget* hintAnchor(Hint hint) const override;

 private:
  void showEvent(const GameState& state);

  QVBoxLayout* m_scene;
  StatusPanel* m_status;
  ScrollingColumn* m_choices;
  std::optional<int> m_shownEvent;
};

}  // namespace saikoro
