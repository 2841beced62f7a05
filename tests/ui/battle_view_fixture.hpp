#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

#include "app/state_container.hpp"
#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "test_language.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/state_watch.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

// An enumeration value by name ("none" when absent), for comparisons that
// print what they found.
template <class E>
QString nameOf(std::optional<E> value) {
  return value ? fromUtf8(toString(*value)) : QStringLiteral("none");
}

// A fresh enemy by its id ("n1", "m2", "boss4"), with every field of its
// table entry, as the floors bring it.
inline EnemyState enemyWithId(std::string_view id) {
  if (const std::optional<EnemyState> enemy = enemyById(id, builtInBalance())) {
    return *enemy;
  }
  QTest::qFail("no enemy with that id", __FILE__, __LINE__);
  return {};
}

// A battle view alone in a 520 x 900 window, over a run of the normal preset
// whose draws come from a script, redrawn on every state the run publishes
// (as the run screen does). Set the situation up first, then open the view:
// what the setup changes is then what the view starts with.
class BattleHarness {
 public:
  BattleHarness()
      : container([this] {
          auto rng = std::make_unique<ScriptedRng>();
          m_rng = rng.get();
          return rng;
        }) {
    window.resize(520, 900);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
  }

  GameNotifier& game() { return container.game(); }
  const GameState& state() { return game().state(); }

  void setUp(const GameStateChanges& changes) {
    game().replaceStateForSetup(state().copyWith(changes));
  }
  void setUpFlags(const BattleFlagsChanges& changes) {
    setUp({.battle = state().battle.copyWith(changes)});
  }
  void give(ItemType item, int count) { setUp({.inventory = state().inventory.set(item, count)}); }

  // Positions among the die's faces (0 is the face 1 of every preset).
  void draws(std::initializer_list<int> positions) {
    game();
    for (const int position : positions) {
      m_rng->pushInt(position);
    }
  }
  // Answers to nextDouble, in order with the positions above.
  void chances(std::initializer_list<double> values) {
    game();
    for (const double value : values) {
      m_rng->pushDouble(value);
    }
  }
  std::size_t drawsLeft() const { return m_rng->remaining(); }

  BattleView& open() {
    watch = std::make_unique<RunWatch>(
        container, [this](const GameState&, const GameState& next,
                          const std::optional<Action>& cause) { view->redraw(next, cause); });
    view = new BattleView(*watch, testLanguage().shown(), container, pace);
    view->setObjectName(QStringLiteral("battleView"));
    window.layout()->addWidget(view);
    window.show();
    view->redraw(state(), std::nullopt);
    QCoreApplication::processEvents();
    return *view;
  }

  // A control of the window (the view or an open dialog) by name, or null.
  template <class W = QWidget>
  W* find(const QString& name) {
    return window.findChild<W*>(name);
  }

  // Taps a control the way a player does: a click in its middle.
  static void tap(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  }

  StateContainer container;
  // The view's pace, as the settings would hold it: change it to see the
  // view follow at once.
  AnimationPace pace;
  QWidget window;
  // The view's run, watched as the run screen watches it.
  std::unique_ptr<RunWatch> watch;
  BattleView* view = nullptr;

 private:
  ScriptedRng* m_rng = nullptr;
};

// The plain texts of the labels shown in `root`, buttons' labels included,
// in the order they were made.
inline QStringList labelTexts(const QWidget* root) {
  QStringList texts;
  for (const EmojiLabel* label : root->findChildren<EmojiLabel*>()) {
    if (label->isVisibleTo(root)) {
      texts << label->plainText();
    }
  }
  return texts;
}

}  // namespace saikoro
