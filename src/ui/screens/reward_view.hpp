#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/run_view.hpp"

namespace saikoro {

class LogView;
class RunLogModel;
class RunWatch;
class StatusPanel;

// After a won battle: the gold and hit points held with the skill management
// control, one button per reward choice (its label and what it does), or the
// button "次へ進む" when none is pending, and the run log, newest line first (beside the rest in a
// window wider than tall). A choice calls the controller's selectReward with its position.
class RewardView : public RunView {
  Q_OBJECT

 public:
  RewardView(const RunWatch& run, const TextLanguage& language, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;
  Span span() const override { return Span::columnAndSide; }

 private:
  void rebuildChoices(const GameState& state);

  StatusPanel* m_status;
  QWidget* m_choices;
  RunLogModel* m_logModel;
  LogView* m_log;
  bool m_drawn = false;
  std::optional<RewardChoices> m_shownChoices;
};

}  // namespace saikoro
