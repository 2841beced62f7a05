#include "ui/screens/run_views.hpp"

#include <QVBoxLayout>

#include "ui/screens/boss_prep_view.hpp"
#include "ui/screens/event_view.hpp"
#include "ui/screens/reward_view.hpp"
#include "ui/screens/run_end_view.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/screens/shop_view.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/panel.hpp"

namespace saikoro {

namespace {

// Stands in for a view that is not built yet: a panel with the view's name.
class PlaceholderView : public RunView {
 public:
  explicit PlaceholderView(ViewState view) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Panel(new EmojiLabel(fromUtf8(toString(view)))));
    layout->addStretch();
  }

  void redraw(const GameState&) override {}
};

RunView* makeView(ViewState view, StateContainer& container, RunScreen& runScreen) {
  switch (view) {
    case ViewState::reward:
      return new RewardView(container);
    case ViewState::shop:
      return new ShopView(container);
    case ViewState::event:
      return new EventView(container);
    case ViewState::bossPrep:
      return new BossPrepView(container);
    case ViewState::runEnd:
      return new RunEndView(runScreen);
    case ViewState::battle:
      break;
  }
  return new PlaceholderView(view);
}

}  // namespace

RunView* createRunView(ViewState view, StateContainer& container, RunScreen& runScreen) {
  RunView* created = makeView(view, container, runScreen);
  created->setObjectName(fromUtf8(toString(view)) + QStringLiteral("View"));
  return created;
}

}  // namespace saikoro
