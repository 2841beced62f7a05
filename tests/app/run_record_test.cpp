// Run records: the autosave and the record a player sends. Written and read
// back unchanged; anything else read is refused with the reason, never
// guessed at.
#include "app/record/run_record.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/scenario/json_read.hpp"

namespace saikoro {
namespace {

using ::testing::HasSubstr;

RunRecord sampleRecord() {
  return RunRecord{.preset = 3,
                   .seed = kMaxSeed,
                   .started = 1765800000,
                   .offered = SkillList{SkillType::lifeInsurance, SkillType::calculator},
                   .skills = {SkillType::lifeInsurance},
                   .actions = {Roll{}, Stop{}, SelectReward{1}, Buy{0}, UseItem{ItemType::healPack},
                               PickEvent{2}, BossHeal{}},
                   .challengeLevel = 4,
                   .check = EndCheck{.floor = 3,
                                     .level = 4,
                                     .hp = -2,
                                     .maxHp = 45,
                                     .gold = 17,
                                     .view = ViewState::runEnd,
                                     .outcome = RunOutcome::lose,
                                     .logLines = 61,
                                     .logHash = 0xfedcba9876543210}};
}

TEST(RunRecord, ReadsBackWhatItWrites) {
  RunRecord record = sampleRecord();
  EXPECT_EQ(readRunRecord(writeRunRecord(record)), record);
  record.check->outcome.reset();
  record.check->logHash = 0x1;
  EXPECT_EQ(readRunRecord(writeRunRecord(record)), record);
  // One read from version 2 is written as it was: without a check.
  record.offered.reset();
  record.check.reset();
  EXPECT_THAT(writeRunRecord(record), HasSubstr("\"version\": 2"));
  EXPECT_EQ(readRunRecord(writeRunRecord(record)), record);
}

TEST(RunRecord, AVersionOneRecordIsReadWithoutAStart) {
  const RunRecord record = readRunRecord(
      R"({"format": "saikoro-run", "version": 1, "preset": 2, "seed": 7, "skills": [], )"
      R"("actions": ["roll"]})");
  EXPECT_EQ(record, (RunRecord{.preset = 2,
                               .seed = 7,
                               .started = std::nullopt,
                               .offered = {},
                               .skills = {},
                               .actions = {Roll{}},
                               .check = {}}));
}

TEST(RunRecord, IsReadableJsonWithOneActionPerLine) {
  const std::string text = writeRunRecord(sampleRecord());
  EXPECT_THAT(text, HasSubstr("\"format\": \"saikoro-run\""));
  EXPECT_THAT(text, HasSubstr("\"version\": 3"));
  EXPECT_THAT(text, HasSubstr("\"offered\": [\"lifeInsurance\", \"calculator\"],\n"));
  EXPECT_THAT(text, HasSubstr("\"check\": {\"floor\": 3, \"level\": 4, \"hp\": -2, \"maxHp\": 45, "
                              "\"gold\": 17, \"view\": \"runEnd\", \"outcome\": \"lose\", "
                              "\"logLines\": 61, \"logHash\": \"fedcba9876543210\"}\n}\n"));
  EXPECT_THAT(text, HasSubstr("\"started\": 1765800000"));
  EXPECT_THAT(text, HasSubstr("\"seed\": 9007199254740991"));
  EXPECT_THAT(text, HasSubstr("\"skills\": [\"lifeInsurance\"]"));
  EXPECT_THAT(text, HasSubstr("\n    \"useItem healPack\",\n"));
  EXPECT_TRUE(looksLikeRunRecord(text));
  EXPECT_FALSE(looksLikeRunRecord("# a script\nroll\n"));
  EXPECT_FALSE(looksLikeRunRecord(""));
}

struct Damaged {
  const char* name;
  std::string text;
  // Only a part of the expected message, so its wording around this may change.
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw contents of the struct.
void PrintTo(const Damaged& damaged, std::ostream* os) {
  *os << damaged.name;
}

class DamagedRecord : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRecord, IsRefusedWithItsReason) {
  try {
    readRunRecord(GetParam().text);
    // Reached only if the reading succeeded. The test catches the error itself, instead of using
    // EXPECT_THROW, so that it can look at the message.
    FAIL() << "read as a record";
  } catch (const RunRecordError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

std::string withField(const std::string& field, const std::string& value) {
  std::string text = writeRunRecord(sampleRecord());
  // The field must be one that the sample record writes, since its position is used without a
  // check.
  const std::size_t at = text.find("\"" + field + "\": ");
  // The 4 covers the two quotes, the colon and the space: for "seed" the value starts 8 characters
  // after the opening quote.
  const std::size_t from = at + field.size() + 4;
  const std::size_t to = text.find_first_of(",\n", from);
  // The value goes in as raw text, so it can have the wrong type or even carry a further field
  // with it.
  return text.replace(from, to - from, value);
}

// A version 1 record, so that no start is needed; `actions` is raw JSON, and everything else is
// valid, leaving the actions as the only cause for refusal.
std::string withActions(const std::string& actions) {
  return R"({"format": "saikoro-run", "version": 1, "preset": 0, "seed": 1, "skills": [], )"
         R"("actions": )" +
         actions + "}";
}

std::string withOffer(const std::string& offer) {
  std::string text = writeRunRecord(sampleRecord());
  const std::size_t from = text.find("\"offered\": ") + 11;
  return text.replace(from, text.find(']', from) + 1 - from, offer);
}

std::string withCheck(const std::string& check) {
  std::string text = writeRunRecord(sampleRecord());
  const std::size_t from = text.find("\"check\": ") + 9;
  return text.replace(from, text.rfind('}', text.size() - 3) + 1 - from, check);
}

std::string withCheckField(const std::string& field, const std::string& value) {
  std::string text = writeRunRecord(sampleRecord());
  const std::size_t from =
      text.find("\"" + field + "\": ", text.find("\"check\"")) + field.size() + 4;
  const std::size_t to = text.find_first_of(",}", from);
  return text.replace(from, to - from, value);
}

const std::string kGood = writeRunRecord(sampleRecord());

INSTANTIATE_TEST_SUITE_P(
    RunRecord, DamagedRecord,
    ::testing::Values(
        Damaged{"empty", "", "not JSON"}, Damaged{"blank", " \n", "not JSON"},
        Damaged{"truncated", kGood.substr(0, kGood.size() / 2), "not JSON"},
        Damaged{"notJson", "roll\nstop\n", "not JSON"},
        Damaged{"trailingText", kGood + "roll", "text after the value"},
        Damaged{"aList", "[1, 2]", "not a JSON object"},
        Damaged{"foreignFormat", withField("format", "\"other-game\""), "another format"},
        Damaged{"noFormat", "{\"version\": 1}", "\"format\" is missing"},
        Damaged{"newerVersion", withField("version", "4"), "newer version"},
        Damaged{"offerInVersionTwo", withField("version", "2"), "unknown field \"offered\""},
        Damaged{"noOffer", withOffer("[]"), "offers 0 skills, not 2"},
        Damaged{"anUnknownOffer", withOffer("[\"safety\", \"flying\"]"), "unknown skill"},
        Damaged{"checkNotAnObject", withCheck("[]"), "\"check\" has the wrong type"},
        Damaged{"checkWithoutFloor", withCheck(R"({"hp": 1})"), "\"floor\" is missing"},
        Damaged{"checkWithAnUnknownView", withCheckField("view", "\"lobby\""),
                "\"view\" is \"lobby\""},
        Damaged{"checkWithAnUnknownOutcome", withCheckField("outcome", "\"draw\""),
                "\"outcome\" is \"draw\""},
        Damaged{"checkWithAShortHash", withCheckField("logHash", "\"abc\""),
                "not 16 hexadecimal digits"},
        Damaged{"checkWithAHashNotHex", withCheckField("logHash", "\"fedcba987654321x\""),
                "not 16 hexadecimal digits"},
        Damaged{"checkWithALevelAboveTheLadder", withCheckField("level", "11"), "\"level\" is 11"},
        Damaged{"checkWithANegativeLineCount", withCheckField("logLines", "-1"),
                "\"logLines\" is -1"},
        Damaged{"checkWithAnUnknownField",
                withCheckField("logHash", "\"fedcba9876543210\", \"x\": 1"),
                "unknown field \"x\" in the check"},
        Damaged{"levelAndStartInVersionOne", withField("version", "1"), "unknown field \"level\""},
        Damaged{"startNegative", withField("started", "-1"), "\"started\" is -1"},
        Damaged{"startAsText", withField("started", "\"today\""), "wrong type"},
        Damaged{"olderVersion", withField("version", "0"), "version 0"},
        Damaged{"versionAsText", withField("version", "\"1\""), "wrong type"},
        Damaged{"presetTooHigh", withField("preset", "5"), "\"preset\" is 5"},
        Damaged{"presetNegative", withField("preset", "-1"), "\"preset\" is -1"},
        Damaged{"seedTooLarge", withField("seed", "9007199254740992"), "\"seed\""},
        Damaged{"seedFraction", withField("seed", "1.5"), "not whole"},
        Damaged{"seedHuge", withField("seed", "99999999999999999999"), "out of range"},
        Damaged{"unknownSkill", withField("skills", "[\"flying\"]"), "unknown skill"},
        Damaged{"skillNotText", withField("skills", "[3]"), "not a text"},
        Damaged{
            "tooManySkills",
            withField(
                "skills",
                R"(["safety","safety","safety","safety","safety","safety","safety","safety","safety","safety","safety"])"),
            "11 skills named, at most 10"},
        Damaged{"unknownAction", withActions("[\"roll\", \"fly\"]"), "action 2"},
        Damaged{"actionBadArgument", withActions("[\"buy x\"]"), "action 1"},
        Damaged{"actionNotText", withActions("[7]"), "action 1 is not a text"},
        Damaged{"missingActions",
                "{\"format\": \"saikoro-run\", \"version\": 1, \"preset\": 0, \"seed\": 1, "
                "\"skills\": []}",
                "\"actions\" is missing"},
        Damaged{"unknownField", withField("preset", "0, \"cheat\": true"), "unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRead, TakesEscapesAndSurrogatePairs) {
  // In a raw string the backslashes reach the reader as they are, so it is the reader that decodes
  // them. The last two escapes are the halves of one surrogate pair and must join into the single
  // character U+1F3B2.
  const JsonValue value = readJson(R"( {"a": ["x\"\\\/\n\u00e9\ud83c\udfb2", true, null, -12]} )");
  const JsonValue* list = value.member("a");
  ASSERT_NE(list, nullptr);
  // Stops the test here if the count is wrong, before the items are indexed.
  ASSERT_EQ(list->items.size(), 4U);
  EXPECT_EQ(list->items[0].text, "x\"\\/\n\u00e9\U0001F3B2");
  EXPECT_TRUE(list->items[1].boolean);
  EXPECT_EQ(list->items[2].kind, JsonValue::Kind::null);
  EXPECT_EQ(list->items[3].number, -12);
}

TEST(JsonRead, RefusesWhatIsNotJson) {
  // Among these are half a surrogate pair, an unknown escape, a number with a leading zero, a bare
  // line break inside a text and a second value after the first. The last is well formed, 100
  // lists inside each other, and is refused for its depth.
  for (const std::string& text : std::vector<std::string>{
           "{", "[1,]", "{\"a\" 1}", "\"\\ud83c\"", "\"\\x\"", "01", "\"a\nb\"", "tru", "{} {}",
           std::string(100, '[') + std::string(100, ']')}) {
    EXPECT_THROW(readJson(text), JsonReadError) << text;
  }
}

}  // namespace
}  // namespace saikoro
