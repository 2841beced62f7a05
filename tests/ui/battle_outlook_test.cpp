// What the battle view tells before a decision: the enemy's next attack,
// the chance that ROLL busts, the armed items, and a log that keeps its
// newest lines in sight (at the default window size too) and says when new
// lines come while the reader is scrolled away.

#include <QScrollBar>
#include <QTest>
#include <memory>

#include "battle_view_fixture.hpp"
#include "core/balance.hpp"
#include "game_window_fixture.hpp"
#include "ui/screens/battle/enemy_picture.hpp"
#include "ui/widgets/chip_popup.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/scrolling_column.hpp"

namespace saikoro {

class BattleOutlookTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<BattleHarness> m_battle;

  BattleHarness& battle() { return *m_battle; }
  QString text(const QString& label) { return battle().find<EmojiLabel>(label)->plainText(); }

  // The armed items' chips, in the row's order (after the effects' chips).
  QStringList armedChips() {
    QStringList names;
    QWidget* row = battle().find("chipRow");
    for (int i = 0; i < row->layout()->count(); ++i) {
      const QString name = row->layout()->itemAt(i)->widget()->objectName();
      if (name.startsWith("armedChip_")) {
        names << name;
      }
    }
    return names;
  }

 private slots:
  void init() { m_battle = std::make_unique<BattleHarness>(); }
  void cleanup() { m_battle.reset(); }

  // The first enemy hits for 5; the doubler's ×1.5 lands only after a bust,
  // since a STOP spends it first; a blessing takes the blow.
  void enemyPanelShowsTheNextAttack() {
    battle().open();
    QCOMPARE(text("enemyAttack"), QStringLiteral("👿 次の攻撃: 5"));
    battle().setUpFlags({.accumulatedDamage = 4, .doublerActive = true});
    QCOMPARE(text("enemyAttack"), QStringLiteral("👿 次の攻撃: 5〜8"));
    battle().setUpFlags({.effects = Effects{{EventEffectType::blessing, 1}}});
    QCOMPARE(text("enemyAttack"), QStringLiteral("👿 次の攻撃: 0"));
  }

  void bankShowsTheBustChance_data() {
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the normal die") << 0 << QStringLiteral("💥 バースト率 17%");
    QTest::newRow("warp's two 1s") << 1 << QStringLiteral("💥 バースト率 38%");
    QTest::newRow("a foreseen 4") << 2 << QStringLiteral("💥 バースト率 0%");
    QTest::newRow("a safety net") << 3 << QStringLiteral("💥 バースト率 0%（セーフティネット）");
    QTest::newRow("the little extra") << 4 << QStringLiteral("💥 バースト率 0%（少しの追加）");
  }

  void bankShowsTheBustChance() {
    QFETCH(int, situation);
    QFETCH(QString, expected);
    const std::array<BattleFlagsChanges, 5> flags{{
        {},
        {.effects = Effects{{EventEffectType::warp, 2}}},
        {.effects = Effects{{EventEffectType::foresight, 2}}, .foresightNext = 4},
        {.safetyNetActive = true},
        {.littleExtraActive = true},
    }};
    battle().setUpFlags(flags[static_cast<std::size_t>(situation)]);
    battle().open();
    QCOMPARE(text("bustChanceLabel"), expected);
  }

  // The STOP line tells what a STOP deals after every modifier, marks a
  // blow that fells the enemy and gives the evading boss's chance; with an
  // empty bank it is hidden. The STOP then deals what it said.
  void stopLineSaysWhatAStopDeals() {
    battle().open();
    QVERIFY(!battle().find("stopPreviewLabel")->isVisibleTo(&battle().window));
    // 5 × 2 (doubler) × 1.2 (focus) against the first enemy's 15.
    battle().setUpFlags({.accumulatedDamage = 5,
                         .doublerActive = true,
                         .effects = Effects{{EventEffectType::focus, 3}}});
    QCOMPARE(text("stopPreviewLabel"), QStringLiteral("🛑 STOP → 12ダメージ"));
    battle().setUp({.enemy = battle().state().enemy.copyWith(12)});
    QCOMPARE(text("stopPreviewLabel"),
             QStringLiteral("🛑 STOP → 12ダメージ ☠️ 撃破"));
    battle().chances({0.5, 0.99, 0.99});  // no bonus drop, no evolution
    BattleHarness::tap(battle().find<QPushButton>("stopButton"));
    QTRY_COMPARE(battle().state().enemy.hp, 0);
    QCOMPARE(battle().drawsLeft(), 0u);
  }

  void stopLineGivesTheEvasionChanceAndTheBossNumbers() {
    battle().setUp({.enemy = *enemyById("boss2", builtInBalance())});
    battle().setUpFlags({.accumulatedDamage = 12});
    battle().open();
    QCOMPARE(text("stopPreviewLabel"),
             QStringLiteral("🛑 STOP → 12ダメージ（回避率 24%）"));
    QCOMPARE(text("enemyAbilityNumbers"), QStringLiteral("・回避率：ダメージ1につき2%（10〜50%）"));
    battle().setUp({.enemy = *enemyById("n1", builtInBalance())});
    QVERIFY(!battle().find("enemyAbilityNumbers")->isVisibleTo(&battle().window));
  }

