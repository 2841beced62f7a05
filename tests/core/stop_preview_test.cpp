// What the battle view says a STOP would deal equals what the STOP then
// does: the damage, the fall of the enemy, the evading boss's chance and a
// fall to recoil before anything is dealt.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle_situations.hpp"
#include "core/boss_ability_numbers.hpp"
#include "core/log_text.hpp"
#include "rule_fixture.hpp"

namespace saikoro {
namespace {

using E = EventEffectType;

struct PreviewCase {
  const char* name;
  std::function<GameState(GameState)> setup;
  int dealt;
  bool lethal;
  std::vector<ScriptedRng::Draw> stopDraws;  // what the STOP itself draws
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.name;
}

// The damage the last STOP line of the log says was dealt.
int lastDealt(const RunLog& log) {
  const std::string marker = "確定ダメージ ";
  for (std::size_t i = log.size(); i > 0; --i) {
    const std::string line = logLine(log[i - 1], sourceLanguage());
    if (const std::size_t at = line.find(marker); at != std::string::npos) {
      return std::stoi(line.substr(at + marker.size()));
    }
  }
  ADD_FAILURE() << "no STOP logged";
  return -1;
}

GameState banked(const GameState& s, int bank, EnemyState enemy) {
  return withFlags(s.copyWith({.enemy = enemy}), {.accumulatedDamage = bank});
}

// A won battle below the last floor draws the drop chance, the drop and the
// reward.
const std::vector<ScriptedRng::Draw> kVictoryDraws{0.5, 0.99, 0.99};

class StopPreviewTest : public RuleTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(StopPreviewTest, SaysWhatTheStopDeals) {
  const PreviewCase& c = GetParam();
  const GameState s = c.setup(freshRun());
  const StopPreview preview = stopPreview(s, builtInBalance());
  EXPECT_EQ(preview.dealt, c.dealt);
  EXPECT_EQ(preview.lethal, c.lethal);
  EXPECT_FALSE(preview.recoilDowns);

