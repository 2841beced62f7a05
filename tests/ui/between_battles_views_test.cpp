// The views between battles: the reward choice, an event, the stop before
// the boss and the end of the run.

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/reward_choices.hpp"
#include "game_window_fixture.hpp"
#include "ui/screens/skill_management_dialog.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/run_log_model.hpp"
#include "ui/widgets/title_bar.hpp"
#include "ui/widgets/two_line_button.hpp"

// Puts a running game into one of the views between battles by publishing a state, presses that
// view's controls by name, and checks the state and the screens that follow. Each test starts a
// new run in a whole game window, so a press can lead on to the next view, a battle or another
// screen. Random draws come from a script shared by test and game: a test lists what its steps
// will take before it presses, and cleanup() demands that nothing is left over. The metatype
// declarations let outcomes, views and reward choices be columns of data tables.
Q_DECLARE_METATYPE(saikoro::RunOutcome)
Q_DECLARE_METATYPE(saikoro::ViewState)
Q_DECLARE_METATYPE(saikoro::RewardChoice)

namespace saikoro {

namespace {

RunLog logOf(std::initializer_list<LogEntry> entries) {
  RunLog log;
  for (const LogEntry& entry : entries) {
    log = log.appended(entry);
  }
  return log;
}

LogEntry rolled(int face) {
  return logEntry<LogMessage::roll>(face);
}

// The log lines a view shows, from the top.
QStringList shownLines(QWidget* view) {
  // Reads the model behind the list and not the painted rows, so lines that are scrolled out of
  // sight are included. The view must contain such a model.
  auto* log = view->findChild<RunLogModel*>();
  QStringList lines;
  for (int row = 0; row < log->rowCount(); ++row) {
    lines << log->line(row);
  }
  return lines;
}

// Hidden labels are included, so an absent text means that no label in the parent carries it.
// Tests that compare whole lists or the first two entries also depend on the labels' order.
QStringList texts(QWidget* parent) {
  QStringList lines;
  for (EmojiLabel* label : parent->findChildren<EmojiLabel*>()) {
    lines << label->plainText();
  }
  return lines;
}

}  // namespace

class BetweenBattlesViewsTest : public QObject {
  Q_OBJECT

 private:
  // Replaced for each test and each data row, so window, run, audio and script all start anew.
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  // Looks up a control that has to be on show and reports its name if it isn't. qFail is called
  // directly because QVERIFY returns without a value, which a function with a result can't do.
  template <class W = QWidget>
  W* control(const QString& name) {
    W* found = app().shown<W>(name);
    if (found == nullptr) {
      QTest::qFail(qPrintable(QStringLiteral("no %1 shown").arg(name)), __FILE__, __LINE__);
    }
    return found;
  }

  QStringList screens() { return app().screens(); }

  // Opens the reward view with one skill already owned and equipped, so a test can tell a skill
  // that was added from the one that was there.
  void showReward(int floor, std::optional<RewardChoices> choices) {
    const SkillList owned{SkillType::lifeInsurance};
    // Leaving the choices empty would look the same as not mentioning them, so removing pending
    // choices needs the separate flag.
    app().publish({.view = ViewState::reward,
                   .floor = floor,
                   .gold = 30,
                   .equippedSkills = owned,
                   .ownedSkills = owned,
                   .pendingRewardChoices = choices,
                   .clearPendingRewardChoices = !choices});
    QVERIFY(app().shown(QStringLiteral("rewardView")));
  }

  // Gold starts at 0, so the gold after a choice is exactly what the event gave.
  void showEvent(int eventIndex) {
    app().publish({.view = ViewState::event,
                   .floor = 3,
                   .gold = 0,
                   .eventState = EventState{eventIndex, false}});
    QVERIFY(app().shown(QStringLiteral("eventView")));
  }

