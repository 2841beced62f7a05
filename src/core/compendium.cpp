#include "compendium.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "balance.hpp"
#include "boss_ability_numbers.hpp"
#include "event_texts.hpp"
#include "game_data.hpp"
#include "offer_rule_lines.hpp"
#include "queries.hpp"

namespace saikoro {
namespace {

constexpr std::string_view kContext = "compendium";

template <typename... Args>
std::string said(const TextLanguage& language, std::string_view source, const Args&... args) {
  return saidIn(language, kContext, source, args...);
}

std::vector<CompendiumEntry> makeEntries() {
  std::vector<CompendiumEntry> all;
  for (const ItemType item : allValues<ItemType>()) {
    all.push_back({CompendiumKind::item, fmt::format("item.{}", toString(item)), itemName(item),
                   "item", "🎒", static_cast<std::size_t>(item)});
  }
  for (const Skill& skill : skills) {
    all.push_back({CompendiumKind::skill, fmt::format("skill.{}", toString(skill.type)), skill.name,
                   "skill", "✨", static_cast<std::size_t>(skill.type)});
  }
  for (int floor = 1; const EnemyTemplate* enemy = floorEnemy(floor, builtInBalance()); ++floor) {
    all.push_back({CompendiumKind::enemy, fmt::format("enemy.{}", enemy->id), enemy->name, "enemy",
                   enemy->isMidBoss ? "😈" : "👾", static_cast<std::size_t>(floor)});
  }
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    all.push_back({CompendiumKind::boss, fmt::format("enemy.{}", bosses[i].id), bosses[i].name,
                   "enemy", "👑", i});
  }
  for (std::size_t i = 0; i < events.size(); ++i) {
    all.push_back(
        {CompendiumKind::event, fmt::format("event.{}", i), events[i].title, "event", "❓", i});
  }
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    all.push_back({CompendiumKind::effect, fmt::format("effect.{}", toString(effect)),
                   effectName(effect), "effect", effectIcon(effect),
                   static_cast<std::size_t>(effect)});
  }
  return all;
}

void addItemLines(std::vector<std::string>& lines, ItemType item, const Balance& balance,
                  const TextLanguage& language) {
  const std::optional<ItemSpecX> entry = findItemEntry(itemName(item));
  if (!entry) {
    return;
  }
  lines.push_back(
      said(language, SAIKORO_TEXT("compendium", "効果：{}"), language.text("item", entry->effect)));
  if (entry->drawback != "-") {
    lines.push_back(said(language, SAIKORO_TEXT("compendium", "副作用：{}"),
                         language.text("item", entry->drawback)));
  }
  for (std::string& line : itemRuleLines(item, language)) {
    lines.push_back(std::move(line));
  }
  lines.push_back(said(language, SAIKORO_TEXT("compendium", "使用：{0}・価格 {1}G"),
                       language.text("item", entry->timing), balance.itemPrice(item)));
}

void addSkillLines(std::vector<std::string>& lines, SkillType type, const TextLanguage& language) {
  const Skill& skill = skillOf(type);
  lines.push_back(std::string(language.text("skill", skill.description)));
  for (std::string& line : skillRuleLines(type, language)) {
    lines.push_back(std::move(line));
  }
  lines.push_back(skill.isPassive
                      ? said(language, SAIKORO_TEXT("compendium", "パッシブ"))
                      : said(language, SAIKORO_TEXT("compendium", "アクティブ・使うと{}戦闘待つ"),
                             skill.cooldown));
}

void addEnemyLines(std::vector<std::string>& lines, const EnemyTemplate& enemy,
                   const TextLanguage& language) {
  lines.push_back(
      said(language, SAIKORO_TEXT("compendium", "HP {0}・攻撃 {1}"), enemy.hp, enemy.attack));
}

void addEffectLines(std::vector<std::string>& lines, EventEffectType effect,
                    const TextLanguage& language) {
  if (const std::optional<std::string_view> description = effectDescription(effect)) {
    lines.push_back(std::string(language.text("effect", *description)));
  }
  switch (effect) {
    case EventEffectType::warp:
      lines.push_back(
          said(language, SAIKORO_TEXT("compendium", "ロールする面に1が{}個加わる"), kWarpOnes));
      break;
    case EventEffectType::inconsistency:
      lines.push_back(said(language, SAIKORO_TEXT("compendium", "ロールする面に1が{}個加わる"),
                           kInconsistencyOnes));
      break;
    case EventEffectType::recoil:
      lines.push_back(said(language,
                           SAIKORO_TEXT("compendium", "1以外が出たROLLでHP-{0}、STOPでHP-{1}"),
                           kRecoilRollCost, kRecoilStopCost));
      break;
    case EventEffectType::focus:
      lines.push_back(
          said(language, SAIKORO_TEXT("compendium", "STOPのダメージ×{}"), kFocusDamage));
      break;
    case EventEffectType::vulnerable:
      lines.push_back(
          said(language, SAIKORO_TEXT("compendium", "敵の攻撃×{}"), kVulnerableDamageTaken));
      break;
    case EventEffectType::foresight:
    case EventEffectType::blessing:
      break;
  }
  lines.push_back(said(
      language,
      SAIKORO_TEXT("compendium", "残りターンは敵の攻撃ごとに1減り、勝った戦闘の終わりにも1減る")));
}

