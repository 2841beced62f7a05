// The compendium's entries, their numbers from the tables the rules read,
// the names they lead to, and what a run's steps count as met, used and
// won with.
#include "core/compendium.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle_situations.hpp"
#include "core/balance.hpp"
#include "core/discoveries.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const CompendiumEntry& entryOf(std::string_view key) {
  return compendiumEntries().at(compendiumPosition(key).value());
}

std::vector<std::string> keysOf(const std::vector<std::size_t>& positions) {
  std::vector<std::string> keys;
  for (const std::size_t position : positions) {
    keys.push_back(compendiumEntries()[position].key);
  }
  return keys;
}

// Every item, skill, boss, event and effect once, and the enemies the
// floors below the boss's hold, in the order of their floors.
TEST(Compendium, HoldsEveryEntryOnceInItsOrder) {
  std::vector<std::string> enemies;
  std::set<std::string> keys;
  for (const CompendiumEntry& entry : compendiumEntries()) {
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    EXPECT_EQ(compendiumPosition(entry.key), keys.size() - 1);
    if (entry.kind == CompendiumKind::enemy) {
      enemies.push_back(entry.key);
    }
  }
  EXPECT_EQ(compendiumEntries().size(), 8u + 5 + 5 + 4 + 5 + 7);
  EXPECT_THAT(enemies, ElementsAre("enemy.n1", "enemy.n2", "enemy.m1", "enemy.n4", "enemy.m2"));
  EXPECT_EQ(compendiumEntries()[compendiumPosition(ItemType::purifier)].key, "item.purifier");
  EXPECT_EQ(compendiumEntries()[compendiumPosition(SkillType::calculator)].key, "skill.calculator");
  EXPECT_EQ(compendiumEntries()[compendiumPosition(EventEffectType::warp)].key, "effect.warp");
  EXPECT_EQ(compendiumEntries()[eventCompendiumPosition(4)].key, "event.4");
  EXPECT_EQ(compendiumEntries()[*enemyCompendiumPosition("boss3")].key, "enemy.boss3");
  EXPECT_FALSE(enemyCompendiumPosition("n3"));
  EXPECT_FALSE(compendiumPosition("item.rocket"));
}

// The lines tell the numbers of the balance in force, not a copy of them.
TEST(Compendium, LinesTellTheNumbersOfTheBalance) {
  EXPECT_THAT(compendiumLines(entryOf("enemy.m1"), builtInBalance(), sourceLanguage()),
              ElementsAre("HP 40・攻撃 9", "フロア3に出る"));
  EXPECT_THAT(compendiumLines(entryOf("enemy.boss2"), builtInBalance(), sourceLanguage()),
              ElementsAre("HP 50・攻撃 10", "能力：回避率あり（高ダメほど回避率上昇）",
                          "回避率：ダメージ1につき2%（10〜50%）"));
  EXPECT_THAT(compendiumLines(entryOf("item.doubler"), builtInBalance(), sourceLanguage()),
              Contains("STOPのダメージ×2。副作用は倍化中にバーストした時だけ：その敵の攻撃×1.5"));
  EXPECT_THAT(compendiumLines(entryOf("effect.warp"), builtInBalance(), sourceLanguage()),
              Contains("ロールする面に1が2個加わる"));
  EXPECT_THAT(compendiumLines(entryOf("skill.littleExtra"), builtInBalance(), sourceLanguage()),
              Contains("アクティブ・使うと2戦闘待つ"));
  EXPECT_THAT(compendiumLines(entryOf("event.2"), builtInBalance(), sourceLanguage()),
              Contains("A 署名する：全賭けスイッチ獲得／即時HP-10"));

  Balance changed = builtInBalance();
  changed.midBosses[0].hp = 44;
  changed.itemPrices[static_cast<std::size_t>(ItemType::doubler)] = 21;
  changed.events[1].choices[1].effects.gold = 8;
  EXPECT_THAT(compendiumLines(entryOf("enemy.m1"), changed, sourceLanguage()),
              Contains("HP 44・攻撃 9"));
  EXPECT_THAT(compendiumLines(entryOf("item.doubler"), changed, sourceLanguage()),
              Contains("使用：振る前（1ターン1個）・価格 21G"));
  EXPECT_THAT(compendiumLines(entryOf("event.1"), changed, sourceLanguage()),
              Contains("B 安全な助言を求める：8G獲得"));
}

