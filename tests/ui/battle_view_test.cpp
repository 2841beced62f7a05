// The battle view: pacing of ROLL and STOP, the damage flash, the enemy's
// picture and lines, effect chips, the skill and item panels, the pending
// death and the log.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "battle_view_fixture.hpp"
#include "ui/screens/battle/combatants_panel.hpp"
#include "ui/screens/battle/damage_overlay.hpp"
#include "ui/screens/battle/enemy_picture.hpp"
#include "ui/screens/battle/item_screen.hpp"
#include "ui/screens/battle/skill_dialog.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/chip_popup.hpp"
#include "ui/widgets/dice_anim.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"

// Clicks through a battle view and changes the run beneath it, then compares the published state
// with what the widgets show. Each test gets its own harness, arranges the run first and then
// opens the view, because the lookups for buttons, labels and overlay need a view that exists. A
// click changes the run, and the new state comes back to the view through the harness's watch,
// which redraws it. Steps that the view delays are awaited with qWaitFor on a condition, so the
// tests don't depend on the exact length of a pause. The metatype declaration lets an ItemType be
// a column of a data table.
Q_DECLARE_METATYPE(saikoro::ItemType)

namespace saikoro {

class BattleViewTest : public QObject {
  Q_OBJECT

 private:
  // Holds a harness only between init() and cleanup(), so no state, script or window passes from
  // one test to the next.
  std::unique_ptr<BattleHarness> m_battle;

  BattleHarness& battle() { return *m_battle; }
  QPushButton* rollButton() { return battle().find<QPushButton>("rollButton"); }
  QPushButton* stopButton() { return battle().find<QPushButton>("stopButton"); }
  DamageOverlay* overlay() { return battle().view->damageOverlay(); }
  QString text(const QString& label) { return battle().find<EmojiLabel>(label)->plainText(); }
  // The window as it shows once what is pending is drawn.
  QImage drawn() {
    QCoreApplication::processEvents();
    QWidget& window = battle().window;
    return window.screen()->grabWindow(window.winId()).toImage();
  }
  bool shown(const QString& name) {
    QWidget* widget = battle().find(name);
    return widget != nullptr && widget->isVisibleTo(&battle().window);
  }

 private slots:
  // Qt Test calls this before each test function and again before each row of a data table, so
  // rows don't influence each other.
  void init() { m_battle = std::make_unique<BattleHarness>(); }
  void cleanup() { m_battle.reset(); }

  // Position 2 is the face 3, so one roll makes a bank of 3 and leaves one of the two scripted
  // draws. A second roll would take the other draw and raise the roll count to 2.
  void rollPressedTwiceWithinItsPauseRollsOnce() {
    battle().draws({2, 3});
    battle().open();
    QVERIFY(rollButton()->isEnabled());

    BattleHarness::tap(rollButton());
    QVERIFY(battle().view->isBusy());
    QVERIFY(!rollButton()->isEnabled());
    QVERIFY(!stopButton()->isEnabled());
    // The click meets a disabled button and is dropped by Qt. The direct calls after it skip the
    // button, so they test that the view itself refuses a roll or a stop while it is busy.
    BattleHarness::tap(rollButton());
    battle().view->handleRoll();
    battle().view->handleStop();

    // The roll isn't made at the click but some time later, so its arrival in the state has to be
    // awaited.
    QVERIFY(QTest::qWaitFor([&] { return battle().state().battle.rollCountThisBattle == 1; }));
    // The roll has landed (bank 3), but STOP waits for the end of the pause.
    QCOMPARE(battle().state().battle.accumulatedDamage, 3);
    QVERIFY(QTest::qWaitFor([&] { return !battle().view->isBusy(); }));
    QVERIFY(rollButton()->isEnabled());
    QVERIFY(stopButton()->isEnabled());
    QCOMPARE(battle().state().battle.rollCountThisBattle, 1);
    // The second draw is still in the script, which shows that none of the extra presses was
    // queued and carried out after the pause.
    QCOMPARE(battle().drawsLeft(), 1u);
  }

  // ROLL is enabled here, so it is the empty bank and not a running pause that keeps STOP
  // disabled.
  void stopIsDisabledWithAnEmptyBank() {
    battle().open();
    QCOMPARE(battle().state().battle.accumulatedDamage, 0);
    QVERIFY(rollButton()->isEnabled());
    QVERIFY(!stopButton()->isEnabled());
    QCOMPARE(text("bankLabel"), QStringLiteral("Bank: 0"));
  }

