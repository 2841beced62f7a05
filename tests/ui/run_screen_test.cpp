// The run screen: its title line, the view and background per view, and the
// music and sounds that follow the run.

#include <QTest>
#include <span>

#include "core/engine.hpp"
#include "core/game_data.hpp"
#include "core/models.hpp"
#include "game_window_fixture.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/widgets/background.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/title_bar.hpp"

// Puts a real game window into chosen run states and checks what the run screen makes of them: the
// title, the one view shown and its picture, the open dialogs, and the music and effects the
// fixture records. init() starts a run on preset 0; most tests then overwrite parts of the state
// through publish() and read the widgets straight away. Sound needs more care, since part of it is
// settled only once the frame after a redraw has passed, which drawFrame() allows for. The
// metatype declarations let both enums serve as columns in the data tables.
Q_DECLARE_METATYPE(saikoro::RunOutcome)
Q_DECLARE_METATYPE(saikoro::ViewState)

namespace saikoro {

class RunScreenTest : public QObject {
  Q_OBJECT

 private:
  // Lives from init() to cleanup(). app() dereferences it unchecked, so the helpers work only
  // between those two calls.
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }
  GameNotifier& run() { return app().container.game(); }

  // Installs a copy of the current state with just the named fields replaced, so a test reaches a
  // shop or the run's end without playing there. Fields left out keep their values, including
  // those set by an earlier publish in the same test.
  void publish(const GameStateChanges& changes) {
    run().replaceStateForSetup(run().state().copyWith(changes));
  }

  static std::optional<EnemyState> enemyWithId(const QString& id) {
    return enemyById(id.toStdString(), builtInBalance());
  }

  // Lets the frame after a redraw pass, with what was arranged for it.
  static void drawFrame() { QCoreApplication::processEvents(); }

  // Null means either no view or more than one, so a non-null result also proves that the previous
  // view is out of sight. isHidden() asks for the view's own flag and does not depend on whether
  // its window is on screen.
  RunView* shownView() {
    RunView* shown = nullptr;
    for (RunView* view : app().top()->findChildren<RunView*>()) {
      if (!view->isHidden()) {
        if (shown != nullptr) {
          return nullptr;  // two views at once
        }
        shown = view;
      }
    }
    return shown;
  }

  // What the player sounds now ("" when silent).
  QString sounding(PlayerService::PlayerId player) {
    // find() leaves the map as it is; operator[] would add an empty entry for a silent player.
    const auto it = app().audio->sounding.find(player);
    return it == app().audio->sounding.end() ? QString() : QString::fromStdString(it->second);
  }

  QString currentMusic() {
    const std::optional<std::string> track = app().audioManager.currentBgm();
    return track ? QString::fromStdString(*track) : QStringLiteral("none");
  }

  // The audio manager's players, in the order it creates them.
  static constexpr PlayerService::PlayerId kMusic = 0;
  static constexpr PlayerService::PlayerId kEffects = 1;

 private slots:
  // Qt Test calls this before every data row as well as before every plain test, so rows do not
  // share a window. A failed check here keeps the test body from running.
  void init() {
    m_app = std::make_unique<GameWindowFixture>();
    QVERIFY(app().startRun(0, 0));
  }
  void cleanup() { m_app.reset(); }

