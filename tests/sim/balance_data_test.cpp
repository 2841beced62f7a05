// A designer's balance data: what a file may change, the one message that
// stops a bad file, and the runs that play on the changes.
#include "sim/balance_data.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/scenario/json_read.hpp"
#include "core/balance.hpp"
#include "core/event_texts.hpp"
#include "sim/policy.hpp"
#include "sim/simulation.hpp"

namespace saikoro::sim {
namespace {

using ::testing::ElementsAre;

// Reads the text without a file on disk; "d.json" is only the name that the expected messages
// begin with.
BalanceData dataOf(std::string_view text) {
  return balanceData(readJson(text), "d.json");
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BadData {
  std::string name;
  std::string text;
  std::string message;
};

class BalanceDataRefusal : public ::testing::TestWithParam<BadData> {};

// The whole message is compared, so a change of wording, key order or range in the reader has to
// be repeated in the table below. FAIL() covers text that is accepted by mistake; an exception of
// another type is not caught here and fails the test too.
TEST_P(BalanceDataRefusal, StopsWithOneMessageNamingTheKeyPath) {
  try {
    dataOf(GetParam().text);
    FAIL() << "accepted " << GetParam().text;
  } catch (const BalanceDataError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BalanceDataRefusal,
    ::testing::Values(
        BadData{"NotAnObject", "[1]", "d.json: the file: wants an object, not a list"},
        BadData{"UnknownTable", R"({"monsters": {}})",
                "d.json: monsters: unknown key (known here: presets, enemies, bosses, items, "
                "shopCategories, events, challengeLevels, rewards)"},
        BadData{"UnknownLevel", R"({"challengeLevels": {"11": {"amount": 5}}})",
                "d.json: challengeLevels.11: unknown key (known here: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
                "10)"},
        BadData{"UnknownChange", R"({"challengeLevels": {"2": {"change": "speed"}}})",
                "d.json: challengeLevels.2.change: wants one of enemyHp, bossHp, enemyAttack, "
                "startingHp, battleGold, shopPrices"},
        BadData{"UnknownEnemy", R"({"enemies": {"boss9": {"hp": 5}}})",
                "d.json: enemies.boss9: unknown key (known here: n1, n2, n3, n4, n5, m1, m2, "
                "boss1, boss2, boss3, boss4)"},
        BadData{"UnknownField", R"({"enemies": {"n1": {"speed": 5}}})",
                "d.json: enemies.n1.speed: unknown key (known here: hp, attack)"},
        BadData{"WrongType", R"({"items": {"purifier": {"price": "8"}}})",
                "d.json: items.purifier.price: wants a whole number from 0 to 9999, not text"},
        BadData{"TableOfWrongType", R"({"rewards": 12})",
                "d.json: rewards: wants an object, not a number"},
        BadData{"HpOutOfRange", R"({"enemies": {"boss3": {"hp": 0}}})",
                "d.json: enemies.boss3.hp: wants a whole number from 1 to 9999, not 0"},
        BadData{"PercentOutOfRange", R"({"bosses": {"boss4": {"triggerPercent": 101}}})",
                "d.json: bosses.boss4.triggerPercent: wants a whole number from 0 to 100, not "
                "101"},
        BadData{"FaceOutOfRange", R"({"presets": {"normal": {"faces": [1, 2, 3, 4, 5, 0]}}})",
                "d.json: presets.normal.faces.5: wants a whole number from 1 to 99, not 0"},
        BadData{"FiveFaces", R"({"presets": {"normal": {"faces": [1, 2, 3, 4, 5]}}})",
                "d.json: presets.normal.faces: wants a list of 6 whole numbers from 1 to 99"},
        BadData{"GivenTwice", R"({"rewards": {"enemyGold": 1, "enemyGold": 2}})",
                "d.json: rewards.enemyGold: given twice"},
        BadData{"ChoiceWithoutAmount", R"({"events": {"1": {"A": {"gold": 3}}}})",
                "d.json: events.1.A: this choice carries no amount to change"},
        BadData{"AmountTheChoiceLacks", R"({"events": {"2": {"A": {"gold": 3}}}})",
                "d.json: events.2.A.gold: unknown key (known here: hpCost)"},
        BadData{"EmptyShop", R"({"shopCategories": {"操作": 0, "OTK": 0, "耐久": 0, "調整": 0}})",
                "d.json: shopCategories: every shop category weighs 0: the shop would have "
                "nothing to draw"},
        BadData{"CategoryWithoutItems", R"({"items": {"purifier": {"shopWeight": 0}}})",
                "d.json: items: every item of the shop category 調整 weighs 0, but the "
                "category does not"},
        BadData{"EvasionUpsideDown", R"({"bosses": {"boss2": {"minEvasionPercent": 60}}})",
                "d.json: bosses.boss2: minEvasionPercent is above maxEvasionPercent"}),
    [](const auto& info) { return info.param.name; });

// Gives each test its own file in the temporary directory, named after the test so that tests of
// different names do not overwrite each other's data. The destructor removes it, and a test that
// never wrote one is no error, since removing a missing file just returns false.
class DataFile : public ::testing::Test {
 protected:
  DataFile()
      : m_path(std::filesystem::temp_directory_path() / ("balance-" + testName() + ".json")) {}
  ~DataFile() override { std::filesystem::remove(m_path); }

  // The stream is a temporary that closes at the end of its statement, so the content is on disk
  // before the path is returned. Binary mode keeps the bytes as given, which matters for messages
  // that state a byte position.
  std::string write(std::string_view text) {
    std::ofstream(m_path, std::ios::binary) << text;
    return m_path.string();
  }

 private:
  // GoogleTest reports a current test only while one is running; the fixture is constructed within
  // that time, so the pointer is not null here.
  static std::string testName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  std::filesystem::path m_path;
};

// EXPECT_THROW checks only the type of the exception. The inner catch therefore compares the
// message and throws the error again, so that the outer check still sees it.
TEST_F(DataFile, AnEmptyOrMissingFileIsNamedWithWhatIsWrong) {
  // This file exists but holds no bytes, so reading succeeds and parsing fails at byte 0. The
  // second half uses a path that was never written, where the reading itself fails.
  const std::string path = write("");
  EXPECT_THROW(
      {
        try {
          readBalanceFile(path);
        } catch (const BalanceDataError& error) {
          EXPECT_EQ(std::string(error.what()),
                    path + ": not JSON the simulator reads: at byte 0: the text ends too early");
          throw;
        }
      },
      BalanceDataError);
  EXPECT_THROW(
      {
        try {
          readBalanceFile(path + ".none");
        } catch (const BalanceDataError& error) {
          EXPECT_EQ(std::string(error.what()),
                    "cannot read " + path + ".none: No such file or directory");
          throw;
        }
      },
      BalanceDataError);
}

TEST_F(DataFile, AnEmptyObjectChangesNothing) {
  const BalanceData data = readBalanceFile(write("{}"));
  EXPECT_TRUE(data.overrides.empty());
  EXPECT_EQ(data.balance.bosses[2].hp, 60);
}

TEST(BalanceDataTest, ChangesWhatItNamesAndStatesItInItsOrder) {
  const BalanceData data = dataOf(R"({
    "enemies": {"boss3": {"hp": 25}, "n1": {"attack": 2}},
    "items": {"purifier": {"price": 8, "shopWeight": 50}},
    "shopCategories": {"OTK": 40},
    "presets": {"gamble": {"faces": [1, 1, 8, 8, 8, 8]}},
    "bosses": {"boss1": {"ignoresUpTo": 2}, "boss2": {"maxEvasionPercent": 30}},
    "events": {"0": {"C": {"gold": 35}}, "2": {"A": {"hpCost": 4}}},
    "rewards": {"evolutionPercent": 50, "bossGold": 40},
    "challengeLevels": {"3": {"change": "shopPrices", "amount": 7}, "1": {"amount": 2}}
  })");
  const Balance& b = data.balance;
  EXPECT_EQ(b.bosses[2].hp, 25);
  EXPECT_EQ(b.bosses[2].attack, 10);
  EXPECT_EQ(b.normalEnemies[0].attack, 2);
  EXPECT_EQ(b.itemPrice(ItemType::purifier), 8);
  EXPECT_EQ(b.itemPrice(ItemType::healPack), 8);
  EXPECT_DOUBLE_EQ(b.shopRows[7].itemWeight, 0.5);
  EXPECT_DOUBLE_EQ(b.shopRows[2].categoryWeight, 0.4);
  EXPECT_DOUBLE_EQ(b.shopRows[4].categoryWeight, 0.4);
  EXPECT_EQ(b.presets[3].faces, (std::array<int, 6>{1, 1, 8, 8, 8, 8}));
  EXPECT_EQ(b.bossAbilities[0].guard->threshold, 2);
  EXPECT_DOUBLE_EQ(b.bossAbilities[1].evasion->mostChance, 0.3);
  EXPECT_EQ(eventChoiceTexts(b.events[0].choices[2]).benefit, "35G獲得");
  EXPECT_EQ(eventChoiceTexts(b.events[0].choices[2]).cost, "反動+10%（段階加算）");
  EXPECT_EQ(b.events[2].choices[0].effects.hpCost, 4);
  EXPECT_EQ(eventChoiceTexts(b.events[2].choices[0]).cost, "即時HP-4");
  EXPECT_DOUBLE_EQ(b.rewards.evolutionChance, 0.5);
  EXPECT_EQ(b.rewards.bossGold, 40);
  EXPECT_EQ(b.rewards.enemyGold, 12);
  EXPECT_EQ(b.challengeSteps[2], (ChallengeStep{ChallengeChange::shopPrices, 7}));
  EXPECT_EQ(b.challengeSteps[0], (ChallengeStep{kChallengeSteps[0].change, 2}));
  EXPECT_EQ(b.challengeSteps[1], kChallengeSteps[1]);

  std::vector<std::string> stated;
  for (const Override& o : data.overrides) {
    stated.push_back(o.path + "=" + o.value);
  }
  EXPECT_THAT(stated,
              ElementsAre("enemies.boss3.hp=25", "enemies.n1.attack=2", "items.purifier.price=8",
                          "items.purifier.shopWeight=50", "shopCategories.OTK=40",
                          "presets.gamble.faces=[1,1,8,8,8,8]", "bosses.boss1.ignoresUpTo=2",
                          "bosses.boss2.maxEvasionPercent=30", "events.0.C.gold=35",
                          "events.2.A.hpCost=4", "rewards.evolutionPercent=50",
                          "rewards.bossGold=40", "challengeLevels.3.change=\"shopPrices\"",
                          "challengeLevels.3.amount=7", "challengeLevels.1.amount=2"));
  // The game's own tables stay as they are.
  EXPECT_EQ(bosses[2].hp, 60);
  EXPECT_EQ(events[0].choices[2].effects.gold, 20);
}

// The game's values, written in the file's units, give the game's balance.
TEST(BalanceDataTest, TheBuiltInValuesInPercentAndHundredthsAreTheGamesOwn) {
  const BalanceData data = dataOf(R"({
    "items": {"rerollToken": {"shopWeight": 40}, "doubler": {"shopWeight": 35}},
    "shopCategories": {"操作": 30, "OTK": 25, "調整": 20},
    "bosses": {"boss1": {"firstHitPercent": 50}, "boss2": {"evasionPercentPerDamage": 2,
               "minEvasionPercent": 10}, "boss4": {"triggerPercent": 50}},
    "rewards": {"evolutionPercent": 20}
  })");
  // A default Balance holds the game's own values. The comparisons below are exact even for
  // fractions, so the conversion from percent and hundredths must yield the very same double as
  // the built-in value; a difference in the last bit would fail.
  const Balance builtIn;
  EXPECT_EQ(data.balance.bossAbilities, builtIn.bossAbilities);
  EXPECT_EQ(data.balance.rewards, builtIn.rewards);
  for (std::size_t i = 0; i < builtIn.shopRows.size(); ++i) {
    EXPECT_EQ(data.balance.shopRows[i].categoryWeight, builtIn.shopRows[i].categoryWeight) << i;
    EXPECT_EQ(data.balance.shopRows[i].itemWeight, builtIn.shopRows[i].itemWeight) << i;
  }
}

TEST(BalanceDataTest, AChangedEventAmountIsWhatTheChoiceGivesAndSays) {
  const BalanceData data = dataOf(R"({"events": {"4": {"A": {"heal": 25}, "C": {"gold": 7}}}})");
  const EventSpec& spring = data.balance.events[4];
  EXPECT_EQ(spring.choices[0].effects.heal, 25);
  EXPECT_EQ(spring.choices[2].effects.gold, 7);
  EXPECT_EQ(spring.choices[2].effects.effect, (TimedEffect{EventEffectType::inconsistency, 3}));
  EXPECT_EQ(eventChoiceTexts(spring.choices[0]).benefit, "HP+25");
  EXPECT_EQ(eventChoiceTexts(spring.choices[2]).benefit, "7G獲得");
  EXPECT_EQ(eventChoiceTexts(spring.choices[2]).cost, "不整合付与（発動回数+1）");
}

TEST(BalanceDataTest, EnemiesOfOneHitPointLetTheTestPresetWinEveryRun) {
  const BalanceData data = dataOf(R"({"enemies": {
    "n1": {"hp": 1}, "n2": {"hp": 1}, "n3": {"hp": 1}, "n4": {"hp": 1}, "n5": {"hp": 1},
    "m1": {"hp": 1}, "m2": {"hp": 1},
    "boss1": {"hp": 1}, "boss2": {"hp": 1}, "boss3": {"hp": 1}, "boss4": {"hp": 1}}})");
  SimulationConfig config;
  config.presets = {4};
  config.runs = 200;
  config.seed = 9;
  config.threads = 2;
  const auto policy = makePolicy("threshold:15");

  const Tally builtIn = simulate(config, *policy)[0].tally;
  EXPECT_LT(builtIn.wins, builtIn.runs);
  SimulationConfig changedConfig = config;
  changedConfig.balance = std::make_shared<const BalanceTables>(data.balance);
  const Tally changed = simulate(changedConfig, *policy)[0].tally;
  EXPECT_EQ(changed.wins, changed.runs);
  EXPECT_EQ(simulate(config, *policy)[0].tally, builtIn);
}

}  // namespace
}  // namespace saikoro::sim
