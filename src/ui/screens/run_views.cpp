#include "ui/screens/run_views.hpp"

#include "app/state_container.hpp"
#include "ui/game_services.hpp"
#include "ui/history/run_history.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/screens/boss_prep_view.hpp"
#include "ui/screens/event_view.hpp"
#include "ui/screens/reward_view.hpp"
#include "ui/screens/run_end_view.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/screens/shop_view.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/stray_click_guard.hpp"

namespace saikoro {

namespace {

// What the run that just ended reached first, as the history kept it: it
// hears of a run's end before the run screen does.
std::vector<const AchievementGoal*> reachedByLastRun(const RunHistory* history) {
  return history != nullptr ? history->reachedByLastRun() : std::vector<const AchievementGoal*>{};
}

RunView* makeView(ViewState view, const GameServices& services, const RunWatch& run,
                  RunScreen& runScreen) {
  StateContainer& container = services.container;
  const TextLanguage& language = services.language;
  switch (view) {
    case ViewState::battle:
      break;
    case ViewState::reward:
      return new RewardView(run, language);
    case ViewState::shop:
      return new ShopView(run, language);
    case ViewState::event:
      return new EventView(run, language);
    case ViewState::bossPrep:
      return new BossPrepView(run, language);
    case ViewState::runEnd:
      return new RunEndView(run, language, runScreen, container.record(),
                            reachedByLastRun(services.history));
  }
  return new BattleView(run, language, container, services.pace);
}

}  // namespace

RunView* createRunView(ViewState view, const GameServices& services, const RunWatch& run,
                       RunScreen& runScreen) {
  RunView* created = makeView(view, services, run, runScreen);
  created->setObjectName(fromUtf8(toString(view)) + QStringLiteral("View"));
  new StrayClickGuard(created);
  return created;
}

}  // namespace saikoro
