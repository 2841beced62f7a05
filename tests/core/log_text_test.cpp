#include "core/log_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/game_data.hpp"
#include "marking_language.hpp"

namespace saikoro {
namespace {

struct LineCase {
  LogEntry entry;
  std::string line;
};

// One message of each kind of argument, as the game's Japanese says it.
TEST(LogText, SaysEachArgumentInTheGamesJapanese) {
  const int boss4 = enemyNumber("boss4");
  const LineCase cases[] = {
      {logEntry<LogMessage::bust>(), "💥 バースト：蓄積が0に戻った"},
      {logEntry<LogMessage::boss4Triggered>(8, 4, 50),
       "⚠️ メタボス能力発動：8回目のロール（4の倍数！50%確率）次のターン出目固定"},
      {logEntry<LogMessage::runStart>(PresetRef{presetNumber("gamble")}),
       "🧾 RUN開始：プリセット「博打型」"},
      {logEntry<LogMessage::battleStartBoss>(EnemyRef{boss4}),
       "⚔️ BATTLE START：敵「メタボス」（BOSS）"},
      {logEntry<LogMessage::bossAbility>(EnemyRef{boss4}),
       "🧠 能力（要約）：4の倍数到達時、次の1回だけ面が123123"},
      {logEntry<LogMessage::battleStartMidBoss>(EnemyRef{enemyNumber("m2")}),
       "⚔️ BATTLE START：敵「強中ボス」（中ボス）"},
      {logEntry<LogMessage::itemBought>(ItemType::purifier, 12, 3),
       "🛒 購入：浄化装置 -12G（残り: 3G）"},
      {logEntry<LogMessage::skillBought>(SkillType::calculator, 35, 0),
       "🛒 購入：計算者 -35G（残り: 0G）"},
      {logEntry<LogMessage::effectTicked>(EventEffectType::inconsistency, 3, 2),
       "  不整合：3T → 2T"},
      {logEntry<LogMessage::effectDescription>(EventEffectType::recoil),
       "ℹ️ 反動：ロール時HP-1、止める時HP-2"},
      {logEntry<LogMessage::eventStart>(EventRef{3}, 5), "❓ EVENT「放棄された工房」（FLOOR 5）"},
      {logEntry<LogMessage::eventChoice>(EventChoiceRef{eventChoiceNumber(2, 1)},
                                         EventChoiceRef{eventChoiceNumber(2, 1)}),
       "👉 選択B：条件を緩める"},
      {logEntry<LogMessage::eventBenefit>(EventChoiceRef{eventChoiceNumber(4, 2)}),
       "✨ 効果：10G獲得"},
      {logEntry<LogMessage::eventCost>(EventChoiceRef{eventChoiceNumber(4, 2)}),
       "⚠️ 付与/代償：不整合付与（発動回数+1）"},
      {logEntry<LogMessage::skillsEquippedTwo>(SkillType::littleExtra, SkillType::safety, 2, 2),
       "🔧 スキル装備：少しの追加, ご安全に（装備中: 2/2）"},
      {logEntry<LogMessage::evolutionAddedNoFaces>(), "▶ 追加された出目："},
      {logEntry<LogMessage::playerHp>(-3, 2147483647),
       "❤️ プレイヤーHP: -3 → 2147483647"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(logLine(c.entry, sourceLanguage()), c.line);
  }
}

TEST(LogText, TakesTheFormatAndTheNamesFromTheLanguage) {
  MarkingLanguage language;
  EXPECT_EQ(logLine(logEntry<LogMessage::itemBought>(ItemType::healPack, 8, 0), language),
            "<log:🛒 購入：<item:回復パック> -8G（残り: 0G）>");
  EXPECT_EQ(logLine(logEntry<LogMessage::bonusDrop>(ItemType::doubler), language),
            "<log:🎁 ボーナスドロップ：<item:倍化装置> を獲得！>");
  EXPECT_EQ(logLine(logEntry<LogMessage::skillGained>(SkillType::safety), language),
            "<log:✨ スキル獲得：<skill:ご安全に>>");
  EXPECT_EQ(logLine(logEntry<LogMessage::purified>(EventEffectType::warp), language),
            "<log:🧼 浄化装置：<effect:歪み>を解除>");
  EXPECT_EQ(logLine(logEntry<LogMessage::battleStart>(EnemyRef{enemyNumber("n1")}), language),
            "<log:⚔️ BATTLE START：敵「<enemy:序盤A>」>");
  EXPECT_EQ(
      logLine(logEntry<LogMessage::bossAbility>(EnemyRef{enemyNumber("boss2")}), language),
      "<log:🧠 能力（要約）：<boss:回避率あり（高ダメほど回避率上昇）>>");
  EXPECT_EQ(logLine(logEntry<LogMessage::runStart>(PresetRef{0}), language),
            "<log:🧾 RUN開始：プリセット「<preset:ノーマル>」>");
  EXPECT_EQ(logLine(logEntry<LogMessage::eventStart>(EventRef{0}, 3), language),
            "<log:❓ EVENT「<event:ひび割れた祭壇>」（FLOOR 3）>");
}

TEST(LogText, PutsArgumentsWhereTheLanguagesFormatSays) {
  MarkingLanguage language;
  language.formats["💊 HP回復+{}（{} → {}）"] = "HP {1} → {2} (+{0})";
  EXPECT_EQ(logLine(logEntry<LogMessage::hpRecovered>(5, 30, 35), language), "HP 30 → 35 (+5)");
}

TEST(LogText, AFormatThatDoesNotFitItsMessageGivesTheJapaneseLine) {
  MarkingLanguage language;
  language.formats["👾 敵HP: {} → {}"] = "Enemy HP {} → {} → {}";
  language.formats["🎲 ROLL: {}"] = "ROLL {";
  EXPECT_EQ(logLine(logEntry<LogMessage::enemyHp>(20, 4), language), "👾 敵HP: 20 → 4");
  EXPECT_EQ(logLine(logEntry<LogMessage::roll>(6), language), "🎲 ROLL: 6");
}

TEST(LogText, ALogsLinesAreItsEntriesInOrder) {
  const RunLog log = RunLog()
                         .appended<LogMessage::roll>(3)
                         .appended<LogMessage::bust>()
                         .appended<LogMessage::enemyTurnAfterBust>();
  EXPECT_EQ(logLines(log, sourceLanguage()),
            (std::vector<std::string>{"🎲 ROLL: 3", "💥 バースト：蓄積が0に戻った",
                                      "👿 敵ターン（バースト）"}));
  EXPECT_TRUE(logLines(RunLog(), sourceLanguage()).empty());
}

}  // namespace
}  // namespace saikoro
