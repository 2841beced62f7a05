#include "ui/screens/run_views.hpp"

#include <QVBoxLayout>

#include "ui/screens/battle_view.hpp"
#include "ui/screens/run_view.hpp"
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

}  // namespace

RunView* createRunView(ViewState view, StateContainer& container, RunScreen&) {
  RunView* created = view == ViewState::battle ? static_cast<RunView*>(new BattleView(container))
                                               : new PlaceholderView(view);
  created->setObjectName(fromUtf8(toString(view)) + QStringLiteral("View"));
  return created;
}

}  // namespace saikoro