  for (const ScriptedRng::Draw& d : c.stopDraws) {
    draws({d});
  }
  const GameState after = engine().perform(s, Stop{});
  EXPECT_EQ(lastDealt(after.log), preview.dealt);
  EXPECT_EQ(after.enemy.hp == 0, preview.lethal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopPreviewTest,
    ::testing::Values(
        PreviewCase{
            "plain", [](GameState s) { return banked(s, 4, sturdyEnemy(1)); }, 4, false, {}},
        PreviewCase{"exactlyTheEnemysHp",
                    [](GameState s) { return banked(s, 15, sturdyEnemy(1, 15)); }, 15, true,
                    kVictoryDraws},
        PreviewCase{"oneShort",
                    [](GameState s) { return banked(s, 14, sturdyEnemy(1, 15)); },
                    14,
                    false,
                    {}},
        // 10 × 2 × 1.2 × 1.3 = 31.2 at exactly 30% of the hit points.
        PreviewCase{"doublerFocusAndLastStand",
                    [](GameState s) {
                      const GameState armed =
                          withFlags(withHp(withSkills(s, {SkillType::lastStand}), 12),
                                    {.doublerActive = true, .effects = Effects{{E::focus, 2}}});
                      return banked(armed, 10, sturdyEnemy(1, 31));
                    },
                    31, true, kVictoryDraws},
        PreviewCase{"defensiveBossHalvesTheFirstHit",
                    [](GameState s) { return banked(s, 12, bossEnemy("boss1")); },
                    6,
                    false,
                    {}},
        PreviewCase{"defensiveBossShrugsOffFive",
                    [](GameState s) { return banked(s, 10, bossEnemy("boss1")); },
                    0,
                    false,
                    {}},
        PreviewCase{"defensiveBossAfterItsFirstHit",
                    [](GameState s) {
                      return withFlags(banked(s, 6, bossEnemy("boss1")),
                                       {.boss1FirstHitTaken = true});
                    },
                    6,
                    false,
                    {}},
        PreviewCase{"evadingBossUndodged",
                    [](GameState s) { return banked(s, 60, bossEnemy("boss2").copyWith(60)); },
                    60,
                    true,
                    {0.99, 0.5, 0.99, 0.99}}),
    [](const auto& info) { return std::string(info.param.name); });

using StopPreviewRules = RuleTest;

// The chance shown is the one the dodge is drawn against: a draw just under
// it dodges, a draw at it does not.
TEST_F(StopPreviewRules, EvasionChanceIsTheOneTheDodgeUses) {
  struct Case {
    int bank;
    double chance;
  };
  for (const Case c : {Case{5, 0.1}, Case{12, 0.24}, Case{25, 0.5}, Case{40, 0.5}}) {
    const GameState s = banked(freshRun(), c.bank, bossEnemy("boss2"));
    const std::optional<double> chance = stopPreview(s, builtInBalance()).evasion;
    ASSERT_TRUE(chance.has_value());
    EXPECT_DOUBLE_EQ(*chance, c.chance) << c.bank;
    draws({*chance - 1e-9});
    EXPECT_EQ(lastDealt(engine().perform(s, Stop{}).log), 0) << c.bank;
    draws({*chance});
    EXPECT_EQ(lastDealt(engine().perform(s, Stop{}).log), c.bank) << c.bank;
  }
  EXPECT_FALSE(stopPreview(banked(freshRun(), 12, bossEnemy("boss1")), builtInBalance()).evasion);
}

// With 2 hit points, recoil's cost of a STOP fells the player before the
// bank is dealt: however large, it neither hurts nor fells the enemy.
TEST_F(StopPreviewRules, RecoilFellsThePlayerFirst) {
  const GameState s = withFlags(withHp(banked(freshRun(), 50, sturdyEnemy(1, 15)), 2),
                                {.effects = Effects{{E::recoil, 2}}});
  const StopPreview preview = stopPreview(s, builtInBalance());
  EXPECT_TRUE(preview.recoilDowns);
  EXPECT_FALSE(preview.lethal);
  const GameState after = engine().perform(s, Stop{});
  EXPECT_EQ(after.outcome, RunOutcome::lose);
  EXPECT_EQ(after.enemy.hp, 15);

  // One hit point more and the player stands: the bank fells the enemy.
  const GameState sturdier = withHp(s, 3);
  EXPECT_FALSE(stopPreview(sturdier, builtInBalance()).recoilDowns);
  EXPECT_TRUE(stopPreview(sturdier, builtInBalance()).lethal);
  draws({0.5, 0.99, 0.99});
  EXPECT_EQ(engine().perform(sturdier, Stop{}).enemy.hp, 0);
}

// The free heal before the boss shows the hit points the heal then leaves.
TEST_F(StopPreviewRules, BossPrepHealLeavesWhatItShows) {
  for (const PlayerState player : {PlayerState{26, 40}, PlayerState{30, 41}, PlayerState{1, 45}}) {
    const GameState s =
        freshRun().copyWith({.view = ViewState::bossPrep, .floor = 6, .player = player});
    draws({0});  // the boss drawn as its battle starts
    EXPECT_EQ(engine().perform(s, BossHeal{}).player, bossPrepHealed(player));
  }
  EXPECT_EQ(bossPrepHealed(PlayerState{26, 40}).hp, 40);
  EXPECT_EQ(bossPrepHealed(PlayerState{10, 41}).hp, 30);
}

// Every boss's ability has its numbers, those of the balance in force;
// other enemies have none.
TEST(BossAbilityNumbers, EveryBossHasTheNumbersOfTheBalanceAndNoOtherEnemy) {
  EXPECT_EQ(bossAbilityLines("boss1", builtInBalance(), sourceLanguage()),
            (std::vector<std::string>{"初撃のダメージ-50%", "5以下のダメージは無効"}));
  EXPECT_EQ(bossAbilityLines("boss2", builtInBalance(), sourceLanguage()),
            (std::vector<std::string>{"回避率：ダメージ1につき2%（10〜50%）"}));
  EXPECT_EQ(bossAbilityLines("boss3", builtInBalance(), sourceLanguage()),
            (std::vector<std::string>{"出目は毎回 1→2→3 の順に固定"}));
  EXPECT_EQ(bossAbilityLines("boss4", builtInBalance(), sourceLanguage()),
            (std::vector<std::string>{"ロール4回ごとのSTOPで50%の確率：次のロールの出目が1"}));
  for (const char* id : {"n1", "m1", "m2", "boss5"}) {
    EXPECT_TRUE(bossAbilityLines(id, builtInBalance(), sourceLanguage()).empty()) << id;
  }

  Balance changed = builtInBalance();
  changed.bossAbilities[0].guard->threshold = 7;
  changed.bossAbilities[3].jamTrigger->every = 3;
  EXPECT_EQ(bossAbilityLines("boss1", changed, sourceLanguage()).at(1), "7以下のダメージは無効");
  EXPECT_EQ(bossAbilityLines("boss4", changed, sourceLanguage()).at(0),
            "ロール3回ごとのSTOPで50%の確率：次のロールの出目が1");
}

}  // namespace
}  // namespace saikoro
