#pragma once

#include "ui/screens/run_view.hpp"

namespace saikoro {

class EmojiLabel;
class LogView;
class RunLogModel;
class RunScreen;
class RunWatch;

// The end of a run: the verdict, the floor reached, the gold held, the two
// ways to a new run and the run log, newest line first. Both buttons stop
// all audio and replace the run screen: "同じプリセットで再挑戦" with a skill
// selection screen for the same preset, "プリセット選択へ戻る" with a preset
// screen.
class RunEndView : public RunView {
  Q_OBJECT

 public:
  RunEndView(const RunWatch& run, RunScreen& runScreen, QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;

 private:
  EmojiLabel* m_verdict;
  EmojiLabel* m_reached;
  EmojiLabel* m_gold;
  RunLogModel* m_logModel;
  LogView* m_log;
};

}  // namespace saikoro
