#pragma once

#include <optional>
#include <vector>

#include "app/history/achievements.hpp"
#include "app/record/run_record.hpp"
#include "ui/screens/run_view.hpp"

namespace saikoro {

class EmojiLabel;
class LogView;
class RunLogModel;
class RunScreen;
class RunWatch;

// The end of a run: the verdict, the floor reached, the gold held, the two
// ways to a new run and the run log, newest line first (beside the rest
// in a window wider than tall). Both buttons stop
// all audio and leave the run screen: "同じプリセットで再挑戦" for a skill
// selection screen of the same preset, "プリセット選択へ戻る" for the one
// preset screen beneath. Under the gold, the run's seed and "📝 記録を保存", which writes
// the run's record to a file the player chooses (to replay it with
// saikoro-replay, or to send with a bug report). The achievements the run
// reached first are announced under the verdict, and read with it.
class RunEndView : public RunView {
  Q_OBJECT

 public:
  // `record`: the ended run's record (absent: no seed shown, nothing to
  // save); `reached`: the goals it reached first.
  RunEndView(const RunWatch& run, const TextLanguage& language, RunScreen& runScreen,
             std::optional<RunRecord> record, std::vector<const AchievementGoal*> reached,
             QWidget* parent = nullptr);

  void redraw(const GameState& state, const std::optional<Action>& cause) override;
  Span span() const override { return Span::columnAndSide; }

 private:
  void saveRecord();

  std::optional<RunRecord> m_record;
  std::vector<const AchievementGoal*> m_goalsReached;
  EmojiLabel* m_verdict;
  EmojiLabel* m_achievements;
  EmojiLabel* m_reached;
  EmojiLabel* m_gold;
  EmojiLabel* m_recordNote;
  RunLogModel* m_logModel;
  LogView* m_log;
};

}  // namespace saikoro
