// A whole run played in English, at the default window size (520×900) and
// at the smallest (400×600): on every screen it passes through, and in the
// dialogs a player opens on the way, no Japanese character shows and no
// label cuts or overflows its text. The run is the test preset's (every
// face a 6) with scripted draws, at the instant animation speed.

#include <QTest>

#include "core/models.hpp"
#include "language/game_language.hpp"
#include "scripted_run.hpp"
#include "shown_language_faults.hpp"
#include "test_language.hpp"
#include "ui/settings/animation_pace.hpp"

namespace saikoro {

class EnglishWholeRunTest : public QObject, public ScriptedRun {
  Q_OBJECT

 private:
  void press(BattleMove move) override {
    app().press(move == BattleMove::roll ? QStringLiteral("rollButton")
                                         : QStringLiteral("stopButton"));
  }

  void expectEnglish(const QString& where) {
    app().settle();
    const QStringList found = shownLanguageFaults(where, Shown::english);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
  }

  // Opens a dialog by its control on the top screen, checks it, closes it.
  void checkDialog(const QString& control) {
    app().press(control);
    expectEnglish(control);
    rejectOpenDialogs();
    app().settle();
  }

  void pressAndCheck(const QString& control) {
    app().press(control);
    expectEnglish(QStringLiteral("after %1").arg(control));
  }

 private slots:
  void init() {
    testLanguage().use(GameLanguage::english);
    startFreshGame();
    app().settings.change(Settings{.speed = AnimationSpeed::instant});
  }
  void cleanup() {
    endGame();
    testLanguage().use(GameLanguage::japanese);
  }

  void aWholeRunShowsOnlyEnglishThatFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QSize(520, 900);
    QTest::newRow("smallest size") << QSize(400, 600);
  }

  void aWholeRunShowsOnlyEnglishThatFits() {
    QFETCH(QSize, size);
    app().window->resize(size);
    expectEnglish(QStringLiteral("presetScreen"));
    pressAndCheck(QStringLiteral("presetRow4"));
    while (app().container.randomSkills().front() != SkillType::safety) {
      app().container.invalidateRandomSkills();
    }
    pressAndCheck(QStringLiteral("skillCard0"));
    pressAndCheck(QStringLiteral("startButton"));
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
    roll(1);
    expectEnglish(QStringLiteral("a battle's first roll"));
    checkDialog(QStringLiteral("diceInfoButton"));
    checkDialog(QStringLiteral("skillRow"));

    // Floor 1: the heal; floor 2: the shop, a heal pack, then the battle
    // with it in hand.
    beatNormalEnemy(2, kOfferAdjustment);
    expectEnglish(QStringLiteral("reward"));
    checkDialog(QStringLiteral("skillManagementButton"));
    queueShopOffers(app());
    pressAndCheck(QStringLiteral("rewardChoice1"));
    pressAndCheck(QStringLiteral("offerCard2"));
    pressAndCheck(QStringLiteral("buyButton2"));
    pressAndCheck(QStringLiteral("leaveShopButton"));
    checkDialog(QStringLiteral("itemButton"));
    beatNormalEnemy(4, kOfferEvolution);
    expectEnglish(QStringLiteral("the evolution's reward"));
    app().drawInts({3});  // the event: the abandoned workshop
    pressAndCheck(QStringLiteral("rewardChoice0"));
    QCOMPARE(app().viewName(), QStringLiteral("event"));

    // Floor 3: the event, then the mid-boss and its skills.
    pressAndCheck(QStringLiteral("eventChoice1"));
    beatMidBoss(7, 0, 1);
    expectEnglish(QStringLiteral("the mid-boss's reward"));
    queueShopOffers(app());
    pressAndCheck(QStringLiteral("rewardChoice0"));

    // Floor 4: the shop rerolled, then the battle; floor 5: the spring and
    // the second mid-boss, whose reward is declined.
    queueShopOffers(app());
    pressAndCheck(QStringLiteral("rerollButton"));
    pressAndCheck(QStringLiteral("leaveShopButton"));
    beatNormalEnemy(5, kOfferAdjustment);
    app().drawInts({0, 4});  // the face to raise, then the event: the spring
    pressAndCheck(QStringLiteral("rewardChoice0"));
    pressAndCheck(QStringLiteral("eventChoice1"));
    beatMidBoss(8, 0, 1);
    pressAndCheck(QStringLiteral("rewardChoice2"));

    // Floor 6: the boss, met after the free heal, falls; the run's end.
    QCOMPARE(app().viewName(), QStringLiteral("bossPrep"));
    expectEnglish(QStringLiteral("bossPrep"));
    app().drawInts({1});
    pressAndCheck(QStringLiteral("bossHealCard"));
    roll(9);
    expectEnglish(QStringLiteral("the boss's battle"));
    app().drawDoubles({0.9});
    stop();
    QCOMPARE(app().viewName(), QStringLiteral("runEnd"));
    expectEnglish(QStringLiteral("runEnd"));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::EnglishWholeRunTest)
#include "english_whole_run_test.moc"
