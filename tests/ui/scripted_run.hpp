#pragma once

// What the tests that play whole runs share: the scripted draws of a run on
// the test preset (every face a 6) and the moves that beat its enemies,
// whatever way the test presses ROLL and STOP (a tap or a key).

#include <QPushButton>
#include <QTest>
#include <memory>

#include "game_window_fixture.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

// A position among the die's faces that is a 6 on the test preset's die,
// also after an adjustment of position 0.
inline constexpr int kSix = 1;

// Bonus-drop draws that drop nothing.
inline constexpr double kDropChance = 0.5;
inline constexpr double kNoDrop = 0.99;

// The reward draw after a normal enemy: below 0.2 the first choice is the
// die's evolution, otherwise its adjustment.
inline constexpr double kOfferEvolution = 0.1;
inline constexpr double kOfferAdjustment = 0.5;

// The shop draws (category, then item) of four offers: 再振りトークン,
// 倍化装置, 回復パック, 浄化装置.
inline void queueShopOffers(GameWindowFixture& app) {
  app.drawInts({0, 0, 400000, 0, 600000, 0, 900000, 0});
}

class ScriptedRun {
 public:
  virtual ~ScriptedRun() = default;

 protected:
  enum class BattleMove { roll, stop };

  // Presses ROLL or STOP the way the test plays.
  virtual void press(BattleMove move) = 0;

  GameWindowFixture& app() { return *m_app; }

  QString title() { return app().top()->titleBar()->title(); }

  QString text(const QString& name) {
    auto* label = app().shown<EmojiLabel>(name);
    return label == nullptr ? QStringLiteral("(no %1)").arg(name) : label->plainText();
  }

  // Makes the move and waits until ROLL can be pressed again or the battle
  // is over.
  void play(BattleMove move) {
    press(move);
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      auto* roll = app().shown<QPushButton>(QStringLiteral("rollButton"));
      return roll == nullptr || roll->isEnabled();
    }));
  }

  void roll(int times, int facePosition = kSix) {
    for (int i = 0; i < times && !QTest::currentTestFailed(); ++i) {
      app().drawInts({facePosition});
      play(BattleMove::roll);
    }
  }

  void stop() { play(BattleMove::stop); }

  // Rolls `rolls` sixes and stops: the enemy falls and the normal enemy's
  // reward is offered (`rewardDraw` picks its first choice).
  void beatNormalEnemy(int rolls, double rewardDraw) {
    roll(rolls);
    app().drawDoubles({kDropChance, kNoDrop, rewardDraw});
    stop();
    QCOMPARE(app().viewName(), QStringLiteral("reward"));
  }

  // The same against a mid-boss, whose reward offers the skills at the two
  // positions among those not owned yet.
  void beatMidBoss(int rolls, int firstSkill, int secondSkill) {
    roll(rolls);
    app().drawDoubles({kDropChance, kNoDrop});
    app().drawInts({firstSkill, secondSkill});
    stop();
    QCOMPARE(app().viewName(), QStringLiteral("reward"));
  }

  void startFreshGame() { m_app = std::make_unique<GameWindowFixture>(); }

  // Ends the test's game; every scripted draw must have been used.
  void endGame() {
    QCOMPARE(app().draws.remaining(), std::size_t{0});
    m_app.reset();
  }

 private:
  std::unique_ptr<GameWindowFixture> m_app;
};

}  // namespace saikoro
