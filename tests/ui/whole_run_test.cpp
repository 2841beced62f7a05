// Whole runs played on screen the way a player plays them: the preset, the
// starting skill, every floor's battle, reward, shop and event, the boss
// preparation both ways, the end of the run and the way to the next run.
// The run's draws are scripted; the test preset (every face a 6) keeps
// them short. Each ended run leaves its row in the run history.

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include "core/models.hpp"
#include "past_run_text.hpp"
#include "scripted_run.hpp"
#include "ui/history/run_history.hpp"

namespace saikoro {

namespace {

constexpr int kTestPreset = 4;
constexpr int kNormalPreset = 0;

}  // namespace

class WholeRunTest : public QObject, public ScriptedRun {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::int64_t m_testStart = 0;

  void press(BattleMove move) override {
    app().press(move == BattleMove::roll ? QStringLiteral("rollButton")
                                         : QStringLiteral("stopButton"));
  }

  // The skill offer is the skill screen's own random draw: the test asks for
  // offers until "ご安全に" (passive, drawing nothing) comes first.
  void offerSafetyFirst() {
    while (app().container.randomSkills().front() != SkillType::safety) {
      app().container.invalidateRandomSkills();
    }
    app().settle();
  }

  // On the skill selection screen: takes the first skill and starts.
  void startWithFirstSkill() {
    offerSafetyFirst();
    app().press(QStringLiteral("skillCard0"));
    app().press(QStringLiteral("startButton"));
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      return app().top()->objectName() == QStringLiteral("runScreen");
    }));
    QCOMPARE(skillNames(app().state().ownedSkills), QStringList{"safety"});
  }

  QStringList rewardLabels() {
    QStringList labels;
    for (int i = 0; auto* button = app().shown(QStringLiteral("rewardChoice%1").arg(i)); ++i) {
      labels << button->findChild<EmojiLabel*>()->plainText();
    }
    return labels;
  }

  // The last sound the effects player (the second one made) was told to play.
  QString lastEffect() {
    const auto& calls = app().audio->calls;
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
      if (call->starts_with("play(1,")) {
        return QString::fromStdString(*call);
      }
    }
    return QStringLiteral("none");
  }

  // The history's rows, one per ended run, oldest first.
  std::vector<PastRun> historyRows() { return app().services.history->runs(); }

  // The history's newest row is the run that just ended, with its figures;
  // `rows` rows in all.
  void checkHistoryRow(std::size_t rows, const PastRun& expected) {
    const std::vector<PastRun> runs = historyRows();
    QCOMPARE(runs.size(), rows);
    const PastRun& row = runs.back();
    QVERIFY(row.started >= m_testStart);
    QVERIFY(row.ended >= row.started);
    QVERIFY(row.ended <= QDateTime::currentSecsSinceEpoch());
    PastRun timed = expected;
    timed.started = row.started;
    timed.ended = row.ended;
    timed.seed = app().container.record()->seed;
    QCOMPARE(describe(row), describe(timed));
  }

  void checkRunEnd(const QString& verdict, const QString& reached) {
    QCOMPARE(app().viewName(), QStringLiteral("runEnd"));
    QCOMPARE(text(QStringLiteral("verdict")), verdict);
    QCOMPARE(text(QStringLiteral("reachedFloor")), reached);
    QCOMPARE(text(QStringLiteral("runEndGold")),
             QStringLiteral("所持金: %1G").arg(app().state().gold));
  }

 private slots:
  void init() {
    m_testStart = QDateTime::currentSecsSinceEpoch();
    startFreshGame();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    auto* history = new RunHistory(app().container, m_folder->path(), app().window.get());
    app().services.history = history;
    QVERIFY(!history->open());
  }
  void cleanup() {
    endGame();
    m_folder.reset();
  }

  void twoRunsClearedOneWithTheHealOneThroughTheShop() {
    app().press(QStringLiteral("presetRow%1").arg(kTestPreset));
    startWithFirstSkill();
    QCOMPARE(title(), QStringLiteral("FLOOR 1/6  戦闘 ｜ テスト用 ｜ 0G"));

    // Floor 1: three sixes beat 序盤A; the heal is taken.
    beatNormalEnemy(3, kOfferAdjustment);
    QCOMPARE(rewardLabels(), (QStringList{"⬆️ 出目調整", "💊 HP回復+15"}));
    queueShopOffers(app());
    app().press(QStringLiteral("rewardChoice1"));

    // Floor 2: the shop. A heal pack for 8 of the 12 gold, then the battle.
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    QCOMPARE(text(QStringLiteral("shopGold")), QStringLiteral("所持金：12G"));
    app().press(QStringLiteral("buyButton2"));
    QCOMPARE(app().state().inventory.valueOr(ItemType::healPack, 0), 1);
    QCOMPARE(text(QStringLiteral("shopGold")), QStringLiteral("所持金：4G"));
    app().press(QStringLiteral("leaveShopButton"));
    QCOMPARE(title(), QStringLiteral("FLOOR 2/6  戦闘 ｜ テスト用 ｜ 4G"));
    beatNormalEnemy(4, kOfferEvolution);
    QCOMPARE(rewardLabels(), (QStringList{"🎲 サイコロ進化", "💊 HP回復+15"}));
    app().drawInts({3});  // the event: 放棄された工房
    app().press(QStringLiteral("rewardChoice0"));
    QCOMPARE(app().state().player.maxHp, 35);

    // Floor 3: the event's second choice, 10 gold; then the mid-boss.
    QCOMPARE(app().viewName(), QStringLiteral("event"));
    QCOMPARE(text(QStringLiteral("eventTitle")), QStringLiteral("❓ 放棄された工房"));
    app().press(QStringLiteral("eventChoice1"));
    QCOMPARE(title(), QStringLiteral("FLOOR 3/6  中ボス ｜ テスト用 ｜ 26G"));
    beatMidBoss(7, 0, 1);
    QCOMPARE(rewardLabels(), (QStringList{"✨ 生命保険", "✨ 少しの追加", "❌ 受け取らない"}));
    queueShopOffers(app());
    app().press(QStringLiteral("rewardChoice0"));
    QCOMPARE(skillNames(app().state().ownedSkills), (QStringList{"safety", "lifeInsurance"}));

    // Floor 4: a reroll for 1 gold and a doubler for 15.
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    queueShopOffers(app());
    app().press(QStringLiteral("rerollButton"));
    app().press(QStringLiteral("buyButton1"));
    QCOMPARE(app().state().gold, 30);
    app().press(QStringLiteral("leaveShopButton"));
    beatNormalEnemy(5, kOfferAdjustment);
    app().drawInts({0, 4});  // the face to raise, then the event: 静かな泉
    app().press(QStringLiteral("rewardChoice0"));

    // Floor 5: the spring's blessing, then the second mid-boss; its reward
    // is declined.
    QCOMPARE(text(QStringLiteral("eventTitle")), QStringLiteral("❓ 静かな泉"));
    app().press(QStringLiteral("eventChoice1"));
    QCOMPARE(app().state().battle.effects.valueOr(EventEffectType::blessing, 0), 1);
    beatMidBoss(8, 0, 1);
    app().press(QStringLiteral("rewardChoice2"));

    // Floor 6: the free heal, then the boss 回避型, which does not evade.
    QCOMPARE(app().viewName(), QStringLiteral("bossPrep"));
    QCOMPARE(title(), QStringLiteral("ボス直前 ｜ テスト用 ｜ 62G"));
    app().drawInts({1});
    app().press(QStringLiteral("bossHealCard"));
    QCOMPARE(title(), QStringLiteral("FLOOR 6/6  BOSS ｜ テスト用 ｜ 62G"));
    roll(9);
    app().drawDoubles({0.9});
    stop();
    checkRunEnd(QStringLiteral("🏆 RUN CLEAR!"), QStringLiteral("到達: FLOOR 6/6"));
    // The winning STOP's last sound is the fanfare, not the hit.
    QCOMPARE(lastEffect(), QStringLiteral("play(1, audio/se_win.mp3)"));
    QCOMPARE(app().state().gold, 82);
    // Two purchases; the boss fell to one STOP of nine sixes before it struck.
    checkHistoryRow(1, PastRun{.started = 0,
                               .ended = 0,
                               .preset = kTestPreset,
                               .seed = 0,
                               .skill = SkillType::safety,
                               .end = RunEnd::won,
                               .floor = 6,
                               .gold = 82,
                               .enemy = "boss2",
                               .tally = {.battles = 6,
                                         .boss = 1,
                                         .rolls = 36,
                                         .busts = 0,
                                         .purchases = 2,
                                         .itemsUsed = 0,
                                         .bestStop = 54,
                                         .bossHpLost = 0},
                               .daily = false});
    // What the first win reached is announced, and read with the verdict.
    const QString reached = QStringLiteral(
        "🏆 実績解除！\n🏆 はじめての勝利\n🎯 ノーバースト\n🛡️ 無傷のボス戦\n💥 会心の一撃");
    QCOMPARE(text(QStringLiteral("achievementsReached")), reached);
    QCOMPARE(app().shown(QStringLiteral("runEndView"))->accessibleDescription(),
             QStringLiteral("🏆 RUN CLEAR!\n") + reached);

    // The same preset again, this time through the shop before the boss.
    app().press(QStringLiteral("retryButton"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    startWithFirstSkill();
    QCOMPARE(app().state().gold, 0);
    QCOMPARE(app().state().floor, 1);

    beatNormalEnemy(3, kOfferAdjustment);
    app().drawInts({2});  // the face to raise
    queueShopOffers(app());
    app().press(QStringLiteral("rewardChoice0"));
    app().press(QStringLiteral("leaveShopButton"));
    beatNormalEnemy(4, kOfferAdjustment);
    app().drawInts({0});  // the event: ひび割れた祭壇
    app().press(QStringLiteral("rewardChoice1"));

    // The altar's third choice: 20 gold, and recoil costs hit points on
    // every roll and stop for three turns.
    app().press(QStringLiteral("eventChoice2"));
    QCOMPARE(app().state().battle.effects.valueOr(EventEffectType::recoil, 0), 3);
    beatMidBoss(7, 2, 0);
    QCOMPARE(rewardLabels(), (QStringList{"✨ 背水の陣", "✨ 生命保険", "❌ 受け取らない"}));
    QCOMPARE(app().state().player.hp, 31);
    queueShopOffers(app());
    app().press(QStringLiteral("rewardChoice1"));
    app().press(QStringLiteral("offerCard3"));
    QVERIFY(app().shown(QStringLiteral("offerDescription")));
    app().press(QStringLiteral("buyButton0"));
    app().press(QStringLiteral("leaveShopButton"));
    beatNormalEnemy(5, kOfferEvolution);
    app().drawInts({1});  // the event: 歪んだ占い師
    app().press(QStringLiteral("rewardChoice1"));
    app().press(QStringLiteral("eventChoice1"));
    beatMidBoss(8, 0, 1);
    app().press(QStringLiteral("rewardChoice0"));
    QCOMPARE(skillNames(app().state().equippedSkills), (QStringList{"safety", "lifeInsurance"}));

    // Floor 6 through the shop: the boss 防御型 halves the first hit and
    // strikes back; the second STOP beats it.
    QCOMPARE(app().viewName(), QStringLiteral("bossPrep"));
    queueShopOffers(app());
    app().press(QStringLiteral("bossShopCard"));
    QCOMPARE(app().viewName(), QStringLiteral("shop"));
    QCOMPARE(text(QStringLiteral("shopTitle")), QStringLiteral("🛒 ショップ（4枠）"));
    app().drawInts({0});
    app().press(QStringLiteral("leaveShopButton"));
    QCOMPARE(fromUtf8(app().state().enemy.id), QStringLiteral("boss1"));
    roll(5);
    stop();
    QCOMPARE(app().state().enemy.hp, 40);
    roll(7);
    stop();
    checkRunEnd(QStringLiteral("🏆 RUN CLEAR!"), QStringLiteral("到達: FLOOR 6/6"));
    QCOMPARE(historyRows().size(), std::size_t{2});
    QCOMPARE(endName(historyRows().back().end), QStringLiteral("won"));
    QVERIFY(historyRows().back().tally.boss == 0);
    // The second win, hurt by the boss, reaches only what the first did
    // not: a win holding 100 gold.
    QVERIFY(app().state().gold >= 100);
    QCOMPARE(text(QStringLiteral("achievementsReached")),
             QStringLiteral("🏆 実績解除！\n💰 大金持ち"));
    // The winning STOP's last sound is the fanfare, not the hit.
    QCOMPARE(lastEffect(), QStringLiteral("play(1, audio/se_win.mp3)"));
  }

  void lostRunLeadsBackToTheSkillsOfTheSamePreset() {
    app().press(QStringLiteral("presetRow%1").arg(kNormalPreset));
    startWithFirstSkill();
    // Eight ones: every roll busts and 序盤A strikes for 5 of the 40 hit points.
    roll(8, 0);
    QCOMPARE(app().state().player.hp, 0);
    checkRunEnd(QStringLiteral("☠️ GAME OVER"), QStringLiteral("到達: FLOOR 1/6"));
    QCOMPARE(lastEffect(), QStringLiteral("play(1, audio/se_lose.mp3)"));
    QCOMPARE(title(), QStringLiteral("結果 ｜ ノーマル ｜ 0G"));
    checkHistoryRow(1, PastRun{.started = 0,
                               .ended = 0,
                               .preset = kNormalPreset,
                               .seed = 0,
                               .skill = SkillType::safety,
                               .end = RunEnd::lost,
                               .floor = 1,
                               .gold = 0,
                               .enemy = "n1",
                               .tally = {.battles = 1, .boss = {}, .rolls = 8, .busts = 8},
                               .daily = false});

    app().press(QStringLiteral("retryButton"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "skillSelectionScreen"}));
    QCOMPARE(app().container.selectedPresetIndex(), kNormalPreset);
    startWithFirstSkill();
    QCOMPARE(app().state().player.hp, 40);
    QCOMPARE(title(), QStringLiteral("FLOOR 1/6  戦闘 ｜ ノーマル ｜ 0G"));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::WholeRunTest)
#include "whole_run_test.moc"
