// saikoro-replay --lang en: a whole recorded run printed in English holds no
// Japanese character, and the game's own Japanese stays the default.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/record/run_record.hpp"
#include "app/scenario/replay_tool.hpp"
#include "app/state_container.hpp"
#include "core/offers.hpp"
#include "language/language_switch.hpp"

namespace saikoro {
namespace {

// As the catalogue check counts them: kana, kanji, the full-width forms and
// the Japanese punctuation ("・" and "｜" among them).
bool japanese(const std::string& line) {
  static const QRegularExpression kana(
      QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}"
                     "\\x{3000}-\\x{303f}]"));
  return QString::fromStdString(line).contains(kana);
}

struct Printed {
  int status;
  std::string out;
  std::string err;
};

// A run of `seed` on `preset` to its end, with the first skill offered:
// in battle ROLL until the bank beats the enemy or holds `enough`, then
// STOP; elsewhere (and when down) the offered controls in turn.
RunRecord playedToTheEnd(int preset, std::uint64_t seed, int enough, std::set<LogMessage>& seen) {
  StateContainer played;
  played.setSelectedPresetIndex(preset);
  played.setSeedForNextRun(seed);
  const SkillType first = played.randomSkills().front();
  GameNotifier& game = played.game();
  game.dispatch(SetInitialSkills{{first}});
  for (std::size_t i = 0; i < 3000 && !game.state().outcome; ++i) {
    const GameState& s = game.state();
    const std::vector<Action> offered = offeredActions(s);
    if (s.view != ViewState::battle || s.pendingDeath) {
      game.dispatch(offered[i % offered.size()]);
    } else {
      const int bank = s.battle.accumulatedDamage;
      game.dispatch(bank >= s.enemy.hp || bank >= enough ? Action{Stop{}} : Action{Roll{}});
    }
  }
  EXPECT_TRUE(game.state().outcome.has_value()) << "seed " << seed;
  for (const LogEntry& entry : game.state().log) {
    seen.insert(entry.message);
  }
  return *played.record();
}

// The tool's language comes from the test's own switch, as saikoro-replay's
// main gives it one.
class ReplayInEnglish : public testing::Test {
 protected:
  Printed replayed(const std::vector<std::string>& args, const std::string& record) {
    std::istringstream in(record);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runReplayTool(
        args, in, out, err, [this](std::string_view code) { return m_language.useNamed(code); });
    return {status, out.str(), err.str()};
  }

  LanguageSwitch m_language;
};

TEST_F(ReplayInEnglish, AWholeRecordedRunPrintsNoJapanese) {
  std::set<LogMessage> seen;
  struct Run {
    int preset;
    std::uint64_t seed;
    int enough;
  };
  // Every die, and on the test die's sixes a run that can win.
  for (const Run& run :
       {Run{0, 7, 12}, Run{1, 11, 12}, Run{2, 3, 12}, Run{3, 5, 12}, Run{4, 12345, 1000}}) {
    const std::uint64_t seed = run.seed;
    const std::string record = writeRunRecord(playedToTheEnd(run.preset, seed, run.enough, seen));
    const Printed english = replayed({"--lang", "en", "-"}, record);
    ASSERT_EQ(english.status, 0) << english.err;
    std::istringstream lines(english.out);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_FALSE(japanese(line)) << "seed " << seed << ": " << line;
    }
    EXPECT_GT(count, 20u);
    // Japanese is the default, and asked for by name it is the same.
    m_language.use(GameLanguage::japanese);
    const Printed japaneseLog = replayed({"-"}, record);
    EXPECT_TRUE(japanese(japaneseLog.out));
    EXPECT_EQ(replayed({"--lang", "ja", "-"}, record).out, japaneseLog.out);
  }
  // The runs went through the shop, an event and a boss, to a won run.
  for (const LogMessage message : {LogMessage::shopOpened, LogMessage::eventStart,
                                   LogMessage::battleStartBoss, LogMessage::runClear}) {
    EXPECT_TRUE(seen.contains(message)) << static_cast<int>(message);
  }
}

TEST_F(ReplayInEnglish, AnUnknownOrMissingLanguageIsABadCommandLine) {
  const Printed unknown = replayed({"--lang", "fr", "-"}, "");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "saikoro-replay: unknown language \"fr\" (ja or en, see --help)\n");
  const Printed missing = replayed({"-", "--lang"}, "");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "saikoro-replay: --lang needs a language: ja or en (see --help)\n");
}

}  // namespace
}  // namespace saikoro