// An entry leads to the entries its lines name, never to itself.
TEST(Compendium, KeywordsLeadToTheEntriesNamed) {
  EXPECT_THAT(keysOf(compendiumKeywords(entryOf("event.0"), builtInBalance(), sourceLanguage())),
              ElementsAre("effect.warp", "effect.recoil", "effect.focus"));
  EXPECT_THAT(keysOf(compendiumKeywords(entryOf("event.2"), builtInBalance(), sourceLanguage())),
              ElementsAre("item.limitBreak", "item.allInSwitch"));
  EXPECT_THAT(
      keysOf(compendiumKeywords(entryOf("item.purifier"), builtInBalance(), sourceLanguage())),
      ElementsAre("effect.warp", "effect.recoil", "effect.vulnerable", "effect.inconsistency"));
  EXPECT_THAT(
      keysOf(compendiumKeywords(entryOf("item.healPack"), builtInBalance(), sourceLanguage())),
      IsEmpty());
  EXPECT_THAT(
      keysOf(compendiumKeywords(entryOf("effect.focus"), builtInBalance(), sourceLanguage())),
      IsEmpty());
}

class DiscoveriesTest : public RuleTest {
 protected:
  Discoveries after(const GameState& previous, const Action& action, Discoveries found = {}) {
    return discoveriesStep(found, previous, engine().perform(previous, action), action);
  }
};

std::vector<std::string> keysIn(const CompendiumSet& set) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < compendiumEntries().size(); ++i) {
    if (set.test(i)) {
      keys.push_back(compendiumEntries()[i].key);
    }
  }
  return keys;
}

// A battle's step meets the enemy, the items held, the skills owned and the
// effects running; spending an item uses it and equipped skills are used.
TEST_F(DiscoveriesTest, ABattleStepMeetsWhatItHoldsAndUsesWhatItSpends) {
  GameState s = withSkills(freshRun(), {SkillType::safety});
  s = withItem(withItem(s, ItemType::healPack, 2), ItemType::doubler, 1);
  s = withFlags(s, {.effects = Effects{{EventEffectType::focus, 2}}});
  const Discoveries found = after(withHp(s, 20), UseItem{ItemType::healPack});
  EXPECT_THAT(keysIn(found.met), ElementsAre("item.doubler", "item.healPack", "skill.safety",
                                             "enemy.n1", "effect.focus"));
  EXPECT_THAT(keysIn(found.used), ElementsAre("item.healPack", "skill.safety"));
  EXPECT_THAT(keysIn(found.won), IsEmpty());
}

// The STOP that fells the enemy wins against it; an event's choice uses
// the event.
TEST_F(DiscoveriesTest, FellingAnEnemyWinsAndAChoiceUsesTheEvent) {
  const GameState s = withFlags(freshRun(), {.accumulatedDamage = 15});
  draws({0.5, 0.99, 0.99});
  EXPECT_THAT(keysIn(after(s, Stop{}).won), ElementsAre("enemy.n1"));

  const GameState atEvent = freshRun().copyWith(
      {.view = ViewState::event, .floor = 3, .eventState = EventState{3, false}});
  const Discoveries found = after(atEvent, PickEvent{1});
  EXPECT_THAT(keysIn(found.used), ElementsAre("event.3"));
  EXPECT_THAT(keysIn(found.met), Contains("event.3"));
}

// A won run wins with everything it used.
TEST_F(DiscoveriesTest, AWonRunWinsWithWhatItUsed) {
  GameState s = freshRun().copyWith({.floor = 6, .enemy = bossEnemy("boss1")});
  s = withFlags(withSkills(s, {SkillType::lastStand}),
                {.accumulatedDamage = 200, .boss1FirstHitTaken = true});
  Discoveries found;
  found.used.set(compendiumPosition(ItemType::armorPlating));
  const Discoveries won = after(s, Stop{}, found);
  EXPECT_THAT(keysIn(won.won), ElementsAre("item.armorPlating", "skill.lastStand", "enemy.boss1"));
}

}  // namespace
}  // namespace saikoro
