// The screen flow a player walks through: preset, skill selection, run, and
// the ways back.

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "app/record/seeds.hpp"
#include "core/game_data.hpp"
#include "core/models.hpp"
#include "game_window_fixture.hpp"
#include "test_language.hpp"
#include "ui/screens/confirm_dialog.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/screens/seed_dialog.hpp"
#include "ui/screens/skill_card.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/title_bar.hpp"

// Lets a SkillType travel through the QVariant behind QTest::addColumn and QFETCH. The macro
// specializes a global Qt template, so it stands outside the namespace.
Q_DECLARE_METATYPE(saikoro::SkillType)

namespace saikoro {

class AppFlowTest : public QObject {
  Q_OBJECT

 private:
  // Built anew for each test and each data row, so a chosen preset, a typed seed or a run does not
  // carry over into the next.
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  // The current run lost, as its last battle leaves it.
  void endRun() { app().publish({.view = ViewState::runEnd, .outcome = RunOutcome::lose}); }

  // Which preset rows show the check mark, by row index.
  QList<int> checkedRows(Screen* presetScreen) {
    // With the third preset chosen this gives {2}. The screen must hold a row for every preset, as
    // the rows are used without a null check.
    QList<int> checked;
    for (int i = 0; i < static_cast<int>(dicePresets.size()); ++i) {
      auto* row = presetScreen->findChild<ListTile*>(QStringLiteral("presetRow%1").arg(i));
      if (row->trailingIconName() == "check") {
        checked << i;
      } else if (row->trailingIconName() != "chevron") {
        // An icon that is neither of the two adds -1, which is no row index, so the caller's
        // comparison fails, and the warning tells which row it was.
        qWarning() << "row" << i << "shows" << row->trailingIconName();
        checked << -1;
      }
    }
    return checked;
  }

  // isHidden asks whether the control itself was hidden, whatever its parents do, so the answer
  // also holds for a screen covered by another.
  static bool backVisible(Screen* screen) {
    return !screen->findChild<QWidget*>("backButton")->isHidden();
  }

 private slots:
  void init() { m_app = std::make_unique<GameWindowFixture>(); }
  void cleanup() { m_app.reset(); }

  void firstScreenIsThePresetScreenWithoutBackControl() {
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QCOMPARE(app().top()->titleBar()->title(), QStringLiteral("プリセット選択"));
    QVERIFY(!backVisible(app().top()));
  }

  void presetScreenListsEveryPresetInTableOrderWithTheFirstChecked() {
    for (int i = 0; i < static_cast<int>(dicePresets.size()); ++i) {
      auto* row = app().onTop<ListTile>(QStringLiteral("presetRow%1").arg(i));
      QVERIFY(row);
      QCOMPARE(row->titleLabel()->plainText(), fromUtf8(dicePresets[i].name));
    }
    // Rows count from 0, so five presets end at presetRow4. A sixth preset in the table has to
    // change this line.
    QVERIFY(!app().onTop("presetRow5"));
    QCOMPARE(app().onTop<ListTile>("presetRow0")->subtitleLabel()->plainText(),
             QStringLiteral("基準・偏りなし  / faces: 1, 2, 3, 4, 5, 6"));
    QCOMPARE(app().onTop<ListTile>("presetRow4")->titleLabel()->plainText(),
             QStringLiteral("テスト用"));
    QCOMPARE(checkedRows(app().top()), QList<int>{0});
  }

  // The five presets, the challenge level, the seed row, the records row,
  // the achievements row and the row of the compendium and "📖 遊び方" fit
  // the default 520 x 900 window, yet the list once showed a scrollbar
  // beside rows that fitted.
  void presetListScrollsOnlyWhenItsRowsDoNotFit_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("520 x 900") << QSize(520, 900) << false;
    QTest::newRow("520 x 400, rows cut") << QSize(520, 400) << true;
  }