  // The bank of 6 leaves the enemy 9 hit points, so the battle goes on after the blow. The view
  // stays busy past the moment the damage lands, and that is why the end of the pause is awaited
  // separately.
  void stopPressDealsTheBankAfterItsPause() {
    battle().setUpFlags({.accumulatedDamage = 6});
    battle().open();
    BattleHarness::tap(stopButton());
    QVERIFY(!rollButton()->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return battle().state().enemy.hp == 9; }));
    QVERIFY(battle().view->isBusy());
    QVERIFY(QTest::qWaitFor([&] { return !battle().view->isBusy(); }));
  }

  void bustThatCostsHitPointsFlashesAndFloatsTheLoss() {
    // Position 0 is the face 1, which busts. Here it costs 5 of the 40 hit points, giving the 35
    // and the "-5" checked below.
    battle().draws({0});
    battle().open();
    QVERIFY(!overlay()->isFlashShown());
    BattleHarness::tap(rollButton());
    QVERIFY(QTest::qWaitFor([&] { return overlay()->isFlashShown(); }));
    // Read without a further wait: by the time the flash can be seen, the loss must already be in
    // the state and in the player's line.
    QCOMPARE(battle().state().player.hp, 35);
    QVERIFY(overlay()->isNumberShown());
    QCOMPARE(overlay()->numberText(), QStringLiteral("-5"));
    QCOMPARE(text("playerLine"), QStringLiteral("Player HP 35/40"));

    QVERIFY(QTest::qWaitFor([&] { return !overlay()->isFlashShown(); }));
    QVERIFY(overlay()->isNumberShown());  // the number outlasts the red layer
    QVERIFY(QTest::qWaitFor([&] { return !overlay()->isNumberShown(); }));
    // The bust emptied the bank.
    QVERIFY(QTest::qWaitFor([&] { return !battle().view->isBusy(); }));
    QVERIFY(!stopButton()->isEnabled());
  }

  // With fewer screen effects a loss shows no red layer and the number
  // stands where it would start, wholly shown, for as long; turned back
  // on, the next loss flashes and floats again.
  void aBustWithFewerScreenEffectsShowsTheLossStill() {
    battle().pace.reducedEffects = true;
    battle().draws({0});
    battle().open();
    const QImage before = drawn();
    BattleHarness::tap(rollButton());
    QVERIFY(QTest::qWaitFor([&] { return overlay()->isNumberShown(); }));
    QCOMPARE(battle().state().player.hp, 35);
    QCOMPARE(overlay()->numberText(), QStringLiteral("-5"));
    QCOMPARE(text("playerLine"), QStringLiteral("Player HP 35/40"));
    QVERIFY(drawn() != before);
    bool flashed = false;
    bool moved = false;
    QVERIFY(QTest::qWaitFor([&] {
      flashed = flashed || overlay()->isFlashShown();
      moved = moved || overlay()->isNumberMoving() || overlay()->numberProgress() != 0;
      return !overlay()->isNumberShown();
    }));
    QVERIFY(!flashed);
    QVERIFY(!moved);

    battle().pace.reducedEffects = false;
    battle().view->triggerDamageFlash(3);
    QVERIFY(overlay()->isFlashShown());
    QVERIFY(overlay()->isNumberMoving());
  }

  // Only what changes is repainted as the number rises: it must show, and
  // once it has gone the window is as it was, with no trace of its path.
  void theFloatingNumberShowsAndLeavesNothingBehind() {
    battle().open();
    const QImage before = drawn();
    battle().view->triggerDamageFlash(5);
    QVERIFY(QTest::qWaitFor([&] { return !overlay()->isFlashShown(); }));
    QVERIFY(QTest::qWaitFor([&] { return overlay()->numberProgress() > 0.5; }));
    QVERIFY(overlay()->isNumberShown());
    QVERIFY(drawn() != before);
    QVERIFY(QTest::qWaitFor([&] { return !overlay()->isNumberShown(); }));
    QTest::qWait(50);  // the last frame of the motion
    QCOMPARE(drawn(), before);
  }

  // The flash is triggered directly, without a roll, so the view isn't busy and just the overlay
  // could stand between the pointer and the button.
  void overlaysLetTapsThrough() {
    battle().open();
    battle().view->triggerDamageFlash(4);
    QVERIFY(overlay()->isFlashShown());
    QPushButton* roll = rollButton();
    const QPoint centre = roll->mapToGlobal(roll->rect().center());
    // widgetAt finds the widget that would get a mouse press at this point of the screen, passing
    // over those that are transparent to the mouse.
    QWidget* hit = QApplication::widgetAt(centre);
    QVERIFY(hit != nullptr);
    // The hit may be a label inside the button and not the button itself, so a descendant is
    // accepted as well.
    QVERIFY(hit == roll || roll->isAncestorOf(hit));
  }

  void aSecondLossChangesTheNumberWithoutRestartingIt() {
    battle().open();
    battle().view->triggerDamageFlash(7);
    // Waits until the number is well on its way. A restart would drop the progress back towards 0,
    // which the comparison with the earlier value would then reveal.
    QVERIFY(QTest::qWaitFor([&] { return overlay()->numberProgress() > 0.3; }));
    const qreal before = overlay()->numberProgress();
    battle().view->triggerDamageFlash(3);
    QCOMPARE(overlay()->numberText(), QStringLiteral("-3"));
    QVERIFY(overlay()->isFlashShown());
    QVERIFY(overlay()->numberProgress() >= before);
    QVERIFY(QTest::qWaitFor([&] { return !overlay()->isNumberShown(); }));
  }

  // Both rows start from 20 of 40 hit points. The heal pack goes up to 30 and must not flash,
  // while the all-in switch goes down to 10, a loss of 10.
  void itemUseFlashesOnlyOnALoss_data() {
    QTest::addColumn<ItemType>("item");
    QTest::addColumn<int>("hpAfter");
    QTest::addColumn<bool>("flashes");
    QTest::newRow("heal pack") << ItemType::healPack << 30 << false;
    QTest::newRow("all-in switch") << ItemType::allInSwitch << 10 << true;
  }

  void itemUseFlashesOnlyOnALoss() {
    QFETCH(ItemType, item);
    QFETCH(int, hpAfter);
    QFETCH(bool, flashes);
    // give() copies the current state and changes just the inventory, so the hit points set here
    // are kept.
    battle().setUp({.player = PlayerState{20, 40}});
    battle().give(item, 1);
    battle().open();
    BattleHarness::tap(battle().find("itemButton"));
    // The choice's object name ends in the item's name as toString gives it, so one test body
    // serves each row.
    BattleHarness::tap(battle().find(QStringLiteral("itemChoice_") + fromUtf8(toString(item))));
    BattleHarness::tap(battle().find("useItemButton"));
    // Compared straight after the tap: using an item takes effect at once, with no pause like
    // those of ROLL and STOP.
    QCOMPARE(battle().state().player.hp, hpAfter);
    QCOMPARE(overlay()->isFlashShown(), flashes);
    QCOMPARE(overlay()->isNumberShown(), flashes);
    if (flashes) {
      QCOMPARE(overlay()->numberText(), QStringLiteral("-10"));
    }
    QCOMPARE(text("itemStatus"), QStringLiteral("✓ このターン使用済み"));
  }

  void pendingDeathReplacesTheBankAndOffersGivingUp() {
    // A pending death is set up directly, with 0 hit points and a token in the inventory, instead
    // of being reached by rolling.
    battle().setUp({.player = PlayerState{0, 40}, .pendingDeath = true});
    battle().give(ItemType::rerollToken, 1);
    battle().open();
    QVERIFY(shown("deathHeading"));
    QCOMPARE(text("deathHeading"), QStringLiteral("💀 HP 0！"));
    QCOMPARE(text("deathInstruction"),
             QStringLiteral("再振りトークンで復活するか、諦めるか選択してください"));
    QVERIFY(!shown("bankLabel"));
    QVERIFY(!shown("rollButton"));
    QVERIFY(!shown("stopButton"));
    QCOMPARE(text("itemStatus"), QStringLiteral("💀 再振りトークンのみ使用可能"));
    QVERIFY(shown("giveUpButton"));

    BattleHarness::tap(battle().find("itemButton"));
    auto* items = battle().find<ItemScreen>("itemScreen");
    QVERIFY(items != nullptr && items->isVisible());
    BattleHarness::tap(items->closeButton());
    // The item screen must be gone from the window, not merely hidden, before the test goes on to
    // the button in the view below.
    QVERIFY(QTest::qWaitFor([&] { return battle().find("itemScreen") == nullptr; }));

    BattleHarness::tap(battle().find("giveUpButton"));
    // The state's view is a plain value while the outcome is already optional, so the view is
    // wrapped for nameOf(). The harness has no run screen to change views, so the end of the run
    // is read from the state.
    QCOMPARE(nameOf(std::optional(battle().state().view)), QStringLiteral("runEnd"));
    QCOMPARE(nameOf(battle().state().outcome), QStringLiteral("lose"));
  }

  void itemStatusFollowsTheTurn() {
    battle().open();
    QCOMPARE(text("itemStatus"), QStringLiteral("● 1ターン1個使用可能"));
    QVERIFY(!shown("giveUpButton"));
    // Changing the state after open() tests the redraw: the line must follow a published state
    // without a tap.
    battle().setUp({.usedItemThisTurn = true});
    QCOMPARE(text("itemStatus"), QStringLiteral("✓ このターン使用済み"));
  }

  // Middle bosses share the picture of boss2 but get no crown, and boss4 uses the picture of
  // boss3. The crown therefore can't be derived from the picture.
  void enemyPictureFollowsTheEnemyKind_data() {
    QTest::addColumn<QString>("enemy");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("crowned");
    QTest::newRow("normal") << "n4"
                            << "assets/images/enemies/enemy_normal.png" << false;
    QTest::newRow("mid-boss") << "m1"
                              << "assets/images/enemies/boss_2.png" << false;
    QTest::newRow("strong mid-boss") << "m2"
                                     << "assets/images/enemies/boss_2.png" << false;
    QTest::newRow("boss1") << "boss1"
                           << "assets/images/enemies/boss_1.png" << true;
    QTest::newRow("boss2") << "boss2"
                           << "assets/images/enemies/boss_2.png" << true;
    QTest::newRow("boss3") << "boss3"
                           << "assets/images/enemies/boss_3.png" << true;
    QTest::newRow("boss4") << "boss4"
                           << "assets/images/enemies/boss_3.png" << true;
  }

  void enemyPictureFollowsTheEnemyKind() {
    QFETCH(QString, enemy);
    QFETCH(QString, picture);
    QFETCH(bool, crowned);
    const EnemyState foe = enemyWithId(enemy.toStdString());
    battle().setUp({.enemy = foe});
    battle().open();
    auto* shownPicture = battle().find<EnemyPicture>("enemyPicture");
    QCOMPARE(shownPicture->assetPath(), picture);
    QVERIFY(shownPicture->isLoaded());
    // A boss's ability in numbers takes a line of the picture's room.
    if (crowned) {
      QVERIFY(shown("enemyAbilityNumbers"));
      QVERIFY(shownPicture->height() >= EnemyPicture::kMinHeight);
      QVERIFY(shownPicture->height() < EnemyPicture::kHeight);
    } else {
      QVERIFY(!shown("enemyAbilityNumbers"));
      QCOMPARE(shownPicture->height(), EnemyPicture::kHeight);
    }
    QCOMPARE(text("enemyLine"),
             QStringLiteral("%1Enemy: %2  HP %3/%3")
                 .arg(crowned ? QStringLiteral("👑 ") : QString(), fromUtf8(foe.name))
                 .arg(foe.maxHp));
    QCOMPARE(shown("enemyAbility"), foe.ability.has_value());
    if (foe.ability) {
      QCOMPARE(text("enemyAbility"), QStringLiteral("能力: ") + fromUtf8(*foe.ability));
    }
  }

  void aBossWithAnUnknownIdGetsTheFirstBossPicture() {
    // The enemy keeps all of boss2's other fields, so it still counts as a boss and just the
    // lookup by id finds nothing.
    EnemyState foe = enemyWithId("boss2");
    foe.id = "boss9";
    QCOMPARE(fromUtf8(enemySpriteAsset(foe)), QStringLiteral("assets/images/enemies/boss_1.png"));
  }

  void missingPictureShowsThePlaceholderAndTellsTheConsole() {
    battle().open();
    auto* picture = battle().find<EnemyPicture>("enemyPicture");
    const QString path = QStringLiteral("assets/images/enemies/missing.png");
    // Both expectations must be registered before showAsset() runs. Qt Test fails the test if an
    // expected message never comes, so these lines also check that the warnings are written. The
    // second is a pattern because the detail's wording is left open.
    QTest::ignoreMessage(QtWarningMsg, "画像読み込みエラー: assets/images/enemies/missing.png");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^エラー詳細: .+")));
    picture->showAsset(path);
    QVERIFY(!picture->isLoaded());
    QCOMPARE(picture->errorText(), QStringLiteral("画像未読込: ") + path);
    QVERIFY(shown("enemyPictureError"));
    // The placeholder keeps the height of a loaded picture, so a missing file doesn't move the
    // rest of the view.
    QCOMPARE(picture->height(), 220);
  }

  void effectChipsFollowTheMapOrderWithTheirTints() {
    battle().setUpFlags({.effects = Effects{{EventEffectType::warp, 2},
                                            {EventEffectType::focus, 0},
                                            {EventEffectType::foresight, 1}}});
    battle().open();
    QWidget* row = battle().find("chipRow");
    QVERIFY(row->isVisibleTo(&battle().window));
    QStringList texts;
    QList<QColor> tints;
    QStringList words;
    for (int i = 0; i < row->layout()->count(); ++i) {
      auto* chip = qobject_cast<EmojiButton*>(row->layout()->itemAt(i)->widget());
      texts << chip->plainText();
      tints << chip->tint().value_or(QColor());
      words << chip->accessibleDescription();
    }
    QCOMPARE(texts, (QStringList{"🌀歪み2T", "🎯集中", "🔮先読み1T"}));
    // The tint is told in words too, for a player who cannot see colours.
    QCOMPARE(words, (QStringList{"注意する効果", "有利な効果", "注意する効果"}));
    const QColor red = theme::withOpacity(theme::base(theme::Accent::red), 0.3);
    const QColor green = theme::withOpacity(theme::base(theme::Accent::green), 0.3);
    QCOMPARE(tints, (QList<QColor>{red, green, red}));

    BattleHarness::tap(battle().find("effectChip_warp"));
    QCOMPARE(
        fromUtf8(logLine(battle().state().log.back(), sourceLanguage())),
        QStringLiteral("ℹ️ 歪み：1が2個追加される（バーストしやすい）"));
    QCOMPARE(battle().find<LogView>("logView")->visibleRows().front(), 0);
  }

  // A tap on a chip once only added a log line, out of sight in a small
  // window: the description now also shows by the chip, until the next tap.
  void tappingAnEffectChipShowsItsDescriptionByTheChip() {
    battle().window.resize(400, 600);
    battle().setUpFlags({.effects = Effects{{EventEffectType::vulnerable, 2}}});
    battle().open();
    QWidget* chip = battle().find("effectChip_vulnerable");
    BattleHarness::tap(chip);
    auto* popup = battle().find<ChipPopup>("chipPopup");
    QVERIFY(popup != nullptr && popup->isVisible());
    QCOMPARE(popup->text(), QStringLiteral("💔 脆弱：被ダメージ+25%"));
    QVERIFY(battle().window.rect().contains(popup->geometry()));
    QVERIFY(!popup->geometry().intersects(
        QRect(chip->mapTo(&battle().window, QPoint()), chip->size())));
    QCOMPARE(fromUtf8(logLine(battle().state().log.back(), sourceLanguage())),
             QStringLiteral("ℹ️ 脆弱：被ダメージ+25%"));

    // The next tap closes it and still reaches its control.
    BattleHarness::tap(battle().find("diceInfoButton"));
    QTRY_VERIFY(battle().find<ChipPopup>("chipPopup") == nullptr);
    QVERIFY(battle().find("diceDialog") != nullptr);
  }

  // ROLL and STOP once moved under the pointer during a battle: an armed
  // item's chip pushed the dice panel down, the enemy picture's height
  // followed the state, and the bust chance above them wrapped.
  void rollAndStopStayInPlaceThroughTheBattle_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("narrow") << QSize(400, 600);
    QTest::newRow("default") << QSize(520, 900);
    QTest::newRow("wide") << QSize(1400, 800);
  }

  void rollAndStopStayInPlaceThroughTheBattle() {
    QFETCH(QSize, window);
    battle().window.resize(window);
    battle().setUpFlags({.accumulatedDamage = 4});
    battle().open();
    const auto place = [this] {
      QCoreApplication::processEvents();
      return std::pair(rollButton()->mapTo(&battle().window, QPoint()),
                       stopButton()->mapTo(&battle().window, QPoint()));
    };
    const auto first = place();
    battle().setUpFlags({.doublerActive = true});
    QCOMPARE(place(), first);
    // The safety net adds its catch to the bust chance's line.
    battle().setUpFlags({.safetyNetActive = true});
    QCOMPARE(place(), first);
    battle().setUpFlags(
        {.effects = Effects{{EventEffectType::warp, 2}, {EventEffectType::focus, 1}},
         .foresightNext = 3});
    QCOMPARE(place(), first);
    battle().setUpFlags({.safetyNetActive = false, .doublerActive = false, .effects = Effects{}});
    QCOMPARE(place(), first);
  }

  // A window wider than tall shows the log beside the fight, as high as the
  // view; a taller one under it.
  void aWideWindowShowsTheLogBesideTheFight_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("beside");
    QTest::newRow("tall") << QSize(520, 900) << false;
    QTest::newRow("square") << QSize(700, 700) << false;
    QTest::newRow("wide") << QSize(1400, 800) << true;
    QTest::newRow("barely wide") << QSize(610, 600) << true;
  }

  void aWideWindowShowsTheLogBesideTheFight() {
    QFETCH(QSize, window);
    QFETCH(bool, beside);
    battle().window.resize(window);
    battle().open();
    QCoreApplication::processEvents();
    auto* log = battle().find("logPanel");
    const QRect logArea(log->mapTo(&battle().window, QPoint()), log->size());
    const QRect roll(rollButton()->mapTo(&battle().window, QPoint()), rollButton()->size());
    QVERIFY(log->isVisible());
    QCOMPARE(logArea.left() > roll.right(), beside);
    QCOMPARE(logArea.top() > roll.bottom(), !beside);
    if (beside) {
      QVERIFY2(logArea.height() > window.height() * 3 / 4,
               qPrintable(QString::number(logArea.height())));
    }
  }

  void chipTextsForEveryEffect_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // The effect travels as an int because no metatype is declared here for its enumeration, and
    // the test casts it back. The rows cover a count of 0, which drops the turn suffix, and one of
    // two digits.
    QTest::newRow("warp 2") << int(EventEffectType::warp) << 2 << "🌀歪み2T";
    QTest::newRow("warp 0") << int(EventEffectType::warp) << 0 << "🌀歪み";
    QTest::newRow("recoil") << int(EventEffectType::recoil) << 3 << "💢反動3T";
    QTest::newRow("blessing") << int(EventEffectType::blessing) << 1 << "✨加護1T";
    QTest::newRow("vulnerable") << int(EventEffectType::vulnerable) << 12 << "💔脆弱12T";
    QTest::newRow("inconsistency") << int(EventEffectType::inconsistency) << 0 << "⚡不整合";
  }

  void chipTextsForEveryEffect() {
    QFETCH(int, effect);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(effectChipText(static_cast<EventEffectType>(effect), count, testLanguage().shown()),
             expected);
  }

  void quietBattleShowsNoChipsAndNoForesight() {
    battle().open();
    QCOMPARE(battle().find("chipRow")->layout()->count(), 0);
    QVERIFY(!shown("foresightBox"));
    QVERIFY(!shown("enemyAbility"));
  }

  void foresightBoxShowsTheNextFace() {
    // The number is a face as the player sees it, not a position among the faces as in draws(), so
    // 5 is shown as 5.
    battle().setUpFlags({.foresightNext = 5});
    battle().open();
    QVERIFY(shown("foresightBox"));
    QCOMPARE(text("foresightFace"), QStringLiteral("次: 5"));
  }

  void skillPanelWithoutSkillsStillOpensTheSkillDialog() {
    battle().open();
    QCOMPARE(text("skillRowText"), QStringLiteral("スキル: 未装備"));
    QVERIFY(!shown("littleExtraButton"));
    QVERIFY(!shown("passiveSkillNote"));
    // The row reacts to taps even with nothing equipped, and the dialog then opens with no skill
    // selected.
    BattleHarness::tap(battle().find("skillRow"));
    auto* dialog = battle().find<SkillDialog>("skillDialog");
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QVERIFY(!dialog->selectedSkill());
  }

  void skillPanelNamesTheSkillsAndNotesPassiveOnes() {
    battle().setUp({.equippedSkills = SkillList{SkillType::lifeInsurance, SkillType::calculator}});
    battle().open();
    // The brackets hold the equipped skills against the slots, and the names follow in the order
    // of the list.
    QCOMPARE(text("skillRowText"), QStringLiteral("スキル（2/2）: 生命保険, 計算者"));
    QVERIFY(shown("passiveSkillNote"));
    QVERIFY(!shown("littleExtraButton"));
  }

  void littleExtraButtonFollowsItsCooldown() {
    battle().setUp({.equippedSkills = SkillList{SkillType::littleExtra},
                    .ownedSkills = SkillList{SkillType::littleExtra},
                    .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 2}}});
    battle().open();
    // The same pointer is used to the end of the test, so the view has to update this button in
    // place and not build a new one on each redraw.
    auto* button = battle().find<EmojiButton>("littleExtraButton");
    QVERIFY(!shown("passiveSkillNote"));
    QCOMPARE(button->plainText(), QStringLiteral("少しの追加 CD: 2戦闘"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->tint());

    battle().setUp({.skillCooldowns = SkillCooldowns{}});
    QCOMPARE(button->plainText(), QStringLiteral("✨ 少しの追加：発動"));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->tint().value_or(QColor()),
             theme::withOpacity(theme::base(theme::Accent::purple), 0.3));

    BattleHarness::tap(button);
    // Activating the skill also starts its cooldown again at 2 battles, so the button returns to
    // the disabled text it had at the start.
    QVERIFY(battle().state().battle.littleExtraActive);
    QCOMPARE(button->plainText(), QStringLiteral("少しの追加 CD: 2戦闘"));
    QVERIFY(!button->isEnabled());
  }

  void logShowsTheNewestEntryFirst() {
    battle().setUpFlags({.effects = Effects{{EventEffectType::focus, 1}}});
    battle().open();
    auto* log = battle().find<LogView>("logView");
    QCOMPARE(log->visibleRows(), (std::vector<int>{0, 1}));
    battle().game().dispatch(ShowEffectDescription{EventEffectType::focus});
    QCOMPARE(log->visibleRows().front(), 0);
    QCOMPARE(log->visibleRows().size(), 3u);
  }

  void logPanelGrowsFromAQuarterToTwoFifthsOfTheWindow() {
    battle().setUp({.log = RunLog().appended<LogMessage::bust>()});
    battle().setUpFlags(
        {.effects = Effects{{EventEffectType::warp, 2}, {EventEffectType::focus, 1}}});
    battle().open();
    QWidget* panel = battle().find("logPanel");
    const int windowHeight = battle().window.height();
    QCOMPARE(panel->height(), windowHeight / 4);

    for (int i = 0; i < 200; ++i) {
      battle().game().dispatch(ShowEffectDescription{EventEffectType::warp});
    }
    QCoreApplication::processEvents();
    QCOMPARE(panel->height(), static_cast<int>(0.4 * windowHeight));
    auto* log = battle().find<LogView>("logView");
    QVERIFY(log->verticalScrollBar()->maximum() > 0);
    QCOMPARE(log->visibleRows().front(), 0);

    // A reader scrolled down keeps the lines they read when a new one comes.
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum() / 2);
    const std::vector<int> reading = log->visibleRows();
    battle().game().dispatch(ShowEffectDescription{EventEffectType::focus});
    std::vector<int> after = log->visibleRows();
    for (int& row : after) {
      --row;
    }
    QCOMPARE(after, reading);
  }
};

}  // namespace saikoro

// Supplies main() with the application object that widgets need, then runs the private slots as
// tests. The moc file is included below because the class with Q_OBJECT is defined in this source
// file.
QTEST_MAIN(saikoro::BattleViewTest)
#include "battle_view_test.moc"