 private slots:
  void init() {
    m_app = std::make_unique<GameWindowFixture>();
    // The run uses the preset at index 2, which the retry test expects to find still selected. It
    // opens in a battle, from which the tests publish their way to other views.
    QVERIFY(app().startRun(2, 0));
    app().settle();
  }
  void cleanup() {
    // A draw left over means that the game took fewer random numbers than the test expected. It is
    // checked before the fixture goes, since the script belongs to it.
    QCOMPARE(app().draws.remaining(), std::size_t{0});
    m_app.reset();
  }

  // Reward view.

  void rewardButtonTakesTheChoiceAtItsPosition_data() {
    // Positions count from 0 and match the number at the end of the button's name. The last row
    // declines, so the owned skills stay as they were.
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("ownedAfter");
    QTest::newRow("first") << 0 << QStringList{"lifeInsurance", "calculator"};
    QTest::newRow("second") << 1 << QStringList{"lifeInsurance", "lastStand"};
    QTest::newRow("third, declining") << 2 << QStringList{"lifeInsurance"};
  }

  void rewardButtonTakesTheChoiceAtItsPosition() {
    QFETCH(int, position);
    QFETCH(QStringList, ownedAfter);
    showReward(2, RewardChoices{skillChoice(SkillType::calculator),
                                skillChoice(SkillType::lastStand), skipRewardChoice});
    QVERIFY(!app().shown(QStringLiteral("rewardChoice3")));
    app().drawInts({0});  // the event of floor 3
    app().press(QStringLiteral("rewardChoice%1").arg(position));
    QCOMPARE(skillNames(app().state().ownedSkills), ownedAfter);
    QCOMPARE(app().viewName(), QStringLiteral("event"));
    QCOMPARE(app().state().floor, 3);
  }

