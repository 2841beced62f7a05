// Shards of one simulation, merged, make the report of the whole: the same
// bytes, text and JSON, for a plain run and a sweep; and what merge refuses.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/scenario/json_read.hpp"
#include "sim/outcome_report.hpp"
#include "sim/partial_report.hpp"
#include "sim/policy.hpp"
#include "sim/variant_play.hpp"

namespace saikoro::sim {
namespace {

using ::testing::HasSubstr;

// Describes a simulation without playing it: two presets and one variant whose results are still
// empty. The data text holds only the changes to the balance, so the default changes nothing.
Outcome planned(std::int64_t runs, Shard shard, std::string_view data = "{}") {
  Outcome o;
  o.policy = "threshold:15";
  o.runsPerPreset = runs;
  o.seed = 21;
  o.presets = {0, 4};
  o.shard = shard;
  o.variants.push_back({balanceData(readJson(data), "d.json"), {}});
  return o;
}

// Takes the plan by value, so the caller's copy stays unplayed. The policy is built from the
// plan's own text, which has to be a spelling makePolicy accepts, because the result is
// dereferenced unchecked.
Outcome played(Outcome o) {
  playVariants(o, 2, *makePolicy(o.policy));
  return o;
}

// Every shard's partial report, written and read back as merge reads it.
std::vector<Part> shardsOf(std::int64_t count, const std::function<Outcome(Shard)>& plan) {
  std::vector<Part> parts;
  // Counts down so that the parts arrive last shard first; a merge that relied on the order of its
  // input would not match the whole.
  for (std::int64_t i = count; i >= 1; --i) {
    const std::string source = fmt::format("part{}.json", i);
    // Goes through the written text and back, so a figure lost in writing or reading shows up as a
    // different report.
    parts.push_back({source, readPartialReport(partialReport(played(plan({i, count}))), source)});
  }
  return parts;
}

TEST(ShardMergeTest, MergedShardsGiveTheWholeReportByteForByte) {
  // Shards of unequal size are covered this way: 23 runs in 7 shards are 3 each with 2 left over.
  constexpr std::int64_t kRuns = 23;  // not a multiple of any count below
  const auto plan = [](Shard shard) {
    // kRuns needs no capture because it is a constant expression passed by value.
    return planned(kRuns, shard, R"({"enemies": {"n2": {"hp": 12}}})");
  };
  // A default Shard stands for the whole simulation, played without being split.
  const Outcome whole = played(plan({}));
  for (const std::int64_t count : {1, 2, 3, 7}) {
    const Outcome merged = mergeParts(shardsOf(count, plan));
    EXPECT_EQ(reportOf(merged, false), reportOf(whole, false)) << count << " shards";
    EXPECT_EQ(reportOf(merged, true), reportOf(whole, true)) << count << " shards";
  }
  // Checking the whole is enough here, since the merged reports were just found equal to it.
  EXPECT_THAT(reportOf(whole, false), HasSubstr("data changed: enemies.n2.hp = 12\n"));
  EXPECT_THAT(reportOf(whole, true), HasSubstr("\"data\": {\"enemies.n2.hp\": 12}"));
}

// Two runs on each of two presets make 4 runs for 5 shards, so at least one shard plays nothing.
// Its part still has to be written, read and counted as present.
TEST(ShardMergeTest, MoreShardsThanRunsLeaveSomeEmpty) {
  const auto plan = [](Shard shard) { return planned(2, shard); };
  const Outcome merged = mergeParts(shardsOf(5, plan));
  EXPECT_EQ(reportOf(merged, true), reportOf(played(plan({})), true));
}

TEST(ShardMergeTest, ASweepMergesLikeAPlainRun) {
  const auto plan = [](Shard shard) {
    Outcome o = planned(9, shard);
    o.grid = {"rewards.enemyGold"};
    // Drops the unchanged variant that planned adds; otherwise the sweep would have three variants
    // instead of two.
    o.variants.clear();
    for (const char* gold :
         {R"({"rewards": {"enemyGold": 0}})", R"({"rewards": {"enemyGold": 30}})"}) {
      o.variants.push_back({balanceData(readJson(gold), "g.json"), {}});
    }
    return o;
  };
  const Outcome whole = played(plan({}));
  const Outcome merged = mergeParts(shardsOf(3, plan));
  EXPECT_EQ(reportOf(merged, false), reportOf(whole, false));
  EXPECT_EQ(reportOf(merged, true), reportOf(whole, true));
  EXPECT_THAT(reportOf(whole, false), HasSubstr("grid: rewards.enemyGold — 2 variants"));
}

// name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. change edits the second part's plan, and message is compared as a whole.
struct Mismatch {
  std::string name;
  std::function<void(Outcome&)> change;
  std::string message;
};

class MergeRefusal : public ::testing::TestWithParam<Mismatch> {};

TEST_P(MergeRefusal, NamesThePartsAndWhatDiffers) {
  // Starts as the exact counterpart of a.json, shard 2/2 to its 1/2, so whatever change does is
  // the one difference between the parts.
  Outcome second = planned(4, {2, 2});
  // The change comes before playing, so the part's figures belong to the settings it states.
  GetParam().change(second);
  const std::vector<Part> parts{{"a.json", played(planned(4, {1, 2}))}, {"b.json", played(second)}};
  try {
    mergeParts(parts);
    FAIL() << "merged";
  } catch (const MergeError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MergeRefusal,
    ::testing::Values(
        Mismatch{"Seed", [](Outcome& o) { o.seed = 22; },
                 "a.json and b.json are parts of different simulations: their seed (21 and 22) "
                 "differ"},
        Mismatch{"Policy", [](Outcome& o) { o.policy = "cautious"; },
                 "a.json and b.json are parts of different simulations: their policy "
                 "(threshold:15 and cautious) differ"},
        Mismatch{"Runs", [](Outcome& o) { o.runsPerPreset = 5; },
                 "a.json and b.json are parts of different simulations: their runs per preset "
                 "(4 and 5) differ"},
        Mismatch{"ShardCount",
                 [](Outcome& o) {
                   // 2/3 is a valid shard in itself; only the count disagrees with the other part.
                   o.shard = {2, 3};
                 },
                 "a.json and b.json are parts of different simulations: their number of shards "
                 "(2 and 3) differ"},
        Mismatch{"Data",
                 [](Outcome& o) {
                   // The message prints both documents, so the unchanged side appears as {}.
                   o.variants.front().data =
                       balanceData(readJson(R"({"rewards": {"bossGold": 1}})"), "d");
                 },
                 "a.json and b.json are parts of different simulations: their balance data ({} "
                 "and {\"rewards\":{\"bossGold\":1}}) differ"},
        Mismatch{"Duplicate",
                 [](Outcome& o) {
                   // The settings still agree here, so the refusal is about the repeated shard
                   // number and not about different simulations.
                   o.shard = {1, 2};
                 },
                 "a.json and b.json are both shard 1/2"}),
    [](const auto& info) { return info.param.name; });

TEST(ShardMergeTest, RefusesMissingShardsAndWhatIsNoPartialReport) {
  const std::vector<Part> parts{{"a.json", played(planned(4, {2, 4}))}};
  EXPECT_THROW(
      {
        try {
          mergeParts(parts);
        } catch (const MergeError& error) {
          EXPECT_EQ(std::string(error.what()), "shards 1/4, 3/4, 4/4 missing");
          // Thrown again because the enclosing EXPECT_THROW has to see the exception; the inner
          // catch exists to compare the message.
          throw;
        }
      },
      MergeError);
  const Outcome whole = played(planned(3, {}));
  // The refusals follow how far reading gets: text that is not JSON, JSON without the format's
  // mark, then the right format with version 2 where 1 is read.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"",
            "r.json: not a partial report of saikoro-sim (not JSON it reads: at byte 0: "
            "the text ends too early)"},
           {reportOf(whole, false),
            "r.json: not a partial report of saikoro-sim (not JSON it reads: at byte 0: a "
            "value expected)"},
           {"{\"policy\": \"threshold:15\"}",
            "r.json: not a partial report of saikoro-sim (write one with --shard I/N --json)"},
           {"{\"format\": \"saikoro-sim partial report\", \"version\": 2}",
            "r.json: a partial report of another version (this saikoro-sim merges version 1)"},
       }) {
    try {
      readPartialReport(text, "r.json");
      // Records the failure without leaving the test, so the remaining texts are still tried.
      ADD_FAILURE() << "read " << text;
    } catch (const MergeError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

}  // namespace
}  // namespace saikoro::sim