void addEventLines(std::vector<std::string>& lines, const EventSpec& event,
                   const TextLanguage& language) {
  lines.push_back(std::string(language.text("event", event.description)));
  for (const EventChoice& choice : event.choices) {
    const EventChoiceTexts texts = eventChoiceTexts(choice, language);
    lines.push_back(choice.cost == "-"
                        ? said(language, SAIKORO_TEXT("compendium", "{0} {1}：{2}"), choice.key,
                               language.text("event", choice.label), texts.benefit)
                        : said(language, SAIKORO_TEXT("compendium", "{0} {1}：{2}／{3}"),
                               choice.key, language.text("event", choice.label), texts.benefit,
                               texts.cost));
  }
}

}  // namespace

const std::vector<CompendiumEntry>& compendiumEntries() {
  static const std::vector<CompendiumEntry> all = makeEntries();
  return all;
}

std::optional<std::size_t> compendiumPosition(std::string_view key) {
  const auto& all = compendiumEntries();
  const auto at = std::find_if(all.begin(), all.end(),
                               [key](const CompendiumEntry& entry) { return entry.key == key; });
  if (at == all.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(at - all.begin());
}

std::size_t compendiumPosition(ItemType item) {
  return static_cast<std::size_t>(item);
}

std::size_t compendiumPosition(SkillType skill) {
  return allValues<ItemType>().size() + static_cast<std::size_t>(skill);
}

std::size_t compendiumPosition(EventEffectType effect) {
  return compendiumEntries().size() - allValues<EventEffectType>().size() +
         static_cast<std::size_t>(effect);
}

std::optional<std::size_t> enemyCompendiumPosition(std::string_view enemyId) {
  return compendiumPosition(fmt::format("enemy.{}", enemyId));
}

std::size_t eventCompendiumPosition(int eventIndex) {
  return compendiumPosition(EventEffectType{}) - events.size() +
         static_cast<std::size_t>(eventIndex);
}

std::vector<std::string> compendiumLines(const CompendiumEntry& entry, const Balance& balance,
                                         const TextLanguage& language) {
  std::vector<std::string> lines;
  switch (entry.kind) {
    case CompendiumKind::item:
      addItemLines(lines, static_cast<ItemType>(entry.index), balance, language);
      break;
    case CompendiumKind::skill:
      addSkillLines(lines, static_cast<SkillType>(entry.index), language);
      break;
    case CompendiumKind::enemy:
      if (const EnemyTemplate* enemy = floorEnemy(static_cast<int>(entry.index), balance)) {
        addEnemyLines(lines, *enemy, language);
        lines.push_back(said(language, SAIKORO_TEXT("compendium", "フロア{}に出る"), entry.index));
      }
      break;
    case CompendiumKind::boss: {
      const EnemyTemplate& boss = balance.bosses[entry.index];
      addEnemyLines(lines, boss, language);
      if (boss.ability) {
        lines.push_back(said(language, SAIKORO_TEXT("compendium", "能力：{}"),
                             language.text("boss", *boss.ability)));
      }
      for (std::string& line : bossAbilityLines(boss.id, balance, language)) {
        lines.push_back(std::move(line));
      }
      break;
    }
    case CompendiumKind::event:
      addEventLines(lines, balance.events[entry.index], language);
      break;
    case CompendiumKind::effect:
      addEffectLines(lines, static_cast<EventEffectType>(entry.index), language);
      break;
  }
  return lines;
}

std::vector<std::size_t> compendiumKeywords(const CompendiumEntry& entry, const Balance& balance,
                                            const TextLanguage& language) {
  const std::vector<std::string> lines = compendiumLines(entry, balance, language);
  const auto names = [&lines](std::string_view name) {
    return std::any_of(lines.begin(), lines.end(), [name](const std::string& line) {
      return line.find(name) != std::string::npos;
    });
  };
  std::vector<std::size_t> found;
  const auto& all = compendiumEntries();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].key != entry.key && names(language.text(all[i].nameContext, all[i].name))) {
      found.push_back(i);
    }
  }
  return found;
}

std::string howToMeet(const CompendiumEntry& entry, const TextLanguage& language) {
  switch (entry.kind) {
    case CompendiumKind::item:
      return said(language, SAIKORO_TEXT("compendium",
                                         "ショップ・イベント・ボーナスドロップで手に入れると記録"));
    case CompendiumKind::skill:
      return said(language, SAIKORO_TEXT("compendium", "スキルを手に入れると記録"));
    case CompendiumKind::enemy:
      return said(language, SAIKORO_TEXT("compendium", "フロア{}まで進むと出会える"), entry.index);
    case CompendiumKind::boss:
      return said(language, SAIKORO_TEXT("compendium", "フロア{}のボスとして出会える"),
                  GameState::kMaxFloor);
    case CompendiumKind::event:
      return said(language, SAIKORO_TEXT("compendium", "戦闘の後のイベントで出会える"));
    case CompendiumKind::effect:
      return said(language, SAIKORO_TEXT("compendium", "イベントで効果を受けると記録"));
  }
  return {};
}

}  // namespace saikoro
