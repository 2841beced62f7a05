// The screens enable exactly what the core offers: whole runs played on the
// real window, by tapping controls, with a check at every step that the
// enabled controls of the shown view (and of the item screen) stand for
// exactly the actions that offeredActions lists for the run's state and the
// rules take.
#include <QAbstractButton>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

#include "core/offers.hpp"
#include "game_window_fixture.hpp"
#include "ui/action_control.hpp"
#include "ui/screens/battle_view.hpp"

namespace saikoro {
namespace {

constexpr int kMaxSteps = 600;

std::set<std::string> texts(const std::vector<Action>& actions) {
  std::set<std::string> all;
  for (const Action& action : actions) {
    all.insert(toString(action));
  }
  return all;
}

QString joined(const std::set<std::string>& all) {
  QStringList list;
  for (const std::string& text : all) {
    list << QString::fromStdString(text);
  }
  return list.join(QStringLiteral(", "));
}

}  // namespace

class OfferedControlsTest : public QObject {
  Q_OBJECT

 private:
  // The enabled controls under `root` that `root` shows, with their actions.
  static std::vector<std::pair<QWidget*, Action>> pressable(QWidget* root) {
    std::vector<std::pair<QWidget*, Action>> found;
    for (QWidget* control : root->findChildren<QWidget*>()) {
      if (const auto action = boundAction(control);
          action && control->isVisibleTo(root) && control->isEnabled()) {
        found.emplace_back(control, *action);
      }
    }
    return found;
  }

  // The items whose use the item screen offers: each item is selected in
  // turn and its "使用する" looked for; the screen is closed again.
  // The dialogs lie over the whole window, not inside the screen.
  static QWidget* inWindow(GameWindowFixture& app, const QString& name) {
    for (QWidget* control : app.window->findChildren<QWidget*>(name)) {
      if (control->isVisible()) {
        return control;
      }
    }
    return nullptr;
  }

  std::vector<Action> itemUses(GameWindowFixture& app) {
    std::vector<Action> uses;
    app.press(QStringLiteral("itemButton"));
    if (inWindow(app, QStringLiteral("itemScreen")) == nullptr) {
      QTest::qFail("the item screen did not open", __FILE__, __LINE__);
      return uses;
    }
    // Without any item held the screen lists none.
    for (const ItemType item : allValues<ItemType>()) {
      QWidget* choice = inWindow(app, QStringLiteral("itemChoice_") + fromUtf8(toString(item)));
      if (choice == nullptr) {
        continue;
      }
      GameWindowFixture::tap(choice);
      app.settle();
      if (QWidget* use = inWindow(app, QStringLiteral("useItemButton"));
          use != nullptr && use->isEnabled()) {
        uses.push_back(*boundAction(use));
      }
    }
    QTest::keyClick(app.window.get(), Qt::Key_Escape);
    app.settle();
    return uses;
  }

  // Checks that the shown view's enabled controls stand for exactly the
  // offered actions; returns the controls.
  std::vector<std::pair<QWidget*, Action>> checkControls(GameWindowFixture& app, int step) {
    const GameState state = app.state();
    QWidget* view = app.shown(fromUtf8(toString(state.view)) + QStringLiteral("View"));
    if (view == nullptr) {
      QTest::qFail("no view shown", __FILE__, __LINE__);
      return {};
    }
    auto controls = pressable(view);
    std::vector<Action> shown;
    for (const auto& [control, action] : controls) {
      shown.push_back(action);
    }
    if (state.view == ViewState::battle) {
      const std::vector<Action> uses = itemUses(app);
      shown.insert(shown.end(), uses.begin(), uses.end());
    }
    // An offer the rules still refuse (the reroll without the gold) is shown
    // disabled with its reason.
    std::vector<Action> taken = offeredActions(state);
    std::erase_if(taken, [&state](const Action& action) {
      const std::optional<Refusal> refusal = refusalOf(state, action);
      return refusal && refusal->offered;
    });
    const std::set<std::string> offered = texts(taken);
    const std::set<std::string> enabled = texts(shown);
    if (enabled != offered) {
      QTest::qFail(
          qPrintable(QStringLiteral("step %1, view %2 on floor %3: enabled [%4], offered [%5]")
                         .arg(step)
                         .arg(fromUtf8(toString(state.view)))
                         .arg(state.floor)
                         .arg(joined(enabled), joined(offered))),
          __FILE__, __LINE__);
    }
    return controls;
  }

