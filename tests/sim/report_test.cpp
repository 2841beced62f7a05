#include "sim/report.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "sim/summary.hpp"
#include "sim/tally.hpp"

namespace saikoro::sim {
namespace {

using ::testing::HasSubstr;

// The counters are multiples of the floor, which makes totals easy to derive: the floors of kRuns
// add up to 17, so there are 17 battles, 85 rolls, 17 busts and 170 gold. boss is an index into
// the bosses and stays unset for a run that ended before meeting one.
RunRecord ended(int floor, bool won, std::optional<int> boss = std::nullopt,
                SkillType skill = SkillType::safety) {
  RunRecord r;
  r.startingSkill = skill;
  r.won = won;
  r.floor = floor;
  r.boss = boss;
  r.gold = 10 * floor;
  r.battles = floor;
  r.rolls = 5 * floor;
  r.busts = floor;
  r.actions = 8 * floor;
  return r;
}

// Five runs of the normal preset: two die on floor 1, one on floor 3, one
// loses to the disrupting boss and one beats the defensive boss.
const std::vector<RunRecord> kRuns{ended(1, false),
                                   ended(1, false, std::nullopt, SkillType::calculator),
                                   ended(3, false), ended(6, false, 2), ended(6, true, 0)};

Tally tallyOf(const std::vector<RunRecord>& runs) {
  Tally t;
  for (const RunRecord& r : runs) {
    t.add(r);
  }
  return t;
}

TEST(TallyTest, MergingPartsInAnyOrderGivesTheWhole) {
  const Tally whole = tallyOf(kRuns);
  Tally front = tallyOf({kRuns[0], kRuns[1]});
  const Tally back = tallyOf({kRuns[2], kRuns[3], kRuns[4]});
  Tally reversed = back;
  // This merge has to come before the next line changes front; afterwards, reversed would count
  // the last three runs twice.
  reversed.merge(front);
  front.merge(back);
  EXPECT_EQ(front, whole);
  EXPECT_EQ(reversed, whole);
}

TEST(SummaryTest, CountsFloorsBossesAndMeans) {
  const PresetSummary s = summarize({0, tallyOf(kRuns)}, builtInBalance());
  EXPECT_EQ(s.preset.id, "normal");
  EXPECT_EQ(s.won.hits, 1);
  EXPECT_EQ(s.won.of, 5);
  EXPECT_DOUBLE_EQ(s.meanFloor, 17.0 / 5);

  std::vector<std::int64_t> reached, endedHere, deaths;
  for (const FloorFigures& f : s.floors) {
    reached.push_back(f.reached);
    endedHere.push_back(f.endedHere);
    deaths.push_back(f.deaths);
  }
  EXPECT_EQ(reached, (std::vector<std::int64_t>{5, 3, 3, 2, 2, 2}));
  EXPECT_EQ(endedHere, (std::vector<std::int64_t>{2, 0, 1, 0, 0, 2}));
  EXPECT_EQ(deaths, (std::vector<std::int64_t>{2, 0, 1, 0, 0, 1}));

  ASSERT_EQ(s.bosses.size(), 4u);
  EXPECT_EQ(s.bosses[0].beaten.hits, 1);
  EXPECT_EQ(s.bosses[0].beaten.of, 1);
  EXPECT_EQ(s.bosses[2].beaten.hits, 0);
  EXPECT_EQ(s.bosses[2].beaten.of, 1);
  EXPECT_FALSE(s.bosses[1].beaten.value().has_value());

  ASSERT_EQ(s.startingSkills.size(), 2u);  // only skills that started a run
  EXPECT_EQ(s.startingSkills[0].skill->type, SkillType::safety);
  EXPECT_EQ(s.startingSkills[0].won.of, 4);

  EXPECT_DOUBLE_EQ(s.meanGold, 34.0);
  EXPECT_DOUBLE_EQ(s.rollsPerBattle, 5.0);
  EXPECT_DOUBLE_EQ(s.bustsPerBattle, 1.0);
}

TEST(ReportTest, TheTextAndTheJsonCarryTheFigures) {
  const std::vector<PresetSummary> presets{summarize({0, tallyOf(kRuns)}, builtInBalance())};
  const ReportHeading heading{"threshold:15", 5, 42, SkillType::safety, 0, {}};

  const std::string text = textReport(heading, presets);
  EXPECT_THAT(text, HasSubstr("policy threshold:15 · 5 runs per preset · seed 42"));
  EXPECT_THAT(text, HasSubstr("Win rate: 20.0% (95% CI 3.6% – 62.4%), 1 of 5 runs"));
  EXPECT_THAT(text, HasSubstr("boss3"));

  const std::string json = jsonReport(heading, presets);
  EXPECT_THAT(json, HasSubstr("\"policy\": \"threshold:15\""));
  EXPECT_THAT(json, HasSubstr("\"startingSkill\": \"safety\""));
  EXPECT_THAT(json, HasSubstr("\"runs\": 5, \"wins\": 1, \"winRate\": 0.2"));
  EXPECT_THAT(json, HasSubstr("\"id\": \"boss2\", \"name\": \"回避型\", \"met\": 0, \"beaten\": 0, "
                              "\"winRate\": null, \"winRate95\": null"));
  EXPECT_THAT(json, HasSubstr("\"floor\": 6, \"reached\": 2, \"endedHere\": 2, \"deaths\": 1"));
}

TEST(ReportTest, MarksThousandsInWholeNumbers) {
  EXPECT_EQ(groupedNumber(0), "0");
  EXPECT_EQ(groupedNumber(999), "999");
  EXPECT_EQ(groupedNumber(1000), "1,000");
  EXPECT_EQ(groupedNumber(1234567), "1,234,567");
  // The sign takes no part in the grouping, so no comma follows it directly.
  EXPECT_EQ(groupedNumber(-12345), "-12,345");
}

}  // namespace
}  // namespace saikoro::sim
