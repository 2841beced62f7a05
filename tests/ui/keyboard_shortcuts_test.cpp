// Keyboard play on the game's window: the ring that Tab and the arrows
// move, Enter and Space on it, Esc, the refusals (a key never presses a
// control that is hidden or disabled, nor one behind a dialog), held keys,
// and the tooltips that name the keys.

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/models.hpp"
#include "game_window_fixture.hpp"
#include "ui/input/focus_ring.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/screens/shop_offer_card.hpp"

namespace saikoro {

namespace {

constexpr int kNormalPreset = 0;
// A position among the normal die's faces that is no 1: the roll is kept.
constexpr int kFour = 3;

const QString kNone = QStringLiteral("(none)");

}  // namespace

class KeyboardShortcutsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  FocusRing* ring() { return app().window->findChild<FocusRing*>(QStringLiteral("focusRing")); }

  // The objectName of the control the ring is shown round.
  QString ringed() {
    FocusRing* shownRing = ring();
    return shownRing->isVisible() && shownRing->control() != nullptr
               ? shownRing->control()->objectName()
               : kNone;
  }

  // Tabs until the ring is round the control of that name; false when a
  // round of the screen never reaches it.
  bool ringTo(const QString& name) {
    for (int i = 0; i < 40 && ringed() != name; ++i) {
      app().pressKey(Qt::Key_Tab);
    }
    return ringed() == name;
  }

  // The control of that name on the top screen, shown or not.
  QAbstractButton* control(const QString& name) {
    auto* found = app().top()->findChild<QAbstractButton*>(name);
    if (found == nullptr) {
      QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    }
    return found;
  }

  QString toolTipOf(const QString& name) {
    QAbstractButton* target = control(name);
    return target == nullptr ? QString() : target->toolTip();
  }

  QDialog* openDialog() {
    for (QDialog* dialog : app().window->findChildren<QDialog*>()) {
      if (dialog->isVisible()) {
        return dialog;
      }
    }
    return nullptr;
  }

  // How often the key clicked the control of that name.
  int clicksBy(Qt::Key key, const QString& name) {
    QAbstractButton* target = control(name);
    if (target == nullptr) {
      return -1;
    }
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    app().pressKey(key);
    return static_cast<int>(clicks.count());
  }

  void startFight() {
    QVERIFY(app().startRun(kNormalPreset, 0));
    app().settle();
    app().publish({.equippedSkills = SkillList{SkillType::safety}});
  }