  // Waits until the battle's pacing is over.
  static bool idle(GameWindowFixture& app) {
    return QTest::qWaitFor([&app] {
      app.settle();
      auto* battle = app.shown<BattleView>(QStringLiteral("battleView"));
      return battle == nullptr || !battle->isBusy();
    });
  }

  // Plays one run to its end, choosing among the enabled controls with
  // `picks`, and checks every step; adds the views shown to `seen`.
  void playChecked(int preset, std::uint64_t seed, std::set<ViewState>& seen) {
    GameWindowFixture app([seed] { return std::make_unique<DefaultRng>(seed); });
    QVERIFY2(app.startRun(preset, 0), "the run did not start");
    // The skill on offer is drawn anew each time; the run gets a fixed one.
    app.publish({.equippedSkills = SkillList{SkillType::lifeInsurance},
                 .ownedSkills = SkillList{SkillType::lifeInsurance}});
    std::mt19937_64 picks(seed);
    for (int step = 0; step < kMaxSteps && app.state().view != ViewState::runEnd; ++step) {
      QVERIFY2(idle(app), "the battle's pacing never ended");
      const GameState state = app.state();
      seen.insert(state.view);
      if (state.view == ViewState::runEnd) {
        break;  // the last paced press ended the run
      }
      auto controls = checkControls(app, step);
      if (QTest::currentTestFailed()) {
        return;
      }
      // Effect descriptions change nothing: they are checked, not pressed.
      std::erase_if(controls, [](const auto& entry) {
        return std::holds_alternative<ShowEffectDescription>(entry.second);
      });
      QVERIFY2(!controls.empty(), "nothing to press");
      // Mostly a sensible player, so that runs get far: ROLL until the bank
      // would win, then STOP; now and then any other control.
      const bool anyControl = picks() % 4 == 0;
      QWidget* chosen = controls[picks() % controls.size()].first;
      for (const auto& [control, action] : controls) {
        const bool wins = stopDefeatsEnemy(state, builtInBalance());
        if (!anyControl && ((std::holds_alternative<Stop>(action) && wins) ||
                            (std::holds_alternative<Roll>(action) && !wins))) {
          chosen = control;
        }
      }
      GameWindowFixture::tap(chosen);
      app.settle();
    }
    QCOMPARE(app.viewName(), QStringLiteral("runEnd"));
  }

 private slots:
  // A run on the test preset goes through every view up to the boss; a run
  // on the gamble preset busts and dies.
  void everyStepEnablesExactlyTheOfferedActions() {
    std::set<ViewState> seen;
    for (const auto& [preset, seed] : {std::pair{4, 1u}, std::pair{3, 5u}}) {
      playChecked(preset, seed, seen);
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    QCOMPARE(seen.size(), allValues<ViewState>().size());
  }

  // A pending death, with and without the reroll token (and with the turn's
  // item already used): the give-up button and the token, never ROLL nor
  // another item.
  void aPendingDeathOffersTheGiveUpAndTheToken() {
    for (const int tokens : {0, 1}) {
      GameWindowFixture app([] { return std::make_unique<DefaultRng>(1); });
      QVERIFY(app.startRun(0, 0));
      app.publish(
          {.player = PlayerState{0, 40},
           .inventory =
               app.state().inventory.set(ItemType::rerollToken, tokens).set(ItemType::healPack, 1),
           .usedItemThisTurn = true,
           .pendingDeath = true});
      checkControls(app, 0);
      const std::vector<Action> offered = offeredActions(app.state());
      const auto has = [&offered](const Action& action) {
        return std::find(offered.begin(), offered.end(), action) != offered.end();
      };
      QVERIFY(has(AcceptDeath{}));
      QCOMPARE(has(UseItem{ItemType::rerollToken}), tokens == 1);
      QVERIFY(!has(UseItem{ItemType::healPack}));
      QVERIFY(!has(Roll{}));
    }
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::OfferedControlsTest)
#include "offered_controls_test.moc"
