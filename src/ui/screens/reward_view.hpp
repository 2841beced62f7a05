#pragma once

#include <optional>

#include "core/models.hpp"
#include "ui/screens/run_view.hpp"

namespace saikoro {

class EmojiLabel;
class LogView;
class RunLogModel;
class RunWatch;

// After a won battle: the gold held, one button per reward choice, or the
// button "次へ進む" when none is pending, and the run log, newest line first.
// A choice calls the controller's selectReward with its position.
class RewardView : public RunView {
  Q_OBJECT

 public:
  explicit RewardView(const RunWatch& run, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;

 private:
  void rebuildChoices(const std::optional<RewardChoices>& choices);

  EmojiLabel* m_gold;
  QWidget* m_choices;
  RunLogModel* m_logModel;
  LogView* m_log;
  bool m_drawn = false;
  std::optional<RewardChoices> m_shownChoices;
};

}  // namespace saikoro