  // Only the battle rows show the floor, and there the enemy decides the word after it: n1 gives
  // 戦闘, m1 gives 中ボス and boss2 gives BOSS. The other rows still set a floor and an enemy, to show
  // that neither reaches their title.
  void titleNamesTheViewPresetAndGold_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<int>("floor");
    QTest::addColumn<QString>("enemy");
    QTest::addColumn<int>("gold");
    QTest::addColumn<QString>("title");
    QTest::newRow("battle") << 0 << ViewState::battle << 1 << "n1" << 0
                            << "FLOOR 1/6  戦闘 ｜ ノーマル ｜ 0G";
    QTest::newRow("mid-boss battle")
        << 0 << ViewState::battle << 3 << "m1" << 25 << "FLOOR 3/6  中ボス ｜ ノーマル ｜ 25G";
    QTest::newRow("boss battle") << 3 << ViewState::battle << 6 << "boss2" << 140
                                 << "FLOOR 6/6  BOSS ｜ 博打型 ｜ 140G";
    QTest::newRow("reward") << 0 << ViewState::reward << 2 << "n2" << 12
                            << "報酬 ｜ ノーマル ｜ 12G";
    QTest::newRow("shop") << 1 << ViewState::shop << 2 << "n2" << 30 << "ショップ ｜ 安定型 ｜ 30G";
    QTest::newRow("event") << 0 << ViewState::event << 3 << "m1" << 5
                           << "イベント ｜ ノーマル ｜ 5G";
    QTest::newRow("boss preparation")
        << 4 << ViewState::bossPrep << 6 << "boss1" << 0 << "ボス直前 ｜ テスト用 ｜ 0G";
    QTest::newRow("run end") << 2 << ViewState::runEnd << 4 << "n4" << 61
                             << "結果 ｜ 攻撃型 ｜ 61G";
  }

  void titleNamesTheViewPresetAndGold() {
    QFETCH(int, preset);
    QFETCH(ViewState, view);
    QFETCH(int, floor);
    QFETCH(QString, enemy);
    QFETCH(int, gold);
    QFETCH(QString, title);
    // init() has already started preset 0, so the row's own preset needs a return to the start
    // first.
    app().restart();
    QVERIFY(app().startRun(preset, 0));

    const std::optional<EnemyState> foe = enemyWithId(enemy);
    QVERIFY(foe);
    publish({.view = view, .floor = floor, .gold = gold, .enemy = *foe});
    QCOMPARE(app().top()->titleBar()->title(), title);
  }

  // At the narrowest window the title once lost its gold. The preset's name
  // gives way to "…" (and goes when even that does not fit); the floor and
  // the gold stay whole, and the whole title comes back in a wide window.
  void narrowWindowShortensOnlyThePresetInTheTitle_data() {
    QTest::addColumn<int>("floor");
    QTest::addColumn<QString>("enemy");
    QTest::addColumn<int>("gold");
    QTest::addColumn<QString>("heading");
    QTest::newRow("battle, no gold") << 1 << "n1" << 0 << "FLOOR 1/6  戦闘";
    // Four digits make the longest gold text of the three rows, which leaves the preset's name the
    // least room.
    QTest::newRow("battle, much gold") << 1 << "n1" << 1234 << "FLOOR 1/6  戦闘";
    QTest::newRow("boss") << 6 << "boss2" << 140 << "FLOOR 6/6  BOSS";
  }

  void narrowWindowShortensOnlyThePresetInTheTitle() {
    QFETCH(int, floor);
    QFETCH(QString, enemy);
    QFETCH(int, gold);
    QFETCH(QString, heading);
    app().restart();
    // Preset 4 is the one named テスト用, the text that must be missing from the narrow title below.
    QVERIFY(app().startRun(4, 0));
    const std::optional<EnemyState> foe = enemyWithId(enemy);
    QVERIFY(foe);
    publish({.floor = floor, .gold = gold, .enemy = *foe});
    // The title is built from pieces because the narrow one must still begin with the heading and
    // end with this tail. With 140 gold the whole reads "FLOOR 6/6  BOSS ｜ テスト用 ｜ 140G".
    const QString tail = QStringLiteral(" ｜ %1G").arg(gold);
    const QString whole = heading + QStringLiteral(" ｜ テスト用") + tail;
    TitleBar* bar = app().top()->titleBar();
    // Starting wide shows that the full title fits there, so the later shortening comes from the
    // width alone.
    app().window->resize(1200, 700);
    app().settle();
    QCOMPARE(bar->shownTitle(), whole);

    app().window->resize(400, 700);
    app().settle();
    // title() stays complete at every width; only shownTitle(), the text on display, is shortened.
    QCOMPARE(bar->title(), whole);
    const QString shown = bar->shownTitle();
    QVERIFY2(shown.startsWith(heading), qPrintable(shown));
    QVERIFY2(shown.endsWith(tail), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("テスト用")), qPrintable(shown));
    auto* label = bar->findChild<EmojiLabel*>("screenTitle");
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    // The checks on the text have passed by now. Skipping leaves out the measured width and also
    // the return to the wide window.
    if (metrics.horizontalAdvance(heading + tail) > room) {
      QSKIP("without the game's fonts even the floor and the gold are too wide for 400 px");
    }
    QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));

    app().window->resize(1200, 700);
    app().settle();
    QCOMPARE(bar->shownTitle(), whole);
  }

  void goldInTheTitleFollowsEveryPublishedState() {
    // The view stays the same through all three values, so the title has to follow the state
    // itself and not a change of view.
    for (int gold : {3, 40, 1234}) {
      publish({.gold = gold});
      QCOMPARE(app().top()->titleBar()->title(),
               QStringLiteral("FLOOR 1/6  戦闘 ｜ ノーマル ｜ %1G").arg(gold));
    }
  }

  void viewAndBackgroundFollowTheRunsView_data() {
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<QString>("picture");
    QTest::newRow("battle") << ViewState::battle << "battle_bg";
    QTest::newRow("reward") << ViewState::reward << "battle_bg";
    QTest::newRow("shop") << ViewState::shop << "shop_bg";
    QTest::newRow("event") << ViewState::event << "event_bg";
    QTest::newRow("boss preparation") << ViewState::bossPrep << "boss_prep_bg";
    QTest::newRow("run end") << ViewState::runEnd << "battle_bg";
  }

  void viewAndBackgroundFollowTheRunsView() {
    QFETCH(ViewState, view);
    QFETCH(QString, picture);
    // The run is already in battle after init(). Passing through the shop makes this row a real
    // change of view like the others.
    if (view == ViewState::battle) {
      publish({.view = ViewState::shop});
    }
    publish({.view = view});
    QVERIFY(shownView());
    QCOMPARE(shownView()->objectName(), fromUtf8(toString(view)) + "View");
    auto* background = app().top()->findChild<Background*>();
    QCOMPARE(background->picturePath(),
             QStringLiteral(":/assets/images/backgrounds/%1.png").arg(picture));
  }

  // Compares widget addresses: a change of gold must keep the same view object, while going to
  // another view and back must produce a new one.
  void viewIsMadeAnewOnlyWhenTheViewChanges() {
    RunView* battle = shownView();
    QVERIFY(battle);
    publish({.gold = 5});
    QCOMPARE(shownView(), battle);

    publish({.view = ViewState::reward});
    RunView* reward = shownView();
    QVERIFY(reward && reward != battle);
    publish({.view = ViewState::shop});
    publish({.view = ViewState::battle});
    QVERIFY(shownView() != battle);
    QCOMPARE(shownView()->objectName(), QStringLiteral("battleView"));
  }

  // A dialog opened during STOP's pause once stayed over the next view and
  // still acted: the little extra spent its cooldown in the reward view.
  void battleDialogsCloseWhenTheBattleViewGoes_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("won");
    // Each opener is paired with the dialog it opens. Every pair runs once for a win and once for
    // a loss, which makes six rows, since the two lead to different views.
    const QList<std::pair<QString, QString>> dialogs = {{"skillRow", "skillDialog"},
                                                        {"itemButton", "itemScreen"},
                                                        {"diceInfoButton", "diceDialog"}};
    for (const auto& [opener, dialog] : dialogs) {
      QTest::addRow("%s, battle won", qPrintable(dialog)) << opener << dialog << true;
      QTest::addRow("%s, run lost", qPrintable(dialog)) << opener << dialog << false;
    }
  }

  void battleDialogsCloseWhenTheBattleViewGoes() {
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    QFETCH(bool, won);
    const GameState& state = run().state();
    // Leaves the battle one STOP from its end. For a win, 5 stored damage meets an enemy with 1
    // HP. For a loss, 1 damage meets an enemy at full health and the player has 1 HP of 40 left.
    // The heal pack and the skill give the item and skill dialogs something to hold.
    publish({.player = PlayerState{won ? 40 : 1, 40},
             .enemy = state.enemy.copyWith(won ? 1 : state.enemy.maxHp),
             .battle = state.battle.copyWith({.accumulatedDamage = won ? 5 : 1}),
             .inventory = state.inventory.set(ItemType::healPack, 1),
             .equippedSkills = SkillList{SkillType::littleExtra},
             .ownedSkills = SkillList{SkillType::littleExtra}});
    if (won) {
      app().drawDoubles({0.5, 0.99, 0.99});  // no bonus drop, the die grows
    }
    app().settle();
    app().tap(app().shown("stopButton"));
    // Must follow STOP directly: the dialog has to open during the pause, while the battle view is
    // still there.
    app().tap(app().shown(opener));
    auto* opened = app().window->findChild<QWidget*>(dialog);
    QVERIFY(opened != nullptr && opened->isVisible());

    // Keeps the event loop turning until the pause has run out and the next view is up.
    QTRY_COMPARE(app().viewName(), won ? QStringLiteral("reward") : QStringLiteral("runEnd"));
    app().settle();
    // Asks for the dialog and its scrim to be gone from the window altogether, not merely hidden.
    QCOMPARE(app().window->findChild<QWidget*>(dialog), nullptr);
    QCOMPARE(app().window->findChild<QWidget*>("dialogScrim"), nullptr);
    QVERIFY(!run().state().battle.littleExtraActive);
    QVERIFY(!run().state().skillCooldowns.contains(SkillType::littleExtra));
  }

  void musicFollowsTheViewOfEveryPublishedState() {
    drawFrame();
    QCOMPARE(sounding(kMusic), QStringLiteral("audio/bgm_battle.mp3"));

    publish({.view = ViewState::shop});
    QCOMPARE(sounding(kMusic), QStringLiteral("audio/bgm_shop.mp3"));  // before any frame
    publish({.view = ViewState::reward});
    QCOMPARE(currentMusic(), QStringLiteral("none"));

    // A state without a change of view brings its music too: music stopped
    // meanwhile comes back.
    publish({.view = ViewState::battle});
    app().audioManager.stopBgm();
    publish({.gold = 9});
    QCOMPARE(currentMusic(), QStringLiteral("bgm_battle"));
  }

  void endOfTheRunStopsTheMusicAndThenPlaysItsSound_data() {
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<QString>("sound");
    QTest::newRow("won") << RunOutcome::win << "audio/se_win.mp3";
    QTest::newRow("lost") << RunOutcome::lose << "audio/se_lose.mp3";
  }

  void endOfTheRunStopsTheMusicAndThenPlaysItsSound() {
    QFETCH(RunOutcome, outcome);
    QFETCH(QString, sound);
    // Lets the battle music start first; otherwise the silence checked below would prove nothing.
    drawFrame();
    QCOMPARE(sounding(kMusic), QStringLiteral("audio/bgm_battle.mp3"));
    publish({.view = ViewState::runEnd, .outcome = outcome});
    // Once the frame after the redraw is drawn, the music is silent and the
    // sound still plays: the music stopped before the sound started.
    drawFrame();
    QCOMPARE(sounding(kMusic), QString());
    QCOMPARE(sounding(kEffects), sound);
  }

  void restartLeavesTheMusicPlayingIntoTheNextBattle() {
    drawFrame();
    QCOMPARE(sounding(kMusic), QStringLiteral("audio/bgm_battle.mp3"));
    // Remembers the journal's length, so that everything recorded from here on belongs to the
    // restart and the new run.
    const std::size_t callsBefore = app().audio->calls.size();
    app().restart();
    QVERIFY(app().startRun(0, 1));
    drawFrame();
    QStringList since;
    for (std::size_t i = callsBefore; i < app().audio->calls.size(); ++i) {
      since << QString::fromStdString(app().audio->calls[i]);
    }
    // Comparing lists instead of sizes makes a failure print the unexpected calls. No calls at all
    // means the track was neither stopped nor started again.
    QCOMPARE(since, QStringList());
    QCOMPARE(sounding(kMusic), QStringLiteral("audio/bgm_battle.mp3"));
  }
};

}  // namespace saikoro

// Supplies main() with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(saikoro::RunScreenTest)
#include "run_screen_test.moc"
