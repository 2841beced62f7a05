// A whole run played with the keyboard alone, every key sent to the game's
// window: the preset and the starting skill by number, the fights by Space
// and Enter, rewards and events by number, the shop by the arrows, B, R and
// L, the boss preparation and the run end by number. The run's draws are
// scripted; the test preset (every face a 6) keeps them short. The same run
// at instant speed: every key has done all it sets going once it is
// handled, with no pause, spin or slide to wait for.

#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "core/models.hpp"
#include "scripted_run.hpp"
#include "ui/screens/shop_offer_card.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/widgets/dice_anim.hpp"

Q_DECLARE_METATYPE(saikoro::AnimationSpeed)

namespace saikoro {

namespace {

constexpr Qt::Key kTestPresetKey = Qt::Key_5;

}  // namespace

class KeyboardRunTest : public QObject, public ScriptedRun {
  Q_OBJECT

 private:
  void press(BattleMove move) override {
    key(move == BattleMove::roll ? Qt::Key_Space : Qt::Key_Return);
  }

  // Presses the key as a player does. At instant speed nothing it set going
  // may still be under way once the window has handled it.
  void key(Qt::Key pressed) {
    if (!app().settings.pace().isInstant()) {
      app().pressKey(pressed);
      return;
    }
    app().settle();
    QTest::keyClick(app().window.get(), pressed);
    QVERIFY2(nothingUnderway(),
             qPrintable(QStringLiteral("after key %1").arg(QKeySequence(pressed).toString())));
    app().settle();
  }

  // No screen sliding, no die spinning, no ROLL held back by a pause.
  bool nothingUnderway() {
    if (app().top()->pos() != QPoint(0, 0)) {
      return false;
    }
    const QList<DiceAnim*> dice = app().window->findChildren<DiceAnim*>();
    if (std::any_of(dice.begin(), dice.end(), [](DiceAnim* die) { return die->isSpinning(); })) {
      return false;
    }
    auto* roll = app().shown<QPushButton>(QStringLiteral("rollButton"));
    return roll == nullptr || roll->isEnabled() || app().state().pendingDeath;
  }

  // The arrows walk down the shop's list to the offer at `position`.
  void selectOffer(int position) {
    for (int i = 0; i <= position; ++i) {
      key(Qt::Key_Down);
    }
    auto* card = app().shown<ShopOfferCard>(QStringLiteral("offerCard%1").arg(position));
    QVERIFY(card != nullptr && card->isSelected());
  }

 private slots:
  void init() { startFreshGame(); }
  void cleanup() { endGame(); }

  void aRunClearedWithTheKeyboardAlone_data() {
    QTest::addColumn<AnimationSpeed>("speed");
    QTest::newRow("normal speed") << AnimationSpeed::normal;
    QTest::newRow("instant speed") << AnimationSpeed::instant;
  }

  void aRunClearedWithTheKeyboardAlone() {
    QFETCH(AnimationSpeed, speed);
    app().settings.change(Settings{.speed = speed});
    key(kTestPresetKey);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    while (app().container.randomSkills().front() != SkillType::safety) {
      app().container.invalidateRandomSkills();
    }
    key(Qt::Key_1);
    key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      return app().top()->objectName() == QStringLiteral("runScreen");
    }));
    QCOMPARE(skillNames(app().state().ownedSkills), QStringList{"safety"});
    QCOMPARE(title(), QStringLiteral("FLOOR 1/6  戦闘 ｜ テスト用 ｜ 0G"));

    // Floor 1: the heal.
    beatNormalEnemy(3, kOfferAdjustment);
    queueShopOffers(app());
    key(Qt::Key_2);

    // Floor 2: the shop's third offer, a heal pack for 8 of the 12 gold.
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    selectOffer(2);
    QVERIFY(app().shown(QStringLiteral("offerDescription")));
    key(Qt::Key_B);
    QCOMPARE(app().state().inventory.valueOr(ItemType::healPack, 0), 1);
    QCOMPARE(text(QStringLiteral("shopGold")), QStringLiteral("所持金：4G"));
    key(Qt::Key_L);
    QCOMPARE(title(), QStringLiteral("FLOOR 2/6  戦闘 ｜ テスト用 ｜ 4G"));
    beatNormalEnemy(4, kOfferEvolution);
    app().drawInts({3});  // the event: 放棄された工房
    key(Qt::Key_1);
    QCOMPARE(app().state().player.maxHp, 35);

    // Floor 3: the event's second choice, then the mid-boss.
    QCOMPARE(text(QStringLiteral("eventTitle")), QStringLiteral("❓ 放棄された工房"));
    key(Qt::Key_2);
    QCOMPARE(title(), QStringLiteral("FLOOR 3/6  中ボス ｜ テスト用 ｜ 26G"));
    beatMidBoss(7, 0, 1);
    queueShopOffers(app());
    key(Qt::Key_1);
    QCOMPARE(skillNames(app().state().ownedSkills), (QStringList{"safety", "lifeInsurance"}));

    // Floor 4: a reroll for 1 gold and a doubler for 15.
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    queueShopOffers(app());
    key(Qt::Key_R);
    QCOMPARE(app().state().shopRerollCount, 1);
    selectOffer(1);
    key(Qt::Key_B);
    QCOMPARE(app().state().gold, 30);
    QCOMPARE(app().state().inventory.valueOr(ItemType::doubler, 0), 1);
    key(Qt::Key_L);
    beatNormalEnemy(5, kOfferAdjustment);
    app().drawInts({0, 4});  // the face to raise, then the event: 静かな泉
    key(Qt::Key_1);

    // Floor 5: the spring's blessing, then the second mid-boss, whose reward
    // is declined.
    QCOMPARE(text(QStringLiteral("eventTitle")), QStringLiteral("❓ 静かな泉"));
    key(Qt::Key_2);
    QCOMPARE(app().state().battle.effects.valueOr(EventEffectType::blessing, 0), 1);
    beatMidBoss(8, 0, 1);
    key(Qt::Key_3);

    // Floor 6: the free heal, then the boss.
    QCOMPARE(app().viewName(), QStringLiteral("bossPrep"));
    app().drawInts({1});
    key(Qt::Key_1);
    QCOMPARE(title(), QStringLiteral("FLOOR 6/6  BOSS ｜ テスト用 ｜ 62G"));
    roll(9);
    app().drawDoubles({0.9});
    stop();
    QCOMPARE(app().viewName(), QStringLiteral("runEnd"));
    QCOMPARE(text(QStringLiteral("verdict")), QStringLiteral("🏆 RUN CLEAR!"));

    // The run end's first way on: the same preset again.
    key(Qt::Key_1);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::KeyboardRunTest)
#include "keyboard_run_test.moc"
