// A sweep's grid: every combination of its values, in order, on top of the
// base data, and the one message that stops a bad grid.
#include "sim/sweep_grid.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/scenario/json_read.hpp"

namespace saikoro::sim {
namespace {

using ::testing::ElementsAre;

// readSweepGrid takes a path, so the grid text goes through a temporary file. Its name contains
// the test's name, which keeps tests of this fixture apart when they run at the same time.
class SweepGridTest : public ::testing::Test {
 protected:
  SweepGridTest()
      : m_path(std::filesystem::temp_directory_path() /
               (std::string("grid-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {}
  // Runs after a failed test too, so no file is left behind.
  ~SweepGridTest() override { std::filesystem::remove(m_path); }

  SweepGrid read(std::string_view grid, std::string_view base = "{}") {
    // The stream is a temporary that closes at the end of this statement, so the text is
    // completely written before readSweepGrid opens the file.
    std::ofstream(m_path, std::ios::binary) << grid;
    return readSweepGrid(m_path.string(), readJson(base));
  }

  // The message that refuses `grid`, less the file's name.
  std::string refusal(std::string_view grid, std::string_view base = "{}") {
    try {
      read(grid, base);
    } catch (const BalanceDataError& error) {
      // A message without the file's name in front is returned whole, so it fails the comparison
      // visibly instead of being cut.
      const std::string message = error.what();
      const std::string prefix = m_path.string() + ": ";
      return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
    }
    // Stands in the place of a message, so a grid that was wrongly read shows up as "accepted" in
    // the failure.
    return "accepted";
  }

 private:
  std::filesystem::path m_path;
};

TEST_F(SweepGridTest, PlaysEveryCombinationTheFirstPathSlowestOnTopOfTheBase) {
  // The base already has an object for boss3, and the grid adds hp to it; attack has to survive
  // beside it.
  const SweepGrid grid =
      read(R"({"enemies.boss3.hp": [50, 70], "items.purifier.price": [8, 10, 12]})",
           R"({"enemies": {"boss3": {"attack": 8}}, "rewards": {"bossGold": 25}})");
  EXPECT_THAT(grid.paths, ElementsAre("enemies.boss3.hp", "items.purifier.price"));
  std::vector<std::string> variants;
  for (const BalanceData& v : grid.variants) {
    variants.push_back(writeJson(v.document));
    EXPECT_EQ(v.balance.bosses[2].attack, 8);
    EXPECT_EQ(v.balance.rewards.bossGold, 25);
  }
  // Doubled braces are fmt's escape for single ones. The expected text also fixes the order of
  // keys: the base's come first and the grid's are appended.
  const auto variant = [](int hp, int price) {
    return fmt::format(
        R"({{"enemies":{{"boss3":{{"attack":8,"hp":{}}}}},"rewards":{{"bossGold":25}},)"
        R"("items":{{"purifier":{{"price":{}}}}}}})",
        hp, price);
  };
  EXPECT_THAT(variants, ElementsAre(variant(50, 8), variant(50, 10), variant(50, 12),
                                    variant(70, 8), variant(70, 10), variant(70, 12)));
  // Two hp values times three prices give six variants; index 4 is 1 * 3 + 1, the second hp with
  // the second price.
  EXPECT_EQ(grid.variants[4].balance.bosses[2].hp, 70);
  EXPECT_EQ(grid.variants[4].balance.itemPrice(ItemType::purifier), 10);
}

TEST_F(SweepGridTest, RefusesWhatIsNoGrid) {
  EXPECT_EQ(refusal("{}"),
            "wants an object from key paths to lists of values, such as "
            "{\"enemies.boss3.hp\": [50, 60]}");
  EXPECT_EQ(refusal(R"({"enemies.boss3.hp": 50})"),
            "enemies.boss3.hp: wants a list of the values to try");
  EXPECT_EQ(refusal(R"({"enemies.boss3.hp": []})"),
            "enemies.boss3.hp: wants a list of the values to try");
  EXPECT_EQ(refusal(R"({"enemies..hp": [1]})"),
            "enemies..hp: not a key path such as enemies.boss3.hp");
  // Both entries have to survive reading for this to be noticed; keeping just the last would hide
  // the repeat.
  EXPECT_EQ(refusal(R"({"rewards.bossGold": [1], "rewards.bossGold": [2]})"),
            "rewards.bossGold: given twice");
  // The base has the number 5 at enemies.n1.hp, so there is no object to put x into.
  EXPECT_EQ(refusal(R"({"enemies.n1.hp.x": [1]})", R"({"enemies": {"n1": {"hp": 5}}})"),
            "enemies.n1.hp.x: the base data holds a value on the way, not an object");
  // The first value, 1, is allowed, so the refusal shows that later values in a list are checked
  // too.
  EXPECT_EQ(refusal(R"({"enemies.n1.hp": [1, 0]})"),
            "enemies.n1.hp: wants a whole number from 1 to 9999, not 0");
  EXPECT_EQ(refusal(R"({"enemies.n1.speed": [1]})"),
            "enemies.n1.speed: unknown key (known here: hp, attack)");
  // Lists 1 to 40, all valid as hp. Used for two paths they make 40 * 40 = 1600 variants, so the
  // number of variants is the one thing left to refuse.
  std::string many = "[";
  for (int i = 1; i <= 40; ++i) {
    if (i > 1) {
      many += ',';
    }
    many += std::to_string(i);
  }
  many += "]";
  EXPECT_EQ(refusal(fmt::format(R"({{"enemies.n1.hp": {0}, "enemies.n2.hp": {0}}})", many)),
            "more than 1000 variants in one sweep");
}

}  // namespace
}  // namespace saikoro::sim
