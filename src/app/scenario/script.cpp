#include "app/scenario/script.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <charconv>
#include <optional>

#include "app/scenario/script_lines.hpp"
#include "app/scenario/shown_text.hpp"
#include "core/game_data.hpp"

namespace saikoro {

ScenarioError::ScenarioError(int line, std::string_view problem)
    : std::runtime_error(fmt::format("line {}: {}", line, problem)), m_line(line) {}

namespace {

using namespace scenario;

// A command's words after the command itself, and the raw text after it
// (for the commands whose argument may contain spaces).
struct Arguments {
  std::string_view usage;
  std::vector<std::string_view> words;
  std::string_view rest;

  void expectCount(std::size_t count) const {
    if (words.size() != count) {
      throw std::invalid_argument(fmt::format("expected {} argument{}, got {} (usage: {})", count,
                                              count == 1 ? "" : "s", words.size(), usage));
    }
  }
};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  text = trimLeft(text);
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) {
      ++end;
    }
    words.push_back(text.substr(0, end));
    text = trimLeft(text.substr(end));
  }
  return words;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

int parseInt(std::string_view word) {
  if (const auto value = parseNumber<int>(word)) {
    return *value;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", shownText(word)));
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
  if (const auto value = enumFromString<E>(word)) {
    return *value;
  }
  throw std::invalid_argument(fmt::format("unknown {} \"{}\" (one of {})", kind, shownText(word),
                                          fmt::join(EnumNames<E>::names, ", ")));
}

ScriptedRng::Draw parseDraw(std::string_view word) {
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

// A fresh enemy of the tables: normal enemies, mid-bosses and bosses.
std::optional<EnemyState> freshEnemy(std::string_view id) {
  for (const auto& table :
       {std::span<const EnemyTemplate>(normalEnemies), std::span<const EnemyTemplate>(midBosses),
        std::span<const EnemyTemplate>(bosses)}) {
    for (const EnemyTemplate& t : table) {
      if (t.id == id) {
        return EnemyState{t.id, t.name, t.hp, t.hp, t.attack, t.isBoss, t.isMidBoss, t.ability};
      }
    }
  }
  return std::nullopt;
}

// ---- the commands ----

Command parsePreset(const Arguments& args) {
  args.expectCount(1);
  return Preset{parseInt(args.words[0])};
}

Command parseSeed(const Arguments& args) {
  args.expectCount(1);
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
      return Setup{[apply = field.apply, value](const GameState& s) { return apply(s, value); }};
    }
  }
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
    const Effects effects =
        count == 0 ? s.battle.effects.erased(effect) : s.battle.effects.set(effect, count);
    return s.copyWith({.battle = s.battle.copyWith({.effects = effects})});
  }};
}

Command parseEnemy(const Arguments& args) {
  args.expectCount(1);
  const std::optional<EnemyState> enemy = freshEnemy(args.words[0]);
  if (!enemy) {
    throw std::invalid_argument(fmt::format(
        "unknown enemy \"{}\" (one of n1...n5, m1, m2, boss1...boss4)", shownText(args.words[0])));
  }
  return Setup{[enemy = *enemy](const GameState& s) { return s.copyWith({.enemy = enemy}); }};
}

template <void (GameNotifier::*Act)()>
Command plainAction(const Arguments& args) {
  args.expectCount(0);
  return Action{[](GameNotifier& game) { (game.*Act)(); }};
}

template <void (GameNotifier::*Act)(int)>
Command indexAction(const Arguments& args) {
  args.expectCount(1);
  return Action{[index = parseInt(args.words[0])](GameNotifier& game) { (game.*Act)(index); }};
}

template <class E, void (GameNotifier::*Act)(E)>
Command enumAction(const Arguments& args, std::string_view kind) {
  args.expectCount(1);
  return Action{
      [value = parseEnum<E>(args.words[0], kind)](GameNotifier& game) { (game.*Act)(value); }};
}

Command parseUseItem(const Arguments& args) {
  return enumAction<ItemType, &GameNotifier::useItem>(args, "item");
}

Command parseShowEffectDescription(const Arguments& args) {
  return enumAction<EventEffectType, &GameNotifier::showEffectDescription>(args, "effect");
}

Command parseSetInitialSkills(const Arguments& args) {
  std::vector<SkillType> skills;
  for (const std::string_view word : args.words) {
    skills.push_back(parseEnum<SkillType>(word, "skill"));
  }
  return Action{[skills](GameNotifier& game) { game.setInitialSkills(skills); }};
}

Command parseExpect(const Arguments& args) {
  const std::string_view rest = trimLeft(args.rest);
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
    {"setInitialSkills",
     {"setInitialSkills SKILL...", "equip and own these skills (none: does nothing)"},
     parseSetInitialSkills},
    {"roll", {"roll", "ROLL"}, plainAction<&GameNotifier::roll>},
    {"stop", {"stop", "STOP"}, plainAction<&GameNotifier::stop>},
    {"acceptDeath",
     {"acceptDeath", "give up a pending death"},
     plainAction<&GameNotifier::acceptDeath>},
    {"leaveShop",
     {"leaveShop", "leave the shop into the floor's battle"},
     plainAction<&GameNotifier::leaveShop>},
    {"buy", {"buy I", "buy the shop offer at position I"}, indexAction<&GameNotifier::buy>},
    {"rerollShop",
     {"rerollShop", "replace the shop's offers"},
     plainAction<&GameNotifier::rerollShop>},
    {"nextFromReward",
     {"nextFromReward", "go on to the next floor without a reward"},
     plainAction<&GameNotifier::nextFromReward>},
    {"selectReward",
     {"selectReward I", "take the reward choice at position I"},
     indexAction<&GameNotifier::selectReward>},
    {"pickEvent",
     {"pickEvent I", "take the event choice I (0, 1, 2 for A, B, C)"},
     indexAction<&GameNotifier::pickEvent>},
    {"bossShop",
     {"bossShop", "boss preparation: open the shop"},
     plainAction<&GameNotifier::bossShop>},
    {"bossHeal",
     {"bossHeal", "boss preparation: heal and start the boss battle"},
     plainAction<&GameNotifier::bossHeal>},
    {"showEffectDescription",
     {"showEffectDescription EFFECT", "log the description of a timed effect"},
     parseShowEffectDescription},
    {"activateLittleExtra",
     {"activateLittleExtra", "activate the skill littleExtra"},
     plainAction<&GameNotifier::activateLittleExtra>},
    {"useItem", {"useItem ITEM", "use one item of that type"}, parseUseItem},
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
    ++lineNumber;
    const std::string_view content = trimLeft(trimRight(*line));
    if (content.empty() || content.front() == '#') {
      continue;
    }
    const std::vector<std::string_view> words = splitWords(content);
    const std::string_view name = words.front();
    const CommandSpec* entry = findCommand(name);
    if (entry == nullptr) {
      throw ScenarioError(lineNumber, fmt::format("unknown command \"{}\"", shownText(name)));
    }
    const Arguments args{
        entry->help.usage, {words.begin() + 1, words.end()}, content.substr(name.size())};
    Command command;
    try {
      command = entry->parse(args);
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
    std::vector<CommandHelp> all;
    for (const CommandSpec& entry : commandSpecs) {
      all.push_back(entry.help);
    }
    return all;
  }();
  return help;
}

}  // namespace saikoro