  void presetListScrollsOnlyWhenItsRowsDoNotFit() {
    QFETCH(QSize, windowSize);
    QFETCH(bool, scrolls);
    app().window->setMinimumSize(0, 0);
    app().window->resize(windowSize);
    app().settle();
    auto* list = app().top()->findChild<QScrollArea*>();
    QWidget* lastRow = app().onTop("compendiumRow");
    const int rowsBottom = lastRow->mapTo(list->widget(), lastRow->rect().bottomLeft()).y();
    QCOMPARE(rowsBottom >= list->viewport()->height(), scrolls);
    QCOMPARE(list->verticalScrollBar()->isVisible(), scrolls);
  }

  void tappedPresetIsStoredCheckedAndStaysCheckedAfterGoingBack_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("the already chosen first preset") << 0;
    QTest::newRow("attack preset") << 2;
    QTest::newRow("test preset") << 4;
  }

  void tappedPresetIsStoredCheckedAndStaysCheckedAfterGoingBack() {
    QFETCH(int, row);
    // Kept to read the check marks while the skill screen covers it, and to show that going back
    // uncovers this same object and not a new screen.
    Screen* presetScreen = app().top();
    app().tap(app().onTop(QStringLiteral("presetRow%1").arg(row)));

    QCOMPARE(app().container.selectedPresetIndex(), row);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(checkedRows(presetScreen), QList<int>{row});
    QVERIFY(backVisible(app().top()));

    app().tap(app().onTop("backButton"));
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QCOMPARE(app().top(), presetScreen);
    QCOMPARE(checkedRows(presetScreen), QList<int>{row});
  }

  void startButtonShowsOnlyWhileASkillIsChosen() {
    app().tap(app().onTop("presetRow0"));
    auto* status = app().onTop<EmojiLabel>("skillStatus");
    auto* start = app().onTop<EmojiButton>("startButton");
    auto* first = app().onTop<SkillCard>("skillCard0");
    auto* second = app().onTop<SkillCard>("skillCard1");
    QVERIFY(status && start && first && second);
    QVERIFY(!app().onTop("skillCard2"));
    QVERIFY(first->skill() != second->skill());
    QCOMPARE(start->plainText(), QStringLiteral("ゲーム開始"));

    // Pass nullptr for no choice. A QCOMPARE that fails in here returns from the lambda alone: the
    // failure is recorded, but the test goes on to its next tap.
    auto expectChoice = [&](SkillCard* chosen) {
      QCOMPARE(first->isChosen(), chosen == first);
      QCOMPARE(second->isChosen(), chosen == second);
      QCOMPARE(start->isHidden(), chosen == nullptr);
      QCOMPARE(status->plainText(), chosen ? QStringLiteral("スキル選択済み")
                                           : QStringLiteral("スキルを1つ選んでください"));
    };
    expectChoice(nullptr);
    app().tap(first);
    expectChoice(first);
    QCOMPARE(skillName(app().container.selectedSkill()), skillName(first->skill()));
    app().tap(second);
    expectChoice(second);
    // A second tap on the chosen card takes the choice back, both on the screen and in the
    // container.
    app().tap(second);
    expectChoice(nullptr);
    QVERIFY(!app().container.selectedSkill());
  }

  // At the narrowest window the hidden start button once kept its width
  // and cut the status line; it keeps only its height, so the cards below
  // stay in place when it shows.
  void skillHeaderGivesTheHiddenStartButtonOnlyItsHeight() {
    app().window->resize(400, 700);
    app().tap(app().onTop("presetRow0"));
    app().settle();
    auto* status = app().onTop<EmojiLabel>("skillStatus");
    QCOMPARE(status->plainText(), QStringLiteral("スキルを1つ選んでください"));
    QVERIFY2(
        status->width() >= status->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(status->width()).arg(status->sizeHint().width())));
    QWidget* firstCard = app().onTop("skillCard0");
    // Taken in the screen's coordinates while the button is hidden, to be compared after the tap
    // that shows it.
    const int cardTop = firstCard->mapTo(app().top(), QPoint()).y();

    app().tap(firstCard);
    app().settle();
    QVERIFY(!app().onTop("startButton")->isHidden());
    QCOMPARE(firstCard->mapTo(app().top(), QPoint()).y(), cardTop);
  }

  void skillCardShowsKindAndCooldownOfItsSkill_data() {
    QTest::addColumn<SkillType>("skill");
    QTest::addColumn<QStringList>("lines");
    const QString passive = QStringLiteral("タイプ：パッシブ（常時発動）");
    for (SkillType skill : allValues<SkillType>()) {
      const Skill& record = skillOf(skill);
      // The order counts, since the test compares whole lists: name, kind, cooldown if there is
      // one, description.
      QStringList lines{fromUtf8(record.name)};
      // The one skill expected to be active and to have a cooldown line. Another active skill
      // needs its own lines here.
      if (skill == SkillType::littleExtra) {
        lines << QStringLiteral("タイプ：アクティブ（手動発動）") << QStringLiteral("CD：2戦闘");
      } else {
        lines << passive;
      }
      lines << fromUtf8(record.description);
      QTest::newRow(toString(skill).data()) << skill << lines;
    }
  }

  void skillCardShowsKindAndCooldownOfItsSkill() {
    QFETCH(SkillType, skill);
    QFETCH(QStringList, lines);
    SkillCard card(skill, testLanguage().shown());
    QStringList shown;
    for (EmojiLabel* label : card.findChildren<EmojiLabel*>()) {
      shown << label->plainText();
    }
    QCOMPARE(shown, lines);
  }

  void offeredPairStaysWhenGoingBackAndIsDrawnAnewAfterAStart() {
    app().tap(app().onTop("presetRow0"));
    // A copy, which later draws cannot change.
    const std::vector<SkillType> offer = app().container.randomSkills();
    app().tap(app().onTop("skillCard1"));
    app().tap(app().onTop("backButton"));

    // A different preset on purpose: the offer and the choice belong to the coming run, not to the
    // preset they were first shown with.
    app().tap(app().onTop("presetRow3"));
    QCOMPARE(skillName(app().onTop<SkillCard>("skillCard0")->skill()), skillName(offer[0]));
    QCOMPARE(skillName(app().onTop<SkillCard>("skillCard1")->skill()), skillName(offer[1]));
    QVERIFY(app().onTop<SkillCard>("skillCard1")->isChosen());

    // Each start discards the offer: over a few runs the pairs differ (all
    // twenty ordered pairs are equally likely) and nothing is chosen.
    std::set<std::vector<SkillType>> offers{offer};
    app().tap(app().onTop("backButton"));
    // Stops at the second distinct pair. The pairs are ordered, so the same two skills swapped
    // count as different; with twenty equally likely pairs, twelve draws that all repeat the first
    // have a chance of 1 in 20^12.
    for (int run = 0; run < 12 && offers.size() < 2; ++run) {
      QVERIFY(app().startRun(3, 0));
      QVERIFY(!app().container.selectedSkill());
      app().restart();
      app().tap(app().onTop("presetRow3"));
      QVERIFY(!app().onTop<SkillCard>("skillCard0")->isChosen());
      QVERIFY(!app().onTop<SkillCard>("skillCard1")->isChosen());
      offers.insert({app().onTop<SkillCard>("skillCard0")->skill(),
                     app().onTop<SkillCard>("skillCard1")->skill()});
      // Returns to the preset screen, where the next startRun or the end of the loop expects to
      // be.
      app().tap(app().onTop("backButton"));
    }
    QCOMPARE(offers.size(), 2u);
  }

  void gameStartDiscardsThePreviousRunAndGivesExactlyTheChosenSkill() {
    QVERIFY(app().startRun(0, 0));
    GameNotifier* firstRun = &app().container.game();
    const GameState played = firstRun->state();
    // Gives the old run values a new one does not start with, so that anything carried over shows
    // in the checks of floor, gold and skills below.
    firstRun->replaceStateForSetup(
        played.copyWith({.floor = 4, .gold = 99, .ownedSkills = SkillList{SkillType::safety}}));
    app().restart();

    app().tap(app().onTop("presetRow2"));
    app().tap(app().onTop("skillCard1"));
    // Read before the start, because the skill screen and its cards give way to the run screen.
    const SkillType chosen = app().onTop<SkillCard>("skillCard1")->skill();
    app().tap(app().onTop("startButton"));
    // The run starts a frame after the tap, so this waits for the screens to change instead of
    // comparing them at once.
    QTRY_COMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));

    const GameState& run = app().container.game().state();
    QCOMPARE(run.floor, 1);
    QCOMPARE(run.gold, 0);
    QVERIFY(run.view == ViewState::battle);
    QCOMPARE(fromUtf8(run.presetName), QStringLiteral("攻撃型"));
    // Compares the complete lists: the safety skill planted in the old run must be gone, even
    // where the new run was not offered it.
    QCOMPARE(skillNames(run.equippedSkills), QStringList{skillName(chosen)});
    QCOMPARE(skillNames(run.ownedSkills), QStringList{skillName(chosen)});
    QCOMPARE(app().top()->titleBar()->title(), QStringLiteral("FLOOR 1/6  戦闘 ｜ 攻撃型 ｜ 0G"));
  }

  // A tap on the skill screen as it slides away once started a run in place
  // of the preset screen beneath, leaving a run with no way back.
  void aSkillScreenSlidingAwayStartsNothing() {
    app().tap(app().onTop("presetRow1"));
    app().tap(app().onTop("skillCard0"));
    // A QPointer turns null when its widget is deleted. The check after the back tap thereby shows
    // that the button still exists, and that the tap on it tests something.
    QPointer<QWidget> start = app().onTop("startButton");
    app().tap(app().onTop("backButton"));
    QVERIFY(!start.isNull());
    app().tap(start);
    // Gives a start that was wrongly queued the chance to run before the screens are checked.
    QCoreApplication::processEvents();

    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QVERIFY(!app().container.hasGame());
  }

  // The run starts after the next frame. A back taken before then once left
  // the skill screen, and the run then replaced the preset screen beneath:
  // a run with no way back. Back now waits for nothing: start wins.
  void aBackRightAfterStartLeavesTheRunOverThePresets_data() {
    // The first column selects the way back in the test, the second is the stack it must end with.
    // Closing through the stack is the one way that does remove the skill screen, and then no run
    // may appear.
    QTest::addColumn<QString>("back");
    QTest::addColumn<QStringList>("screens");
    const QStringList run{"presetScreen", "runScreen"};
    QTest::newRow("back control tapped") << "tap" << run;
    QTest::newRow("Esc pressed") << "Esc" << run;
    QTest::newRow("skill screen closed by the stack") << "close" << QStringList{"presetScreen"};
  }

  void aBackRightAfterStartLeavesTheRunOverThePresets() {
    QFETCH(QString, back);
    QFETCH(QStringList, screens);
    app().tap(app().onTop("presetRow1"));
    app().tap(app().onTop("skillCard0"));
    // Return stands in for a tap on the start button. Nothing may settle between this and the back
    // step, or the run would already be on screen.
    QTest::keyClick(app().window.get(), Qt::Key_Return);
    if (back == "tap") {
      app().tap(app().onTop("backButton"));
    } else if (back == "Esc") {
      QTest::keyClick(app().window.get(), Qt::Key_Escape);
    } else {
      app().stack().close();
    }
    app().settle();

    QCOMPARE(app().screens(), screens);
    // The row's list of screens also tells whether a run must exist, so a run without its screen
    // fails as well.
    QCOMPARE(app().container.hasGame(), screens.contains("runScreen"));
    if (app().container.hasGame()) {
      QVERIFY(backVisible(app().top()));
      app().restart();
      QCOMPARE(app().screens(), QStringList{"presetScreen"});
    }
  }

  // Back keeps the run, which the preset screen offers to continue where it
  // stood; restart asks first and abandons the run only on yes.
  void backKeepsTheRunAndRestartAsksFirst() {
    QVERIFY(app().startRun(1, 0));
    QCOMPARE(app().onTop<QAbstractButton>("restartButton")->toolTip(),
             QStringLiteral("リスタート"));
    // The address identifies the run: as long as the container returns this same object, nothing
    // has replaced it.
    GameNotifier* run = &app().container.game();
    // Floor 3 and 77 gold are no starting values, so the continue row can show them only if it
    // reads the state of this run.
    run->replaceStateForSetup(run->state().copyWith({.floor = 3, .gold = 77}));

    app().press(QStringLiteral("backButton"));
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QCOMPARE(&app().container.game(), run);
    QCOMPARE(run->state().gold, 77);
    auto* resume = app().shown<ListTile>(QStringLiteral("continueRow"));
    QVERIFY(resume);
    QCOMPARE(resume->subtitleLabel()->plainText(),
             QStringLiteral("安定型 ・ FLOOR 3/6 ・ HP 40/40 ・ 77G"));
    app().press(QStringLiteral("continueRow"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
    QCOMPARE(&app().container.game(), run);

    app().press(QStringLiteral("restartButton"));
    ConfirmDialog* ask = app().confirmation();
    QVERIFY(ask);
    QCOMPARE(ask->title(), QStringLiteral("リスタートしますか？"));
    // Closing the dialog counts as no: the run screen stays and the run is the same object as
    // before.
    app().tap(ask->closeButton());
    app().settle();
    QVERIFY(!app().confirmation());
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
    QCOMPARE(&app().container.game(), run);

    app().press(QStringLiteral("restartButton"));
    app().tap(app().confirmation()->confirmButton());
    app().settle();
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    // Yes abandons the run, and with it goes the row that offers to continue.
    QVERIFY(!app().container.hasRunInProgress());
    QVERIFY(!app().shown(QStringLiteral("continueRow")));
  }

  // A run that has ended has nothing to lose: restart does not ask.
  void restartAfterTheRunEndedDoesNotAsk() {
    QVERIFY(app().startRun(0, 0));
    endRun();
    app().press(QStringLiteral("restartButton"));
    QVERIFY(!app().confirmation());
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QVERIFY(!app().shown(QStringLiteral("continueRow")));
  }

  // A typed seed makes the next run; what is not a seed is refused in the
  // dialog, which stays open.
  void aTypedSeedMakesTheNextRun() {
    app().press(QStringLiteral("seedRow"));
    auto* dialog = app().window->findChild<SeedDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    // One input that is no number, and one that is a number just past the range: 9007199254740992
    // is 2^53, one more than the largest seed allowed.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("9007199254740992")}) {
      dialog->input()->setText(typed);
      app().tap(dialog->confirmButton());
      app().settle();
      QVERIFY(dialog->isVisible());
      auto* error = dialog->findChild<EmojiLabel*>(QStringLiteral("seedError"));
      QVERIFY(error && error->isVisible());
      QCOMPARE(error->plainText(),
               QStringLiteral(
                   "⚠️ シードは0〜9007199254740991の整数で入力してください"));
      // A refused text must not reach the container, not even while the dialog is still open.
      QVERIFY(!app().container.seedForNextRun());
    }
    // The refused text is still in the field, and the typed digits would be added to it.
    dialog->input()->clear();
    QTest::keyClicks(dialog->input(), QStringLiteral("12345"));
    QTest::keyClick(dialog->input(), Qt::Key_Return);
    app().settle();
    // A closed dialog may already be deleted or merely hidden; both count as closed.
    QVERIFY(!app().window->findChild<SeedDialog*>() ||
            !app().window->findChild<SeedDialog*>()->isVisible());
    QCOMPARE(app().container.seedForNextRun(), std::optional<std::uint64_t>(12345));
    QVERIFY(app()
                .shown<ListTile>(QStringLiteral("seedRow"))
                ->subtitleLabel()
                ->plainText()
                .contains(QStringLiteral("12345")));

    QVERIFY(app().startRun(1, 0));
    // The seed must also arrive in the run's record, not just in the setting for the next run.
    QCOMPARE(app().container.record()->seed, std::uint64_t{12345});
  }

  // The seed dialog was cut off on the right at 520 and 400 wide, and after
  // Tab its contents scrolled sideways.
  void theSeedDialogFitsANarrowWindow_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("400") << 400;
    QTest::newRow("520") << 520;
  }

  void theSeedDialogFitsANarrowWindow() {
    QFETCH(int, width);
    app().window->resize(width, 600);
    app().press(QStringLiteral("seedRow"));
    auto* dialog = app().window->findChild<SeedDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* scroll = dialog->findChild<QScrollArea*>();
    for (int tab = 0; tab < 6; ++tab) {
      QVERIFY(app().window->rect().contains(dialog->geometry()));
      QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
      for (QWidget* control :
           {static_cast<QWidget*>(dialog->input()), static_cast<QWidget*>(dialog->confirmButton()),
            static_cast<QWidget*>(dialog->dailyButton())}) {
        const QRect shown(control->mapTo(scroll->viewport(), QPoint()), control->size());
        QVERIFY2(shown.left() >= 0 && shown.right() < scroll->viewport()->width(),
                 qPrintable(control->objectName()));
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      app().settle();
    }
  }

  void theDailyRunTakesTodaysSeedOnTheNormalPreset() {
    app().press(QStringLiteral("seedRow"));
    auto* dialog = app().window->findChild<SeedDialog*>();
    QVERIFY(dialog);
    app().tap(dialog->dailyButton());
    app().settle();
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(app().container.selectedPresetIndex(), 0);
    // The day is taken in UTC, so the expected seed does not depend on the time zone of the
    // machine.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    QCOMPARE(app().container.seedForNextRun(),
             std::optional(dailySeed(today.year(), today.month(), today.day())));
  }

  void choosingAPresetDuringARunAsksBeforeAbandoningIt() {
    QVERIFY(app().startRun(0, 0));
    GameNotifier* run = &app().container.game();
    app().press(QStringLiteral("backButton"));

    app().press(QStringLiteral("presetRow2"));
    ConfirmDialog* ask = app().confirmation();
    QVERIFY(ask);
    QCOMPARE(ask->title(), QStringLiteral("新しいランを始めますか？"));
    // Escape goes to the window, not to the dialog, and has to be understood as no.
    QTest::keyClick(app().window.get(), Qt::Key_Escape);
    app().settle();
    QVERIFY(!app().confirmation());
    QCOMPARE(app().screens(), QStringList{"presetScreen"});
    QCOMPARE(&app().container.game(), run);
    // The tap on row 2 must not store its preset before the question is answered, or the old run
    // would stand beside a changed choice.
    QCOMPARE(app().container.selectedPresetIndex(), 0);

    app().press(QStringLiteral("presetRow2"));
    app().tap(app().confirmation()->confirmButton());
    app().settle();
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    // The old run is gone as soon as yes is given, before a skill for the next one is chosen.
    QVERIFY(!app().container.hasGame());
    QCOMPARE(app().container.selectedPresetIndex(), 2);
  }

  void retryWithTheSamePresetOpensANewSkillSelectionOverThePresetScreen() {
    QVERIFY(app().startRun(2, 1));
    auto* runScreen = qobject_cast<RunScreen*>(app().top());
    QVERIFY(runScreen);
    // Called directly on the screen while the run is still going; the skill selection takes the
    // place of the run screen and not of the presets beneath.
    runScreen->retrySamePreset();

    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(app().container.selectedPresetIndex(), 2);
    // The skill chosen for the last run is not carried over, so there is nothing to start with
    // yet.
    QVERIFY(app().onTop("startButton")->isHidden());
    app().tap(app().onTop("skillCard0"));
    app().tap(app().onTop("startButton"));
    QTRY_COMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
    QCOMPARE(fromUtf8(app().container.game().state().presetName), QStringLiteral("攻撃型"));
  }

  // However many runs end this way, the one preset screen shows again, with
  // the preset chosen last checked and no back control to a twin.
  void returnToPresetSelectionShowsTheOnePresetScreen() {
    Screen* presetScreen = app().stack().at(0);
    for (const int preset : {3, 1}) {
      QVERIFY(app().startRun(preset, 0));
      endRun();
      qobject_cast<RunScreen*>(app().top())->returnToPresetSelection();
      QCOMPARE(app().screens(), QStringList{"presetScreen"});
      QCOMPARE(app().top(), presetScreen);
      QVERIFY(!backVisible(presetScreen));
      QCOMPARE(checkedRows(presetScreen), QList<int>{preset});
    }
  }
};

}  // namespace saikoro

// Supplies main with the application object the widgets need. The class is declared in a source
// file and not in a header, so the generated moc code is included after it, where the full class
// is known.
QTEST_MAIN(saikoro::AppFlowTest)
#include "app_flow_test.moc"
