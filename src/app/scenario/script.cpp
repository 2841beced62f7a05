#include "app/scenario/script.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <charconv>
#include <optional>

#include "app/scenario/script_lines.hpp"
#include "core/game_data.hpp"
#include "core/queries.hpp"
#include "core/shown_text.hpp"
#include "core/words.hpp"

namespace saikoro {

ScenarioError::ScenarioError(int line, std::string_view problem)
    : std::runtime_error(fmt::format("line {}: {}", line, problem)), m_line(line) {}

namespace {

using namespace scenario;

// A command's words after the command itself, and the raw text after it
// (for the commands whose argument may contain spaces).
struct Arguments {
  // The words and the rest are views into the script text, so a parser has to copy whatever its
  // command keeps.
  std::string_view usage;
  std::vector<std::string_view> words;
  std::string_view rest;

  void expectCount(std::size_t count) const { words::expectCount(words.size(), count, usage); }
};

using words::trimLeft;

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && words::isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view word) {
  return words::number<Number>(word);
}

int parseInt(std::string_view word) {
  return words::integer(word);
}

// Setup values stay within this many of 0: far beyond anything a run
// reaches, and far enough from the limits of int that no rule's arithmetic
// on them can overflow.
constexpr int kSetupLimit = 1000000;

int parseSetupValue(std::string_view word) {
  const int value = parseInt(word);
  if (value < -kSetupLimit || value > kSetupLimit) {
    throw std::invalid_argument(
        fmt::format("the value {} is outside {}..{}", value, -kSetupLimit, kSetupLimit));
  }
  return value;
}

int parseCount(std::string_view word) {
  const int count = parseInt(word);
  if (count < 0) {
    throw std::invalid_argument(fmt::format("the count {} is negative", count));
  }
  if (count > kSetupLimit) {
    throw std::invalid_argument(fmt::format("the count {} is above {}", count, kSetupLimit));
  }
  return count;
}

template <class E>
E parseEnum(std::string_view word, std::string_view kind) {
  return words::enumValue<E>(word, kind);
}

ScriptedRng::Draw parseDraw(std::string_view word) {
  // The dot alone picks the kind: 0.0 is a real draw, 0 an integer one, and 1.0 is refused
  // although 1 is fine. An integer has no limit tied to n here, as n is known only when the rules
  // draw.
  if (word.find('.') != std::string_view::npos) {
    const auto value = parseNumber<double>(word);
    if (!value || *value < 0.0 || *value >= 1.0) {
      throw std::invalid_argument(
          fmt::format("the draw \"{}\" is not a real number in [0, 1)", shownText(word)));
    }
    return *value;
  }
  const auto value = parseNumber<int>(word);
  if (!value || *value < 0) {
    throw std::invalid_argument(
        fmt::format("the draw \"{}\" is not an integer of 0 or more", shownText(word)));
  }
  return *value;
}

// Text between the first and the last double quote; only blanks around.
std::string quotedText(const Arguments& args) {
  const std::string_view rest = args.rest;
  // Taking the outermost quotes lets the text hold quotes itself without escapes: "a "b" c" gives
  // a "b" c. A lone quote is found by both searches at the same place, so it is refused.
  const std::size_t first = rest.find('"');
  const std::size_t last = rest.rfind('"');
  if (first == std::string_view::npos || first == last) {
    throw std::invalid_argument(
        fmt::format("the text must stand in quotes (usage: {})", args.usage));
  }
  if (!trimLeft(rest.substr(0, first)).empty() || !trimLeft(rest.substr(last + 1)).empty()) {
    throw std::invalid_argument(
        fmt::format("only blanks may stand outside the quotes (usage: {})", args.usage));
  }
  return std::string(rest.substr(first + 1, last - first - 1));
}

// ---- the commands ----

Command parsePreset(const Arguments& args) {
  args.expectCount(1);
  return Preset{parseInt(args.words[0])};
}

Command parseSeed(const Arguments& args) {
  args.expectCount(1);
  // Read as 64 bits unsigned rather than through parseInt, so seeds beyond the range of int are
  // accepted.
  const auto seed = parseNumber<std::uint64_t>(args.words[0]);
  if (!seed) {
    throw std::invalid_argument(
        fmt::format("the seed \"{}\" is not an integer of 0 or more", shownText(args.words[0])));
  }
  return Seed{*seed};
}

Command parseDraws(const Arguments& args) {
  if (args.words.empty()) {
    throw std::invalid_argument(fmt::format("no draw given (usage: {})", args.usage));
  }
  Draws draws;
  for (const std::string_view word : args.words) {
    draws.draws.push_back(parseDraw(word));
  }
  return draws;
}

struct SetupField {
  std::string_view name;
  GameState (*apply)(const GameState&, int);
};

// copyWith on the player takes hp first, so the maxHp row hands the current hp along to reach the
// second parameter. Neither row adjusts the other value, so a script can set hp above maxHp.
const std::array<SetupField, 5> setupFields{{
    {"hp", [](const GameState& s, int v) { return s.copyWith({.player = s.player.copyWith(v)}); }},
    {"maxHp", [](const GameState& s,
                 int v) { return s.copyWith({.player = s.player.copyWith(s.player.hp, v)}); }},
    {"gold", [](const GameState& s, int v) { return s.copyWith({.gold = v}); }},
    {"floor", [](const GameState& s, int v) { return s.copyWith({.floor = v}); }},
    {"enemyHp",
     [](const GameState& s, int v) { return s.copyWith({.enemy = s.enemy.copyWith(v)}); }},
}};

Command parseSet(const Arguments& args) {
  args.expectCount(2);
  const int value = parseSetupValue(args.words[1]);
  for (const SetupField& field : setupFields) {
    if (field.name == args.words[0]) {
      // The function keeps its own copies of the row's pointer and the value, and works on
      // whatever state exists when the command runs, not on one known while parsing.
      return Setup{[apply = field.apply, value](const GameState& s) { return apply(s, value); }};
    }
  }
  // The names here and in the help of set are written by hand; a new row in setupFields needs both
  // extended.
  throw std::invalid_argument(fmt::format(
      "unknown field \"{}\" (one of hp, maxHp, gold, floor, enemyHp)", shownText(args.words[0])));
}

Command parseGive(const Arguments& args) {
  args.expectCount(2);
  const ItemType item = parseEnum<ItemType>(args.words[0], "item");
  const int count = parseCount(args.words[1]);
  return Setup{[item, count](const GameState& s) {
    return s.copyWith({.inventory = s.inventory.set(item, count)});
  }};
}

Command parseEffect(const Arguments& args) {
  args.expectCount(2);
  const EventEffectType effect = parseEnum<EventEffectType>(args.words[0], "effect");
  const int count = parseCount(args.words[1]);
  return Setup{[effect, count](const GameState& s) {
    // A count of 0 drops the entry instead of storing a zero, so after effect warp 0 the path
    // battle.effects.warp reads null, not 0.
    const Effects effects =
        count == 0 ? s.battle.effects.erased(effect) : s.battle.effects.set(effect, count);
    return s.copyWith({.battle = s.battle.copyWith({.effects = effects})});
  }};
}

Command parseEnemy(const Arguments& args) {
  args.expectCount(1);
  const std::optional<EnemyState> enemy = enemyById(args.words[0], builtInBalance());
  if (!enemy) {
    throw std::invalid_argument(fmt::format(
        "unknown enemy \"{}\" (one of n1...n5, m1, m2, boss1...boss4)", shownText(args.words[0])));
  }
  return Setup{[enemy = *enemy](const GameState& s) { return s.copyWith({.enemy = enemy}); }};
}

Command parseExpect(const Arguments& args) {
  const std::string_view rest = trimLeft(args.rest);
  // npos is the largest size, so min picks whichever blank comes first, or npos when there is
  // none. For player.hp 30 the path ends at 9 and the value is 30. The value may hold blanks
  // itself, which is why the split words are not used.
  const std::size_t pathEnd = std::min(rest.find(' '), rest.find('\t'));
  const std::string_view path = rest.substr(0, pathEnd);
  const std::string_view value =
      pathEnd == std::string_view::npos ? std::string_view() : trimLeft(rest.substr(pathEnd));
  if (path.empty() || value.empty()) {
    throw std::invalid_argument(
        fmt::format("a path and a value are needed (usage: {})", args.usage));
  }
  return Expect{std::string(path), std::string(value)};
}

Command parseExpectLog(const Arguments& args) {
  return ExpectLog{quotedText(args)};
}

Command parseExpectNoLog(const Arguments& args) {
  return ExpectNoLog{quotedText(args)};
}

// The usage text serves both the help and the parsers' error messages. A new kind of command needs
// a row in the table, an alternative in the variant and a handler in the runner.
struct CommandSpec {
  std::string_view name;
  CommandHelp help;
  Command (*parse)(const Arguments&);
};

// Every command: its name, its help, its parser.
const CommandSpec commandSpecs[] = {
    {"preset",
     {"preset N",
      "die preset by index, clamped to 0..4 as the game does; default 0; only before the run "
      "starts (every command but seed and draws starts it)"},
     parsePreset},
    {"seed",
     {"seed N", "draws that no draws line supplies come from DefaultRng seeded with N"},
     parseSeed},
    {"draws",
     {"draws T...",
      "append scripted draws: a token with a '.' answers nextDouble(), any other nextInt(n)"},
     parseDraws},
    {"set",
     {"set F V",
      "setup: hp, maxHp, gold, floor or enemyHp set to V as given (no clamping; V within "
      "-1000000..1000000)"},
     parseSet},
    {"give",
     {"give ITEM N", "setup: the inventory count of ITEM becomes N (0..1000000)"},
     parseGive},
    {"effect",
     {"effect EFFECT N",
      "setup: timed effect count, 0..1000000 (a running one keeps its place, a new one goes "
      "last, 0 removes it)"},
     parseEffect},
    {"enemy",
     {"enemy ID", "setup: a fresh enemy of that id (n1...n5, m1, m2, boss1...boss4)"},
     parseEnemy},
    {"expect",
     {"expect PATH VALUE",
      "the value at PATH of the --json output (dot-separated: player.hp, "
      "battle.effects.warp, pendingRewardChoices.0.type) equals VALUE: a number, true, "
      "false, null (also a missing map entry or a position past the end), a text or "
      "enumeration value as is, or compact JSON such as [1,2,3] or [\"lifeInsurance\"]"},
     parseExpect},
    {"expect-log",
     {"expect-log \"LINE\"",
      "a log line equal to LINE (between the first and the last quote) exists at or after "
      "the cursor; the cursor moves just past it"},
     parseExpectLog},
    {"expect-no-log",
     {"expect-no-log \"TEXT\"",
      "no log line from the cursor to the end contains TEXT; the cursor stays"},
     parseExpectNoLog},
};

const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& entry : commandSpecs) {
    if (entry.name == name) {
      return &entry;
    }
  }
  return nullptr;
}