  void waitForThePauseToEnd() {
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      auto* battle = app().window->findChild<BattleView*>();
      return battle != nullptr && !battle->isBusy();
    }));
    app().settle();
  }

  void waitForRoll() {
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      return control(QStringLiteral("rollButton"))->isEnabled();
    }));
  }

 private slots:
  void init() { m_app = std::make_unique<GameWindowFixture>(); }
  void cleanup() {
    QCOMPARE(app().draws.remaining(), std::size_t{0});
    m_app.reset();
  }

  void tabAndArrowsMoveTheRingAndEnterPressesWhatItIsRound() {
    QCOMPARE(ringed(), kNone);
    app().pressKey(Qt::Key_Tab);
    QCOMPARE(ringed(), QStringLiteral("presetRow0"));
    QWidget* row = control(QStringLiteral("presetRow0"));
    const QRect rowInWindow(row->mapTo(app().window.get(), QPoint()), row->size());
    QVERIFY(ring()->geometry().contains(rowInWindow));

    app().pressKey(Qt::Key_Down);
    QCOMPARE(ringed(), QStringLiteral("presetRow1"));
    app().pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(ringed(), QStringLiteral("presetRow0"));
    app().pressKey(Qt::Key_Up);  // round to the last
    QCOMPARE(ringed(), QStringLiteral("howToPlayRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("compendiumRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("achievementsRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("recordsRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("seedRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("levelRow"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("presetRow4"));
    app().pressKey(Qt::Key_Left);
    QCOMPARE(ringed(), QStringLiteral("presetRow3"));
    app().pressKey(Qt::Key_Return);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(app().container.selectedPresetIndex(), 3);

    // A tap ends keyboard play's ring: Enter is then the screen's way on,
    // not a second press of the tapped card.
    QVERIFY(ringTo(QStringLiteral("skillCard0")));
    app().press(QStringLiteral("skillCard1"));
    QCOMPARE(ringed(), kNone);
    QVERIFY(app().container.selectedSkill().has_value());
    app().pressKey(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      return app().top()->objectName() == QStringLiteral("runScreen");
    }));
  }

  void escapeClosesADialogAndGoesBackButNeverOutOfARun() {
    app().pressKey(Qt::Key_1);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    app().pressKey(Qt::Key_Escape);
    QCOMPARE(app().screens(), QStringList{"presetScreen"});

    startFight();
    app().pressKey(Qt::Key_D);
    QVERIFY(openDialog() != nullptr);
    QCOMPARE(openDialog()->objectName(), QStringLiteral("diceDialog"));
    // ROLL lies under the dialog: Space does not reach it (a roll would
    // draw from the empty script and fail the test).
    QCOMPARE(clicksBy(Qt::Key_Space, QStringLiteral("rollButton")), 0);
    app().pressKey(Qt::Key_Escape);
    QCOMPARE(openDialog(), nullptr);
    app().pressKey(Qt::Key_Escape);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
  }

  void aFightsKeysNeverPressAHiddenOrDisabledControl() {
    startFight();
    // The bank is empty (STOP disabled); no little extra is equipped and no
    // death is pending (their buttons hidden).
    QCOMPARE(clicksBy(Qt::Key_Return, QStringLiteral("stopButton")), 0);
    QCOMPARE(clicksBy(Qt::Key_E, QStringLiteral("littleExtraButton")), 0);
    QCOMPARE(clicksBy(Qt::Key_G, QStringLiteral("giveUpButton")), 0);

    app().publish({.player = PlayerState{0, 40}, .pendingDeath = true});
    QCOMPARE(clicksBy(Qt::Key_Space, QStringLiteral("rollButton")), 0);
    QCOMPARE(clicksBy(Qt::Key_Return, QStringLiteral("stopButton")), 0);
    // Space and Enter stay the fight's keys with the ring on "諦める".
    QVERIFY(ringTo(QStringLiteral("giveUpButton")));
    QCOMPARE(clicksBy(Qt::Key_Space, QStringLiteral("giveUpButton")), 0);
    QCOMPARE(clicksBy(Qt::Key_Return, QStringLiteral("giveUpButton")), 0);
    QVERIFY(app().state().pendingDeath);

    QCOMPARE(clicksBy(Qt::Key_G, QStringLiteral("giveUpButton")), 1);
    QCOMPARE(app().viewName(), QStringLiteral("runEnd"));
  }

  // At the normal speed: presses during a paced ROLL wait for its pause,
  // one at most.
  void aHeldSpaceRollsOnceAndOnePressDuringThePauseRollsWhenItEnds() {
    startFight();
    app().drawInts({kFour, kFour});
    QTest::keyPress(app().window.get(), Qt::Key_Space);
    for (int i = 0; i < 5; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
      QApplication::sendEvent(app().window.get(), &repeat);
    }
    QTest::keyRelease(app().window.get(), Qt::Key_Space);
    // Two fresh presses while the roll is paced: the first is kept.
    QTest::keyClick(app().window.get(), Qt::Key_Space);
    QTest::keyClick(app().window.get(), Qt::Key_Space);
    QCOMPARE(app().state().battle.rollCountThisBattle, 0);
    waitForRoll();
    QCOMPARE(app().state().battle.rollCountThisBattle, 2);

    app().drawInts({kFour});
    app().pressKey(Qt::Key_Space);
    waitForRoll();
    QCOMPARE(app().state().battle.rollCountThisBattle, 3);
  }

  // A key held for a pause that ends in a dialog or at a pending death
  // presses nothing hidden.
  void aKeyHeldByAPauseIsDroppedWhenTheFightNoLongerOffersIt() {
    startFight();
    app().drawInts({kFour});
    QTest::keyClick(app().window.get(), Qt::Key_Space);
    QTest::keyClick(app().window.get(), Qt::Key_Space);
    app().pressKey(Qt::Key_D);
    QVERIFY(openDialog() != nullptr);
    waitForThePauseToEnd();
    QCOMPARE(app().state().battle.rollCountThisBattle, 1);
  }

  void enterInADialogPressesTheRingedControlNeverStop() {
    startFight();
    app().publish({.player = PlayerState{20, 40},
                   .battle = app().state().battle.copyWith({.accumulatedDamage = 6}),
                   .inventory = app().state().inventory.set(ItemType::healPack, 1)});
    QSignalSpy stops(control(QStringLiteral("stopButton")), &QAbstractButton::clicked);

    app().pressKey(Qt::Key_I);
    QVERIFY(openDialog() != nullptr);
    app().pressKey(Qt::Key_Return);  // nothing ringed: nothing pressed
    QVERIFY(openDialog() != nullptr);
    QVERIFY(app().window->findChild<QWidget*>(QStringLiteral("useItemButton")) == nullptr);

    QVERIFY(ringTo(QStringLiteral("itemChoice_healPack")));
    app().pressKey(Qt::Key_Return);
    // The dialog built its content anew; the ring is round the new button.
    QCOMPARE(ringed(), QStringLiteral("itemChoice_healPack"));
    QVERIFY(ring()->control()->isVisible());
    QVERIFY(ringTo(QStringLiteral("useItemButton")));
    app().pressKey(Qt::Key_Space);
    QCOMPARE(openDialog(), nullptr);
    QCOMPARE(app().state().inventory.valueOr(ItemType::healPack, 0), 0);
    QCOMPARE(app().state().player.hp, 30);
    QCOMPARE(stops.count(), 0);

    app().pressKey(Qt::Key_Return);
    QCOMPARE(stops.count(), 1);
  }

  void theShopsKeysSelectBuyOnlyWithTheGoldRerollAndLeave() {
    startFight();
    app().publish({.view = ViewState::shop,
                   .floor = 2,
                   .gold = 5,
                   .shopOffers = ShopOffers(std::vector<ShopOffer>{
                       ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                       ShopOffer{ItemType::purifier, std::nullopt, "浄化装置", 4}}),
                   .shopRerollCount = 0});
    auto selected = [this] {
      QList<int> marked;
      for (int i = 0; auto* card = app().shown<ShopOfferCard>(QStringLiteral("offerCard%1").arg(i));
           ++i) {
        if (card->isSelected()) {
          marked << i;
        }
      }
      return marked;
    };

    QCOMPARE(clicksBy(Qt::Key_B, QStringLiteral("buyButton0")), 0);  // nothing selected
    app().pressKey(Qt::Key_Down);
    QCOMPARE(selected(), QList<int>{0});
    QVERIFY(app().shown(QStringLiteral("offerDescription")));
    QCOMPARE(clicksBy(Qt::Key_B, QStringLiteral("buyButton0")), 0);  // 8G of 5G
    app().pressKey(Qt::Key_Down);
    app().pressKey(Qt::Key_Down);  // the list's end holds
    QCOMPARE(selected(), QList<int>{1});
    QCOMPARE(ringed(), QStringLiteral("offerCard1"));
    app().pressKey(Qt::Key_Up);
    QCOMPARE(selected(), QList<int>{0});

    app().publish({.gold = 20});
    app().pressKey(Qt::Key_B);
    QCOMPARE(app().state().gold, 12);
    QCOMPARE(app().state().inventory.valueOr(ItemType::healPack, 0), 1);

    app().drawInts({0, 0, 400000, 0, 600000, 0, 900000, 0});
    app().pressKey(Qt::Key_R);
    QCOMPARE(app().state().gold, 11);
    QCOMPARE(app().state().shopOffers.size(), std::size_t{4});
    app().pressKey(Qt::Key_L);
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
  }

  // After a purchase the focus once fell to "リロール", where no ring showed
  // and Space and Enter did nothing, and the next arrow started from the
  // top. The ring now rests on the offer in the bought one's place (the one
  // above when the last was bought), and the arrows go on from there.
  void aPurchaseLeavesTheRingOnTheNextOffer_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("bought");
    QTest::addColumn<QString>("ringAt");
    QTest::addColumn<QString>("focused");
    QTest::newRow("B, an offer in the middle") << "B" << 1 << "offerCard1"
                                               << "offerCard1";
    QTest::newRow("B, the last offer") << "B" << 2 << "offerCard1"
                                       << "offerCard1";
    QTest::newRow("Enter on 購入, in the middle") << "Enter" << 1 << "buyButton1"
                                                  << "buyButton1";
    QTest::newRow("Enter on 購入, the last offer") << "Enter" << 2 << "offerCard1"
                                                   << "offerCard1";
    QTest::newRow("a tap on 購入") << "tap" << 1 << kNone << "offerCard1";
  }

  void aPurchaseLeavesTheRingOnTheNextOffer() {
    QFETCH(QString, how);
    QFETCH(int, bought);
    QFETCH(QString, ringAt);
    QFETCH(QString, focused);
    startFight();
    app().publish({.view = ViewState::shop,
                   .floor = 2,
                   .gold = 100,
                   .shopOffers = ShopOffers(std::vector<ShopOffer>{
                       ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                       ShopOffer{ItemType::purifier, std::nullopt, "浄化装置", 4},
                       ShopOffer{ItemType::doubler, std::nullopt, "倍化装置", 10}}),
                   .shopRerollCount = 0});
    const QString buy = QStringLiteral("buyButton%1").arg(bought);
    if (how == "B") {
      for (int i = 0; i <= bought; ++i) {
        app().pressKey(Qt::Key_Down);
      }
      app().pressKey(Qt::Key_B);
    } else if (how == "Enter") {
      QVERIFY(ringTo(buy));
      app().pressKey(Qt::Key_Return);
    } else {
      app().press(buy);
    }

    QCOMPARE(app().state().shopOffers.size(), std::size_t{2});
    QCOMPARE(ringed(), ringAt);
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus != nullptr ? focus->objectName() : kNone, focused);
    if (ringAt.startsWith("offerCard")) {
      app().pressKey(Qt::Key_Down);
      auto* card = app().shown<ShopOfferCard>(ringAt);
      QVERIFY(card != nullptr && card->isSelected());
    }
  }

  // ↑ right after a purchase once selected the offer below the bought one.
  void arrowsAfterAPurchaseStepFromTheOfferInItsPlace() {
    startFight();
    app().publish({.view = ViewState::shop,
                   .floor = 2,
                   .gold = 100,
                   .shopOffers = ShopOffers(std::vector<ShopOffer>{
                       ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                       ShopOffer{ItemType::purifier, std::nullopt, "浄化装置", 4},
                       ShopOffer{ItemType::doubler, std::nullopt, "倍化装置", 10}}),
                   .shopRerollCount = 0});
    auto selectedName = [this] {
      for (int i = 0; auto* card = app().shown<ShopOfferCard>(QStringLiteral("offerCard%1").arg(i));
           ++i) {
        if (card->isSelected()) {
          return card->titleLabel()->plainText();
        }
      }
      return kNone;
    };
    app().pressKey(Qt::Key_Down);
    app().pressKey(Qt::Key_Down);
    app().pressKey(Qt::Key_B);
    QCOMPARE(selectedName(), QStringLiteral("倍化装置"));
    app().pressKey(Qt::Key_Up);
    QCOMPARE(selectedName(), QStringLiteral("回復パック"));
    app().pressKey(Qt::Key_Down);
    QCOMPARE(selectedName(), QStringLiteral("倍化装置"));
  }

  void tooltipsNameTheKeys() {
    const QString key = QStringLiteral("ショートカット：%1");
    QCOMPARE(toolTipOf(QStringLiteral("presetRow0")), key.arg(1));
    QCOMPARE(toolTipOf(QStringLiteral("presetRow4")), key.arg(5));
    QCOMPARE(toolTipOf(QStringLiteral("recordsRow")), key.arg("H"));
    QCOMPARE(toolTipOf(QStringLiteral("achievementsRow")), key.arg("A"));
    app().pressKey(Qt::Key_1);
    QCOMPARE(toolTipOf(QStringLiteral("skillCard1")), key.arg(2));
    QVERIFY(
        toolTipOf(QStringLiteral("backButton")).endsWith(QStringLiteral("\n") + key.arg("Esc")));
    app().pressKey(Qt::Key_Escape);

    startFight();
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("rollButton"), key.arg("Space")},
        {QStringLiteral("stopButton"), key.arg("Enter")},
        {QStringLiteral("itemButton"), key.arg("I")},
        {QStringLiteral("skillRow"), key.arg("S")},
        {QStringLiteral("diceInfoButton"), QStringLiteral("出目確認\n") + key.arg("D")},
    };
    for (const auto& [name, tip] : expected) {
      QCOMPARE(toolTipOf(name), tip);
    }
    // Shown again, a control names its key once.
    app().pressKey(Qt::Key_D);
    app().pressKey(Qt::Key_Escape);
    app().window->hide();
    app().window->show();
    QCOMPARE(toolTipOf(QStringLiteral("diceInfoButton")),
             QStringLiteral("出目確認\n") + key.arg("D"));
    // Esc never leaves a run, and the run's back control says nothing of it.
    QVERIFY(!toolTipOf(QStringLiteral("backButton")).contains(key.arg("")));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::KeyboardShortcutsTest)
#include "keyboard_shortcuts_test.moc"
