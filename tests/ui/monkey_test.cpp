// A monkey on the game's real window: thousands of random taps on its
// controls, clicks anywhere and key presses, offscreen, from a seed. Nothing
// may crash, assert or warn; a battle view that is not pacing a press must
// offer ROLL (and STOP with a bank), and every pacing must come to an end.

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>

#include "game_window_fixture.hpp"
#include "ui/screens/battle_view.hpp"

namespace saikoro {
namespace {

constexpr int kEventsPerSeed = 1000;
// Every so many events the monkey lets the pacing of ROLL and STOP end
// before it looks at the battle view again.
constexpr int kEventsBetweenPauses = 100;
// The last events, shown when a check fails.
constexpr int kTrailLength = 25;

const Qt::Key kKeys[] = {Qt::Key_Space, Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Escape,
                         Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
                         Qt::Key_Up,    Qt::Key_Down,    Qt::Key_R,     Qt::Key_S};

// Plays like a player: every tap and key goes to the window, which hands it
// to whatever is under the pointer or has the focus, sliding screens and
// dialogs included.
class Monkey {
 public:
  Monkey(GameWindowFixture& game, std::uint64_t seed) : m_game(game), m_random(seed) {}

  // One random event, then mostly no wait, sometimes one long enough for a
  // pacing to move on.
  void act() {
    const int kind = pick(100);
    if (kind < 65) {
      tapSomeControl();
    } else if (kind < 85) {
      tapAt(QPoint(pick(window().width()), pick(window().height())), QStringLiteral("somewhere"));
    } else {
      pressSomeKey();
    }
    const int wait = pick(100);
    if (wait < 90) {
      QCoreApplication::processEvents();
    } else if (wait < 98) {
      QTest::qWait(20);
    } else {
      QTest::qWait(200);
    }
  }

  QString trail() const { return m_trail.join(QStringLiteral("\n")); }

 private:
  ScreenStack& window() { return m_game.stack(); }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  // The event and the screens it met, bottom first.
  void note(const QString& event) {
    m_trail << QStringLiteral("%1 [%2]").arg(event, m_game.screens().join(QStringLiteral(", ")));
    if (m_trail.size() > kTrailLength) {
      m_trail.removeFirst();
    }
  }

  // The middle of a control shown anywhere in the window, on sliding screens
  // and covered ones too: a player taps what is drawn there.
  void tapSomeControl() {
    QList<QPair<QAbstractButton*, QPoint>> shown;
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
      const QPoint middle = button->mapTo(&window(), button->rect().center());
      if (button->isVisible() && window().rect().contains(middle)) {
        shown.append({button, middle});
      }
    }
    if (shown.isEmpty()) {
      return;
    }
    const auto& [button, middle] = shown[pick(static_cast<int>(shown.size()))];
    tapAt(middle, QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text()));
  }

  void tapAt(QPoint at, const QString& what) {
    note(QStringLiteral("tap %1 at (%2, %3)").arg(what).arg(at.x()).arg(at.y()));
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, at);
  }

  void pressSomeKey() {
    const Qt::Key key = kKeys[pick(static_cast<int>(std::size(kKeys)))];
    const QWidget* focus = QApplication::focusWidget();
    note(QStringLiteral("key %1 on %2")
             .arg(QKeySequence(key).toString(),
                  focus != nullptr ? focus->objectName() : QStringLiteral("nothing")));
    QTest::keyClick(window().windowHandle(), key);
  }

  GameWindowFixture& m_game;
  std::mt19937 m_random;
  QStringList m_trail;
};

// Runs draw from DefaultRng seeded from the monkey's seed, each new run the
// next seed: the same taps meet the same dice, though where a tap falls
// within a pacing still depends on the machine's speed.
StateContainer::RngFactory seededRuns(std::uint64_t seed) {
  return [seed, runs = std::uint64_t{0}]() mutable {
    return std::make_unique<DefaultRng>(seed * 1000 + runs++);
  };
}

// The battle view a player can use: on the top screen (the others take no
// input).
QList<BattleView*> shownBattleViews(GameWindowFixture& game) {
  QList<BattleView*> shown;
  for (BattleView* view : game.top()->findChildren<BattleView*>()) {
    if (view->isVisible()) {
      shown << view;
    }
  }
  return shown;
}

// What is wrong with a shown battle view that paces nothing: its controls
// still held back. Empty when nothing is.
QString idleBattleViewProblem(GameWindowFixture& game) {
  if (!game.container.hasGame()) {
    return {};
  }
  const GameState& state = game.container.game().state();
  for (BattleView* view : shownBattleViews(game)) {
    if (view->isBusy() || state.view != ViewState::battle) {
      continue;
    }
    const auto* roll = view->findChild<QAbstractButton*>(QStringLiteral("rollButton"));
    const auto* stop = view->findChild<QAbstractButton*>(QStringLiteral("stopButton"));
    const bool bank = state.battle.accumulatedDamage >= 1;
    if (!roll->isEnabled() || stop->isEnabled() != bank) {
      return QStringLiteral("idle battle view with ROLL %1abled, STOP %2abled and a bank of %3")
          .arg(roll->isEnabled() ? "en" : "dis", stop->isEnabled() ? "en" : "dis")
          .arg(state.battle.accumulatedDamage);
    }
  }
  return {};
}

bool anyBattleViewBusy(GameWindowFixture& game) {
  const QList<BattleView*> views = shownBattleViews(game);
  return std::any_of(views.begin(), views.end(), [](BattleView* view) { return view->isBusy(); });
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

  void randomPlayNeverLeavesTheBattleViewDisabled_data() {
    QTest::addColumn<int>("seed");
    for (int seed : {1, 2, 3}) {
      QTest::addRow("seed %d", seed) << seed;
    }
  }

  void randomPlayNeverLeavesTheBattleViewDisabled() {
    QFETCH(int, seed);
    GameWindowFixture game(seededRuns(static_cast<std::uint64_t>(seed)));
    Monkey monkey(game, static_cast<std::uint64_t>(seed));
    const auto failure = [&](const QString& problem, int events) {
      return QStringLiteral("%1 after %2 events; the last ones:\n%3")
          .arg(problem)
          .arg(events)
          .arg(monkey.trail());
    };
    for (int events = 1; events <= kEventsPerSeed; ++events) {
      monkey.act();
      if (events % kEventsBetweenPauses == 0) {
        QVERIFY2(QTest::qWaitFor([&] { return !anyBattleViewBusy(game); }),
                 qPrintable(failure(QStringLiteral("a pacing that never ends"), events)));
      }
      const QString problem = idleBattleViewProblem(game);
      QVERIFY2(problem.isEmpty(), qPrintable(failure(problem, events)));
    }
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::MonkeyTest)
#include "monkey_test.moc"