// Has to agree with the runner, where these three touch only the preset choice and the random
// source while the others call for the game. Being a list of exceptions, it treats a new
// alternative as starting the run.
bool startsRun(const Command& command) {
  return !std::holds_alternative<Preset>(command) && !std::holds_alternative<Seed>(command) &&
         !std::holds_alternative<Draws>(command);
}

}  // namespace

Script parseScript(std::string_view text) {
  Script script;
  std::optional<int> runStartLine;
  int lineNumber = 0;
  ScriptLines lines(text);
  while (const std::optional<std::string_view> line = lines.next()) {
    // Counted before blank lines and comments are skipped, so the numbers match the script's own
    // lines.
    ++lineNumber;
    const std::string_view content = trimLeft(trimRight(*line));
    // A # opens a comment only at the start of a line; further on it belongs to the arguments.
    // What gets past this test has at least one word, so front() below is valid.
    if (content.empty() || content.front() == '#') {
      continue;
    }
    const std::vector<std::string_view> lineWords = words::split(content);
    const std::string_view name = lineWords.front();
    const CommandSpec* entry = findCommand(name);
    if (entry == nullptr && !isActionName(name)) {
      throw ScenarioError(lineNumber, fmt::format("unknown command \"{}\"", shownText(name)));
    }
    const std::vector<std::string_view> arguments{lineWords.begin() + 1, lineWords.end()};
    Command command;
    try {
      // Because content was trimmed, the command word stands at its very start, and cutting off
      // its length leaves the raw arguments, leading blanks included.
      command = entry == nullptr
                    ? Command(parseAction(name, arguments))
                    : entry->parse({entry->help.usage, arguments, content.substr(name.size())});
    } catch (const std::invalid_argument& e) {
      throw ScenarioError(lineNumber, fmt::format("{}: {}", name, e.what()));
    }
    if (std::holds_alternative<Preset>(command) && runStartLine) {
      throw ScenarioError(lineNumber,
                          fmt::format("preset: the run has already started at line {}; preset "
                                      "must come before every command but seed and draws",
                                      *runStartLine));
    }
    if (!runStartLine && startsRun(command)) {
      runStartLine = lineNumber;
    }
    script.push_back({lineNumber, std::string(name), std::move(command)});
  }
  return script;
}

std::span<const CommandHelp> scriptCommandHelp() {
  static const std::vector<CommandHelp> help = [] {
    // The player's actions come after the setup commands, before the checks.
    std::vector<CommandHelp> all;
    for (const CommandSpec& entry : commandSpecs) {
      // Tied to the table by name: if the expect row were renamed without this test, the actions
      // would vanish from the help.
      if (entry.name == "expect") {
        for (const ActionSyntax& action : actionSyntax()) {
          all.push_back({action.usage, action.meaning});
        }
      }
      all.push_back(entry.help);
    }
    return all;
  }();
  return help;
}

}  // namespace saikoro