  // Chips for the armed items, in item order, each with its description;
  // a safety net that caught its 1 and a limit break spent by STOP go.
  void armedItemsShowAsChips() {
    battle().open();
    QVERIFY(armedChips().isEmpty());
    battle().setUpFlags({.safetyNetActive = true,
                         .doublerActive = true,
                         .limitBreakActive = true,
                         .allInActive = true});
    QCOMPARE(armedChips(), (QStringList{"armedChip_safetyNet", "armedChip_doubler",
                                        "armedChip_limitBreak", "armedChip_allInSwitch"}));
    auto* doubler = battle().find<EmojiButton>("armedChip_doubler");
    QCOMPARE(doubler->plainText(), QStringLiteral("🧰倍化装置"));
    QCOMPARE(doubler->toolTip(),
             QStringLiteral(
                 "倍化装置：次に止めた時、与えるダメージ×2（副作用：次の敵ターン被ダメ+50%）"));
    QCOMPARE(doubler->tint().value_or(QColor()),
             theme::withOpacity(theme::base(theme::Accent::blue), 0.3));
    BattleHarness::tap(doubler);  // shows the description; changes nothing
    auto* popup = battle().find<ChipPopup>("chipPopup");
    QVERIFY(popup != nullptr && popup->isVisible());
    QCOMPARE(popup->text(), doubler->toolTip());
    QCOMPARE(battle().state().battle.doublerActive, true);

    battle().setUpFlags(
        {.safetyNetConsumed = true, .doublerActive = false, .limitBreakActive = false});
    QCOMPARE(armedChips(), QStringList{"armedChip_allInSwitch"});
  }

  // A reader scrolled down the log keeps the lines read and sees "新着";
  // a tap on it goes back to the newest line. At the top no marker shows.
  void newLinesWhileScrolledAwayAreMarked() {
    for (int i = 0; i < 60; ++i) {
      battle().setUp({.log = battle().state().log.appended<LogMessage::turnTicks>()});
    }
    battle().setUpFlags(
        {.effects = Effects{{EventEffectType::warp, 2}, {EventEffectType::focus, 1}}});
    battle().open();
    auto* log = battle().find<LogView>("logView");
    battle().game().dispatch(ShowEffectDescription{EventEffectType::warp});
    QVERIFY(!log->newRowsMarked());
    QCOMPARE(log->visibleRows().front(), 0);

    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum() / 2);
    battle().game().dispatch(ShowEffectDescription{EventEffectType::focus});
    QVERIFY(log->newRowsMarked());
    QVERIFY(log->visibleRows().front() > 0);
    auto* marker = battle().find<QPushButton>("newLogLinesMarker");
    QCOMPARE(marker->text(), QStringLiteral("▲ 新着"));
    QVERIFY(marker->isVisibleTo(&battle().window));
    BattleHarness::tap(marker);
    QCOMPARE(log->verticalScrollBar()->value(), 0);
    QCOMPARE(log->visibleRows().front(), 0);
    QVERIFY(!log->newRowsMarked());
  }

  // In the game's window at its default size (520 × 900), with an effect
  // chip shown, at least five lines of the log are in sight without
  // scrolling the view.
  void fiveLogLinesShowAtTheDefaultWindowSize() {
    GameWindowFixture app;
    QVERIFY(app.startRun(0, 0));
    QCOMPARE(app.window->size(), QSize(520, 900));
    RunLog log;
    for (int i = 0; i < 30; ++i) {
      log = log.appended<LogMessage::turnTicks>();
    }
    app.publish(
        {.battle = app.state().battle.copyWith({.effects = Effects{{EventEffectType::warp, 2}}}),
         .log = log});
    app.settle();
    QVERIFY(app.shown(QStringLiteral("effectChip_warp")));
    auto* logView = app.shown<LogView>(QStringLiteral("logView"));
    auto* column = app.shown<ScrollingColumn>(QStringLiteral("battleColumn"));
    QCOMPARE(column->verticalScrollBar()->value(), 0);
    const QRect inSight =
        QRect(logView->viewport()->mapTo(app.window.get(), QPoint()), logView->viewport()->size())
            .intersected(QRect(column->viewport()->mapTo(app.window.get(), QPoint()),
                               column->viewport()->size()));
    const int rowHeight = logView->contentHeight() / 30;
    QVERIFY2(inSight.height() >= 5 * rowHeight,
             qPrintable(QStringLiteral("%1 pixels of the log in sight, rows of %2")
                            .arg(inSight.height())
                            .arg(rowHeight)));
    // The picture gave up height for it, but no more than it needed.
    auto* picture = app.shown<EnemyPicture>(QStringLiteral("enemyPicture"));
    QVERIFY(picture->height() >= EnemyPicture::kMinHeight);
    QVERIFY(picture->height() < EnemyPicture::kHeight);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::BattleOutlookTest)
#include "battle_outlook_test.moc"
