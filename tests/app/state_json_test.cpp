#include "app/scenario/state_json.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scenario/json_path.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"

namespace saikoro {
namespace {

// Converts the whole state, follows the path and writes what it finds, so the tests compare text:
// a string keeps its quotes and an absent value reads null. A JsonPathError passes through to the
// caller.
std::string at(const GameState& state, std::string_view path) {
  return writeJson(lookupPath(toJson(state), path));
}

TEST(JsonWriter, EscapesTextAndPassesUtf8Through) {
  EXPECT_EQ(quoteJson("a\"b\\c\n\t\x01 ✨先読み"), "\"a\\\"b\\\\c\\n\\t\\u0001 ✨先読み\"");
}

TEST(JsonWriter, WritesCompactOrIndented) {
  // The keys are not in alphabetical order, so the expected text also proves that a record keeps
  // its members in the order given.
  const JsonValue value = JsonValue::record(
      {{"list", JsonValue::list({JsonValue::ofNumber(1), JsonValue::ofBool(false)})},
       {"empty", JsonValue::list({})},
       {"none", JsonValue::null()}});
  EXPECT_EQ(writeJson(value), R"({"list":[1,false],"empty":[],"none":null})");
  EXPECT_EQ(writeJson(value, 2),
            "{\n  \"list\": [\n    1,\n    false\n  ],\n  \"empty\": [],\n  \"none\": null\n}");
}

TEST(StateJson, NamesFieldsAndEnumValuesAndWritesAbsentAsNull) {
  const GameState state = initialState(dicePresets[0], builtInBalance());
  const JsonValue json = toJson(state);
  ASSERT_EQ(json.members.size(), 21u);
  EXPECT_EQ(json.members.front().key, "view");
  EXPECT_EQ(json.members.back().key, "shopRerollCount");
  EXPECT_EQ(at(state, "view"), "\"battle\"");
  EXPECT_EQ(at(state, "outcome"), "null");
  EXPECT_EQ(at(state, "diceState"), "null");
  EXPECT_EQ(at(state, "enemy"),
            R"({"id":"n1","name":"序盤A","hp":15,"maxHp":15,"attack":5,"isBoss":false,)"
            R"("isMidBoss":false,"ability":null})");
  EXPECT_EQ(at(state, "inventory"),
            R"({"rerollToken":0,"safetyNet":0,"doubler":0,"limitBreak":0,"allInSwitch":0,)"
            R"("healPack":0,"armorPlating":0,"purifier":0})");
  EXPECT_EQ(at(state, "log.1"), "\"⚔️ BATTLE START：敵「序盤A」\"");
}

TEST(StateJson, MapsKeepTheirOwnOrderAndBoostsAreKeyedByPosition) {
  GameState state = initialState(dicePresets[0], builtInBalance());
  state.battle.effects =
      Effects{}.set(EventEffectType::vulnerable, 2).set(EventEffectType::warp, 3);
  state.diceState =
      DiceState{6, DieFaces{1, 2, 3, 4, 5, 6}, Boosts{}.set(4, 1).set(1, 2), "normal"};
  state.pendingRewardChoices =
      RewardChoices{RewardChoice{RewardChoiceType::hpRecover, "💊 HP回復+15", 15, std::nullopt}};
  EXPECT_EQ(at(state, "battle.effects"), R"({"vulnerable":2,"warp":3})");
  EXPECT_EQ(at(state, "diceState"),
            R"({"faceCount":6,"baseFaces":[1,2,3,4,5,6],"boosts":{"4":1,"1":2},)"
            R"("presetId":"normal"})");
  EXPECT_EQ(at(state, "pendingRewardChoices.0"),
            R"({"type":"hpRecover","label":"💊 HP回復+15","amount":15,"skillType":null})");
}

TEST(JsonPath, MissingEntriesAreNullAndImpossiblePathsAreErrors) {
  GameState state = initialState(dicePresets[0], builtInBalance());
  state.battle.effects = Effects{}.set(EventEffectType::warp, 3);
  EXPECT_EQ(at(state, "battle.effects.warp"), "3");
  EXPECT_EQ(at(state, "battle.effects.focus"), "null");
  EXPECT_EQ(at(state, "log.99"), "null");
  EXPECT_EQ(at(state, "pendingRewardChoices.0.type"), "null");
  EXPECT_EQ(at(state, "eventState.resolved"), "null");

  for (const char* bad : {"player.hpp", "battle.effects.warpp", "log.first", "player.hp.x",
                          "player..hp", "view.name"}) {
    EXPECT_THROW(lookupPath(toJson(state), bad), JsonPathError) << bad;
  }
}

// What a path error said, or the value's JSON.
std::string answer(const std::function<JsonValue()>& lookup) {
  try {
    return writeJson(lookup());
  } catch (const JsonPathError& e) {
    // No JSON value begins with this prefix, so a refusal can't be mistaken for a value, and two
    // refusals match only if their messages do.
    return std::string("error: ") + e.what();
  }
}

class StateJsonAt : public ::testing::TestWithParam<const char*> {};

// `expect` builds only the member its path starts in: it must answer as the
// whole state does, values and refusals alike.
TEST_P(StateJsonAt, AnswersAsTheWholeStateDoes) {
  GameState state = initialState(dicePresets[0], builtInBalance());
  state.battle.effects = Effects{}.set(EventEffectType::warp, 3);
  const std::string path = GetParam();
  const std::string whole = answer([&] { return lookupPath(toJson(state), path); });
  EXPECT_EQ(answer([&] { return toJsonAt(state, path); }), whole);
}

INSTANTIATE_TEST_SUITE_P(Paths, StateJsonAt,
                         ::testing::Values("view", "floor", "player", "player.hp", "log", "log.1",
                                           "log.99", "battle.effects.warp", "battle.effects.focus",
                                           "pendingRewardChoices.0.type", "shopRerollCount",
                                           "player.hpp", "nothing", "", ".floor", "floor.",
                                           "floor.x", "log.first"));

}  // namespace
}  // namespace saikoro