  // The event opens under the pointer at once; the second click of a
  // double-click on the reward must not take the choice there unseen.
  void doubleClickOnARewardChoosesNothingInTheEventItOpens() {
    showReward(2, RewardChoices{skillChoice(SkillType::calculator),
                                skillChoice(SkillType::lastStand), skipRewardChoice});
    QWidget* reward = control(QStringLiteral("rewardChoice0"));
    const QPoint pointer = reward->mapTo(app().window.get(), reward->rect().center());
    app().drawInts({0});  // the event of floor 3
    app().press(QStringLiteral("rewardChoice0"));
    QCOMPARE(app().viewName(), QStringLiteral("event"));

    QWidget* under = app().window->childAt(pointer);
    auto* card = qobject_cast<ListTile*>(under);
    QVERIFY2(card != nullptr && card->objectName().startsWith(QStringLiteral("eventChoice")),
             "the reward's place holds an event choice");
    const QPoint local = card->mapFrom(app().window.get(), pointer);
    const QPoint global = card->mapToGlobal(local);
    QMouseEvent second(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(card, &second);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(card, &release);
    app().settle();
    QCOMPARE(app().viewName(), QStringLiteral("event"));

    // A click of its own on the card still chooses.
    app().press(card->objectName());
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
  }

  void skillRewardShowsTheSkillsDescriptionUnderItsLabel() {
    showReward(3, RewardChoices{skillChoice(SkillType::calculator), skipRewardChoice});
    auto* skill = control(QStringLiteral("rewardChoice0"));
    QCOMPARE(texts(skill), (QStringList{"✨ 計算者", "ロール回数4・5の倍数時、次の出目を表示"}));
    const QList<EmojiLabel*> lines = skill->findChildren<EmojiLabel*>();
    QVERIFY(lines[0]->font().bold());
    QCOMPARE(lines[0]->font().pixelSize(), 16);
    QCOMPARE(lines[1]->font().pixelSize(), 12);
    QCOMPARE(lines[1]->palette().color(QPalette::WindowText), theme::bright(theme::Accent::cyan));

    auto* skip = control(QStringLiteral("rewardChoice1"));
    QCOMPARE(texts(skip), QStringList{"❌ 受け取らない"});
    QVERIFY(!skip->findChild<EmojiLabel*>()->font().bold());
  }

  // At the smallest window the log gives way: every choice keeps the height
  // its lines need.
  void aShortWindowSqueezesTheLogAndNotTheChoices_data() {
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("reward") << ViewState::reward
                            << QStringList{"rewardChoice0", "rewardChoice1", "rewardChoice2"};
    QTest::newRow("run end") << ViewState::runEnd
                             << QStringList{"retryButton", "presetSelectionButton"};
  }

  void aShortWindowSqueezesTheLogAndNotTheChoices() {
    QFETCH(ViewState, view);
    QFETCH(QStringList, choices);
    app().publish({.view = view,
                   .outcome = RunOutcome::lose,
                   .pendingRewardChoices =
                       RewardChoices{skillChoice(SkillType::calculator),
                                     skillChoice(SkillType::lastStand), skipRewardChoice}});
    app().window->resize(400, 600);
    app().settle();
    for (const QString& name : choices) {
      QWidget* choice = control(name);
      QVERIFY2(choice->height() >= choice->sizeHint().height(), qPrintable(name));
    }
  }

  void withoutPendingChoicesOnlyTheWayOnIsOffered() {
    // Without choices the hint to choose one has to go as well, and a single button leads on.
    showReward(5, std::nullopt);
    QVERIFY(!app().shown(QStringLiteral("rewardChoice0")));
    QVERIFY(!texts(control(QStringLiteral("rewardView")))
                 .contains(QStringLiteral("🎁 報酬を選択してください")));
    app().press(QStringLiteral("nextFromRewardButton"));
    // Floor 6 is the last, so leaving floor 5 goes to the stop before the boss and not to a
    // battle. No draw is scripted, so this step may not take one.
    QCOMPARE(app().viewName(), QStringLiteral("bossPrep"));
    QCOMPARE(app().state().floor, 6);
  }

  void rewardViewShowsGoldAndTheNewestLogLineFirst() {
    showReward(2, RewardChoices{skipRewardChoice});
    app().publish({.log = logOf({rolled(1), rolled(2), rolled(3)})});
    QCOMPARE(texts(control(QStringLiteral("rewardView"))).mid(0, 2),
             (QStringList{"✅ 敵撃破！", "所持金：30G"}));
    QWidget* view = control(QStringLiteral("rewardView"));
    QCOMPARE(shownLines(view), (QStringList{"• 🎲 ROLL: 3", "• 🎲 ROLL: 2", "• 🎲 ROLL: 1"}));
    app().publish({.log = app().state().log.appended(rolled(4))});
    QCOMPARE(shownLines(view),
             (QStringList{"• 🎲 ROLL: 4", "• 🎲 ROLL: 3", "• 🎲 ROLL: 2", "• 🎲 ROLL: 1"}));
    QVERIFY(app().shown(QStringLiteral("rewardLog")));
  }

  // Each reward choice says in its second line what it does from here: the
  // attack preset's die (6 faces, boosts up to +3) and 23 of 35 hit points.
  void rewardChoicesSayWhatTheyDo_data() {
    QTest::addColumn<RewardChoice>("choice");
    QTest::addColumn<QString>("detail");
    QTest::newRow("adjustment") << RewardChoice{RewardChoiceType::diceAdjustment,
                                                "⬆️ 出目調整", std::nullopt, std::nullopt}
                                << QStringLiteral("1以外の出目1つに+1（1面につき最大+3）");
    QTest::newRow("evolution") << RewardChoice{RewardChoiceType::diceEvolution, "🎲 サイコロ進化",
                                               std::nullopt, std::nullopt}
                               << QStringLiteral("6面 → 8面：出目 5, 7 を追加 / 最大HP-5");
    // Healing 15 from 23 would give 38, so the text has to show the result capped at the maximum
    // of 35.
    QTest::newRow("heal") << RewardChoice{RewardChoiceType::hpRecover, "💊 HP回復+15", 15,
                                          std::nullopt}
                          << QStringLiteral("HP 23 → 35（最大35）");
  }

  void rewardChoicesSayWhatTheyDo() {
    QFETCH(RewardChoice, choice);
    QFETCH(QString, detail);
    app().publish({.player = PlayerState{23, 35}});
    showReward(1, RewardChoices{choice, skipRewardChoice});
    auto* button = control<TwoLineButton>(QStringLiteral("rewardChoice0"));
    QVERIFY(button->detailLabel() != nullptr);
    QCOMPARE(button->detailLabel()->plainText(), detail);
    QCOMPARE(button->detailLabel()->palette().color(QPalette::WindowText),
             theme::bright(theme::Accent::cyan));
    QCOMPARE(control<TwoLineButton>(QStringLiteral("rewardChoice1"))->detailLabel(), nullptr);
  }

  // Every view between battles shows the hit points beside the gold.
  void viewsBetweenBattlesShowTheHitPoints_data() {
    // The prefix is the start of the view's object names: "reward" leads to rewardGold and
    // rewardHp.
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("reward") << ViewState::reward << QStringLiteral("reward");
    QTest::newRow("shop") << ViewState::shop << QStringLiteral("shop");
    QTest::newRow("event") << ViewState::event << QStringLiteral("event");
    QTest::newRow("boss preparation") << ViewState::bossPrep << QStringLiteral("bossPrep");
  }

  void viewsBetweenBattlesShowTheHitPoints() {
    QFETCH(ViewState, view);
    QFETCH(QString, prefix);
    app().publish({.view = view,
                   .floor = 3,
                   .gold = 17,
                   .player = PlayerState{23, 35},
                   .eventState = EventState{0, false},
                   .pendingRewardChoices = RewardChoices{skipRewardChoice}});
    QCOMPARE(control<EmojiLabel>(prefix + QStringLiteral("Gold"))->plainText(),
             QStringLiteral("所持金：17G"));
    QCOMPARE(control<EmojiLabel>(prefix + QStringLiteral("Hp"))->plainText(),
             QStringLiteral("❤️ HP 23/35"));
    app().publish({.player = PlayerState{30, 35}});
    QCOMPARE(control<EmojiLabel>(prefix + QStringLiteral("Hp"))->plainText(),
             QStringLiteral("❤️ HP 30/35"));
    QVERIFY(control(QStringLiteral("skillManagementButton"))->isEnabled());
  }

  // Skill management: a third skill owned with both slots full is equipped
  // in place of another; a third toggle is not offered while two are chosen.
  void skillManagementEquipsAnOwnedSkillInPlaceOfAnother() {
    app().publish({.view = ViewState::reward,
                   .equippedSkills = SkillList{SkillType::lifeInsurance, SkillType::safety},
                   .ownedSkills = SkillList{SkillType::lifeInsurance, SkillType::safety,
                                            SkillType::littleExtra},
                   .skillCooldowns = SkillCooldowns{{SkillType::littleExtra, 1}},
                   .pendingRewardChoices = RewardChoices{skipRewardChoice}});
    app().press(QStringLiteral("skillManagementButton"));
    auto* dialog = app().window->findChild<SkillManagementDialog*>();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    const auto toggle = [dialog](SkillType skill) {
      return dialog->findChild<TwoLineButton*>(QStringLiteral("equipToggle_") +
                                               fromUtf8(toString(skill)));
    };
    QCOMPARE(toggle(SkillType::littleExtra)->detailLabel()->plainText(),
             QStringLiteral("各ロールに+1（CD: 2戦闘）（残りCD: 1戦闘）"));
    QVERIFY(toggle(SkillType::lifeInsurance)->isChecked());
    QVERIFY(!toggle(SkillType::littleExtra)->isEnabled());
    auto* confirm = dialog->findChild<QPushButton*>(QStringLiteral("equipSkillsButton"));
    QVERIFY(!confirm->isEnabled());  // nothing changed yet

    GameWindowFixture::tap(toggle(SkillType::lifeInsurance));
    GameWindowFixture::tap(toggle(SkillType::littleExtra));
    QVERIFY(dialog->chosen() ==
            (std::vector<SkillType>{SkillType::safety, SkillType::littleExtra}));
    confirm = dialog->findChild<QPushButton*>(QStringLiteral("equipSkillsButton"));
    QVERIFY(confirm->isEnabled());
    GameWindowFixture::tap(confirm);
    app().settle();
    QCOMPARE(skillNames(app().state().equippedSkills), (QStringList{"safety", "littleExtra"}));
    QCOMPARE(app().state().skillCooldowns.valueOr(SkillType::littleExtra, 0), 1);
    QCOMPARE(fromUtf8(logLine(app().state().log.back(), sourceLanguage())),
             QStringLiteral("🔧 スキル装備：ご安全に, 少しの追加（装備中: 2/2）"));
    QVERIFY(app().window->findChild<SkillManagementDialog*>() == nullptr);
  }

  // A battle has no skill management control.
  void aBattleOffersNoSkillManagement() {
    // The run is in a battle straight after init(), so no state is published. The check makes sure
    // that the missing button is judged in the right view.
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
    QVERIFY(!app().shown(QStringLiteral("skillManagementButton")));
  }

  // Event view.

  void eventCardsNameTheChoiceItsBenefitAndItsCost() {
    showEvent(0);
    QCOMPARE(control<EmojiLabel>(QStringLiteral("eventTitle"))->plainText(),
             QStringLiteral("❓ ひび割れた祭壇"));
    // Titles and subtitles are matched to the cards by position, so the test also fixes the order
    // of the choices.
    const QStringList titles{"A: 力を引き出す", "B: 慎重に祈る", "C: 破壊する"};
    const QStringList subtitles{"効果: 集中+1（上限未満なら）  / 代償: 歪み付与（任意の1面を1に）",
                                "効果: 何も起きない  / 代償: -",
                                "効果: 20G獲得  / 代償: 反動+10%（段階加算）"};
    for (int i = 0; i < 3; ++i) {
      auto* card = control<ListTile>(QStringLiteral("eventChoice%1").arg(i));
      QCOMPARE(card->titleLabel()->plainText(), titles[i]);
      QCOMPARE(card->subtitleLabel()->plainText(), subtitles[i]);
    }
    // The event has three choices, so the numbers end at 2.
    QVERIFY(!app().shown(QStringLiteral("eventChoice3")));
    QVERIFY(texts(control(QStringLiteral("eventView")))
                .contains(QStringLiteral("※選択すると即戦闘へ移行")));
  }

  void eventCardTakesTheChoiceAtItsPosition() {
    showEvent(3);
    const int gold = app().state().gold;
    QCOMPARE(control<EmojiLabel>(QStringLiteral("eventOutcome2"))->plainText(),
             QStringLiteral("→ 💰 %1G → %2G ・ 💔脆弱 +3T").arg(gold).arg(gold + 15));
    app().press(QStringLiteral("eventChoice2"));
    QCOMPARE(app().state().gold, 15);
    QCOMPARE(app().state().battle.effects.valueOr(EventEffectType::vulnerable, 0), 3);
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
    QVERIFY(app().shown(QStringLiteral("battleView")));
  }

  // Boss preparation view.

  void bossPreparationOffersTheHealAndTheShop() {
    app().publish({.view = ViewState::bossPrep, .floor = 6});
    // Just the first two labels are compared here, the heading and the question. The cards' texts
    // are checked one by one below.
    QCOMPARE(texts(control(QStringLiteral("bossPrepView"))).mid(0, 2),
             (QStringList{"👑 ボス直前", "次は最終フロア（BOSS）です。準備する？"}));
    auto* heal = control<ListTile>(QStringLiteral("bossHealCard"));
    QCOMPARE(heal->titleLabel()->plainText(), QStringLiteral("回復ポイント（無料）"));
    QCOMPARE(heal->subtitleLabel()->plainText(), QStringLiteral("最大HPの50%回復（切り捨て）"));
    auto* shop = control<ListTile>(QStringLiteral("bossShopCard"));
    QCOMPARE(shop->titleLabel()->plainText(), QStringLiteral("ショップ（通常仕様）"));
    QCOMPARE(shop->subtitleLabel()->plainText(), QStringLiteral("購入は有料"));
  }

  void healCardHealsAndStartsTheBossBattle() {
    app().publish({.view = ViewState::bossPrep, .floor = 6, .player = PlayerState{5, 41}});
    // The card says what the heal leaves, and the bosses that may wait.
    QCOMPARE(control<EmojiLabel>(QStringLiteral("bossHealResult"))->plainText(),
             QStringLiteral("HP 5 → 25"));
    QCOMPARE(control<EmojiLabel>(QStringLiteral("waitingBosses"))->plainText(),
             QStringLiteral("👑 待ち受けるボス：防御型・回避型・妨害型・メタボスのどれか（各25%）"));
    app().drawInts({2});  // the boss
    app().press(QStringLiteral("bossHealCard"));
    QCOMPARE(app().state().player.hp, 25);
    QCOMPARE(app().viewName(), QStringLiteral("battle"));
    QCOMPARE(fromUtf8(app().state().enemy.id), QStringLiteral("boss3"));
  }

  void shopCardOpensTheShop() {
    app().publish({.view = ViewState::bossPrep, .floor = 6});
    // Opening the shop takes all eight numbers, in this order. If it came to take fewer, cleanup()
    // would report the rest.
    app().drawInts({0, 0, 400000, 0, 600000, 0, 900000, 0});
    app().press(QStringLiteral("bossShopCard"));
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    QVERIFY(app().shown(QStringLiteral("offerCard3")));
  }

  // Run-end view.

  void runEndShowsTheVerdictFloorAndGold_data() {
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<int>("floor");
    QTest::addColumn<QStringList>("panels");
    // The rows differ in outcome and floor. The total of 6 floors stays the same, and the gold is
    // the 37 that the test publishes.
    QTest::newRow("won") << RunOutcome::win << 6
                         << QStringList{"🏆 RUN CLEAR!", "到達: FLOOR 6/6", "所持金: 37G"};
    QTest::newRow("lost on floor 4")
        << RunOutcome::lose << 4
        << QStringList{"☠️ GAME OVER", "到達: FLOOR 4/6", "所持金: 37G"};
  }

  void runEndShowsTheVerdictFloorAndGold() {
    QFETCH(RunOutcome, outcome);
    QFETCH(int, floor);
    QFETCH(QStringList, panels);
    app().publish({.view = ViewState::runEnd, .outcome = outcome, .floor = floor, .gold = 37});
    // The three labels are compared as one list, so a failure shows at which position the texts
    // differ.
    const QStringList shown{control<EmojiLabel>(QStringLiteral("verdict"))->plainText(),
                            control<EmojiLabel>(QStringLiteral("reachedFloor"))->plainText(),
                            control<EmojiLabel>(QStringLiteral("runEndGold"))->plainText()};
    QCOMPARE(shown, panels);
    QCOMPARE(control(QStringLiteral("verdict"))->font().pixelSize(), 22);
  }

  void runEndLogShowsTheNewestLineFirst() {
    app().publish({.log = logOf({logEntry<LogMessage::runStart>(PresetRef{0}),
                                 logEntry<LogMessage::runGivenUp>()})});
    app().publish({.view = ViewState::runEnd, .outcome = RunOutcome::lose});
    QVERIFY(app().shown(QStringLiteral("runEndLog")));
    QCOMPARE(shownLines(control(QStringLiteral("runEndView"))),
             (QStringList{"• ☠️ RUN失敗…",
                          "• 🧾 RUN開始：プリセット「ノーマル」"}));
  }

  void retryStopsTheAudioAndOffersSkillsForTheSamePreset() {
    // Publishing the lost run is enough to start its sound, which gives the retry something to
    // stop.
    app().publish({.view = ViewState::runEnd, .outcome = RunOutcome::lose, .floor = 4});
    QCOMPARE(app().audio->sounding.size(), std::size_t{1});  // the sound of the lost run
    app().press(QStringLiteral("retryButton"));
    QVERIFY(app().audio->sounding.empty());
    // The screens are listed from the bottom of the stack. Retry leaves the preset screen below
    // and opens the skill selection over it, skipping the choice of a preset.
    QCOMPARE(screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(app().container.selectedPresetIndex(), 2);
  }

  void returningStopsTheAudioAndShowsThePresetScreenBeneath() {
    app().publish({.view = ViewState::runEnd, .outcome = RunOutcome::win, .floor = 6});
    QVERIFY(!app().audio->sounding.empty());
    app().press(QStringLiteral("presetSelectionButton"));
    QVERIFY(app().audio->sounding.empty());
    QCOMPARE(screens(), QStringList{"presetScreen"});
    QVERIFY(app().top()->findChild<QWidget*>(QStringLiteral("backButton"))->isHidden());
  }

  // Wide windows once showed one stretched column with the log pushed out
  // of sight. A window wider than tall shows the reward's and the run end's
  // log and the shop's description beside the choices, and a window made
  // taller than wide again puts them back under the choices.
  void aWideWindowShowsTheLogOrTheDescriptionBesideTheChoices_data() {
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("choice");
    QTest::newRow("reward") << ViewState::reward << "rewardLog"
                            << "nextFromRewardButton";
    QTest::newRow("shop") << ViewState::shop << "offerDescription"
                          << "buyButton0";
    QTest::newRow("run end") << ViewState::runEnd << "runEndLog"
                             << "retryButton";
  }

  void aWideWindowShowsTheLogOrTheDescriptionBesideTheChoices() {
    QFETCH(ViewState, view);
    QFETCH(QString, part);
    QFETCH(QString, choice);
    const ShopOffer offer{ItemType::healPack, std::nullopt, itemName(ItemType::healPack),
                          findItemEntry(itemName(ItemType::healPack))->price};
    app().publish({.view = view,
                   .outcome = RunOutcome::lose,
                   .shopOffers = ShopOffers(std::vector{offer}),
                   .clearPendingRewardChoices = true});
    if (view == ViewState::shop) {
      app().press(QStringLiteral("offerCard0"));
    }
    for (const QSize window : {QSize(1280, 720), QSize(520, 900), QSize(900, 600)}) {
      const bool wide = window.width() > window.height();
      app().window->resize(window);
      app().settle();
      QWidget* shownPart = control(part);
      QWidget* shownChoice = control(choice);
      QVERIFY(shownPart != nullptr && shownChoice != nullptr);
      const QRect partArea(shownPart->mapTo(app().window.get(), QPoint()), shownPart->size());
      const QRect choiceArea(shownChoice->mapTo(app().window.get(), QPoint()), shownChoice->size());
      const QString where = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
      QVERIFY2((partArea.left() > choiceArea.right()) == wide, qPrintable(where));
      QVERIFY2((partArea.top() > choiceArea.bottom()) == !wide, qPrintable(where));
      QVERIFY2(QRect(QPoint(), window).contains(partArea), qPrintable(where));
    }
  }
};

}  // namespace saikoro

// Creates the application before the first test and runs the private slots in their order of
// declaration, with init() and cleanup() around each of them.
QTEST_MAIN(saikoro::BetweenBattlesViewsTest)
#include "between_battles_views_test.moc"
