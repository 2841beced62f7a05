#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

#include "enums.hpp"
#include "text_language.hpp"

// The game's constant tables. Several are keyed by display text (the shop
// finds an item by its Japanese name), so every text here is part of the
// rules and must stay exactly as it is.
namespace saikoro {

struct DicePreset {
  std::string_view id;
  std::string_view name;
  std::string_view description;
  std::array<int, 6> faces;
};

struct EnemyTemplate {
  std::string_view id;
  std::string_view name;
  int hp;
  int attack;
  bool isBoss;
  bool isMidBoss;
  std::optional<std::string_view> ability;
};

struct ItemSpecX {
  std::string_view name;
  std::string_view category;
  std::string_view timing;
  std::string_view effect;
  std::string_view drawback;
  int price;
};

struct ShopRow {
  std::string_view category;
  double categoryWeight;
  std::string_view itemName;
  double itemWeight;
  std::optional<std::string_view> note;
};

struct Skill {
  SkillType type;
  std::string_view name;
  std::string_view description;
  int cooldown;
  bool isPassive;
};

// An effect an event choice adds, for so many turns.
struct TimedEffect {
  EventEffectType effect;
  int turns;

  bool operator==(const TimedEffect&) const = default;
};

// What an event choice does; the event rules apply the fields in this
// order, each one that is set (an amount of 0 is none).
struct EventEffects {
  int gold = 0;
  std::optional<ItemType> item = std::nullopt;  // one more of it
  int heal = 0;
  int hpCost = 0;
  int maxHpCost = 0;                                 // for the rest of the run
  std::optional<TimedEffect> effect = std::nullopt;  // laid on as part of the cost
  int foresightTurns = 0;                            // granted only when foresight is not running
  int focusTurns = 0;
  bool blessing = false;  // one enemy attack warded off

  bool operator==(const EventEffects&) const = default;
};

struct EventChoice {
  std::string_view key;
  std::string_view label;
  // What the choice is said to give and to cost ("-": nothing). Each text
  // may name the amounts of `effects` as {gold}, {item} (the item's name),
  // {heal}, {hpCost} and {maxHpCost}; eventChoiceTexts writes them in.
  std::string_view benefit;
  std::string_view cost;
  EventEffects effects;
};

struct EventSpec {
  std::string_view title;
  std::string_view description;
  std::array<EventChoice, 3> choices;
};

// The five die presets, in the order the preset screen lists them.
inline constexpr std::array<DicePreset, 5> dicePresets{{
    {"normal",
     SAIKORO_TEXT("preset", "ノーマル"),
     SAIKORO_TEXT("preset", "基準・偏りなし"),
     {1, 2, 3, 4, 5, 6}},
    {"stable",
     SAIKORO_TEXT("preset", "安定型"),
     SAIKORO_TEXT("preset", "中間値が厚い・事故りにくい"),
     {1, 3, 3, 4, 5, 5}},
    {"attack",
     SAIKORO_TEXT("preset", "攻撃型"),
     SAIKORO_TEXT("preset", "最大値8を含む高火力"),
     {1, 1, 3, 5, 6, 8}},
    {"gamble",
     SAIKORO_TEXT("preset", "博打型"),
     SAIKORO_TEXT("preset", "完全二極・最大振れ幅"),
     {1, 1, 1, 8, 8, 8}},
    {"test",
     SAIKORO_TEXT("preset", "テスト用"),
     SAIKORO_TEXT("preset", "全て6・検証用"),
     {6, 6, 6, 6, 6, 6}},
}};

inline constexpr std::array<EnemyTemplate, 5> normalEnemies{{
    {"n1", SAIKORO_TEXT("enemy", "序盤A"), 15, 5, false, false, std::nullopt},
    {"n2", SAIKORO_TEXT("enemy", "序盤B"), 20, 5, false, false, std::nullopt},
    {"n3", SAIKORO_TEXT("enemy", "中盤A"), 25, 7, false, false, std::nullopt},
    {"n4", SAIKORO_TEXT("enemy", "中盤B"), 30, 7, false, false, std::nullopt},
    {"n5", SAIKORO_TEXT("enemy", "終盤"), 35, 9, false, false, std::nullopt},
}};

inline constexpr std::array<EnemyTemplate, 4> bosses{{
    {"boss1", SAIKORO_TEXT("enemy", "防御型"), 55, 10, true, false,
     SAIKORO_TEXT("boss", "一定以下ダメージ無効 / 初撃軽減")},
    {"boss2", SAIKORO_TEXT("enemy", "回避型"), 50, 10, true, false,
     SAIKORO_TEXT("boss", "回避率あり（高ダメほど回避率上昇）")},
    {"boss3", SAIKORO_TEXT("enemy", "妨害型"), 60, 10, true, false,
     SAIKORO_TEXT("boss", "出目順固定（123123...）")},
    {"boss4", SAIKORO_TEXT("enemy", "メタボス"), 65, 12, true, false,
     SAIKORO_TEXT("boss", "4の倍数到達時、次の1回だけ面が123123")},
}};

// What a boss's ability does, in its numbers. A boss has one of the parts:
// a guard on the damage it takes, an evasion of STOPs, or faces forced into
// a fixed order (on every roll, or on the roll after a trigger).
struct DamageGuard {
  double firstHitShare;  // the share of the first hit that lands
  int threshold;         // a hit of this much damage or less deals nothing

  bool operator==(const DamageGuard&) const = default;
};

// The chance to dodge a STOP: so much per point of damage, kept within the
// least and the most.
struct Evasion {
  double chancePerDamage;
  double leastChance;
  double mostChance;

  bool operator==(const Evasion&) const = default;
};

// On a STOP after every `every` rolls of the battle, with `chance`, the next
// roll takes the next face of the fixed order.
struct JamTrigger {
  int every;
  double chance;

  bool operator==(const JamTrigger&) const = default;
};

struct BossAbility {
  std::string_view enemyId;
  std::optional<DamageGuard> guard = std::nullopt;
  std::optional<Evasion> evasion = std::nullopt;
  bool jamsEveryRoll = false;  // every roll takes the next face of the fixed order
  std::optional<JamTrigger> jamTrigger = std::nullopt;

  bool operator==(const BossAbility&) const = default;
};

// The bosses' abilities, by the enemy they belong to, in the bosses' order.
inline constexpr std::array<BossAbility, 4> bossAbilities{{
    {.enemyId = "boss1", .guard = DamageGuard{.firstHitShare = 0.5, .threshold = 5}},
    {.enemyId = "boss2",
     .evasion = Evasion{.chancePerDamage = 0.02, .leastChance = 0.1, .mostChance = 0.5}},
    {.enemyId = "boss3", .jamsEveryRoll = true},
    {.enemyId = "boss4", .jamTrigger = JamTrigger{.every = 4, .chance = 0.5}},
}};

// The mid-bosses of floors 3 and 5, in that order.
inline constexpr std::array<EnemyTemplate, 2> midBosses{{
    {"m1", SAIKORO_TEXT("enemy", "中ボス"), 40, 9, false, true, std::nullopt},
    {"m2", SAIKORO_TEXT("enemy", "強中ボス"), 45, 10, false, true, std::nullopt},
}};

// Item display names, by ItemType in declaration order.
inline constexpr std::array<std::string_view, 8> itemNames{
    SAIKORO_TEXT("item", "再振りトークン"), SAIKORO_TEXT("item", "セーフティネット"),
    SAIKORO_TEXT("item", "倍化装置"),       SAIKORO_TEXT("item", "限界突破"),
    SAIKORO_TEXT("item", "全賭けスイッチ"), SAIKORO_TEXT("item", "回復パック"),
    SAIKORO_TEXT("item", "増設装甲"),       SAIKORO_TEXT("item", "浄化装置"),
};

// Item specifications, keyed by display name, in table order.
inline constexpr std::array<ItemSpecX, 8> itemSpecs{{
    {SAIKORO_TEXT("item", "再振りトークン"), SAIKORO_TEXT("item", "操作"),
     SAIKORO_TEXT("item", "振る前（1ターン1個）"),
     SAIKORO_TEXT("item", "直前の出目を無効にして振り直す"), "-", 8},
    {SAIKORO_TEXT("item", "セーフティネット"), SAIKORO_TEXT("item", "操作"),
     SAIKORO_TEXT("item", "振る前（1ターン1個）"),
     SAIKORO_TEXT("item", "この戦闘で最初の『1』を無視"), "-", 10},
    {SAIKORO_TEXT("item", "倍化装置"), SAIKORO_TEXT("item", "OTK"),
     SAIKORO_TEXT("item", "振る前（1ターン1個）"),
     SAIKORO_TEXT("item", "次に止めた時、与えるダメージ×2"),
     SAIKORO_TEXT("item", "次の敵ターン被ダメ+50%"), 15},
    {SAIKORO_TEXT("item", "限界突破"), SAIKORO_TEXT("item", "OTK"),
     SAIKORO_TEXT("item", "振る前（1ターン1個）"),
     SAIKORO_TEXT("item",
                  "このターン、1が出ても即終了せず、その直後にもう1回だけ振れる（2回目は通常）"),
     SAIKORO_TEXT("item", "最大HP-5（ラン内）"), 15},
    {SAIKORO_TEXT("item", "全賭けスイッチ"), SAIKORO_TEXT("item", "OTK"),
     SAIKORO_TEXT("item", "振る前（1ターン1個）"),
     SAIKORO_TEXT("item", "この戦闘中、バーストしても蓄積が0にならない"),
     SAIKORO_TEXT("item", "即時HP-10（最大HPは減らない）"), 15},
    {SAIKORO_TEXT("item", "回復パック"), SAIKORO_TEXT("item", "耐久"),
     SAIKORO_TEXT("item", "いつでも（戦闘中可）"), "HP+10", "-", 8},
    {SAIKORO_TEXT("item", "増設装甲"), SAIKORO_TEXT("item", "耐久"),
     SAIKORO_TEXT("item", "いつでも"), SAIKORO_TEXT("item", "最大HP+5（現在HPも+5）"),
     SAIKORO_TEXT("item", "最大+15（上限到達で除外）"), 15},
    {SAIKORO_TEXT("item", "浄化装置"), SAIKORO_TEXT("item", "調整"),
     SAIKORO_TEXT("item", "いつでも"),
     SAIKORO_TEXT("item", "デバフを1つ解除（ショップ解除と同等）"), "-", 12},
}};

// Shop weights, used only by the shop's offer generation.
inline constexpr std::array<ShopRow, 8> shopRows{{
    {"操作", 0.3, "再振りトークン", 0.4, std::nullopt},
    {"操作", 0.3, "セーフティネット", 0.6, std::nullopt},
    {"OTK", 0.25, "倍化装置", 0.35, std::nullopt},
    {"OTK", 0.25, "限界突破", 0.35, std::nullopt},
    {"OTK", 0.25, "全賭けスイッチ", 0.3, std::nullopt},
    {"耐久", 0.25, "回復パック", 0.6, std::nullopt},
    {"耐久", 0.25, "増設装甲", 0.4, "最大HP+15到達で除外"},
    {"調整", 0.2, "浄化装置", 1.0, "将来アイテム追加で分割可"},
}};

// Skills, keyed by SkillType, in declaration order (the order skills are
// listed and drawn in).
inline constexpr std::array<Skill, 5> skills{{
    {SkillType::lifeInsurance, SAIKORO_TEXT("skill", "生命保険"),
     SAIKORO_TEXT("skill", "1戦闘につき1回のみ1が出ても無視する"), 0, true},
    {SkillType::safety, SAIKORO_TEXT("skill", "ご安全に"),
     SAIKORO_TEXT("skill", "3回以下で止めると被ダメ-20%"), 0, true},
    {SkillType::littleExtra, SAIKORO_TEXT("skill", "少しの追加"),
     SAIKORO_TEXT("skill", "各ロールに+1（CD: 2戦闘）"), 2, false},
    {SkillType::lastStand, SAIKORO_TEXT("skill", "背水の陣"),
     SAIKORO_TEXT("skill", "HP≤30%で与ダメ+30%、被ダメ+20%"), 0, true},
    {SkillType::calculator, SAIKORO_TEXT("skill", "計算者"),
     SAIKORO_TEXT("skill", "ロール回数4・5の倍数時、次の出目を表示"), 0, true},
}};

// Timed effects' short names and icons, by EventEffectType.
inline constexpr std::array<std::string_view, 7> effectNames{
    SAIKORO_TEXT("effect", "歪み"),   SAIKORO_TEXT("effect", "反動"),
    SAIKORO_TEXT("effect", "先読み"), SAIKORO_TEXT("effect", "集中"),
    SAIKORO_TEXT("effect", "加護"),   SAIKORO_TEXT("effect", "脆弱"),
    SAIKORO_TEXT("effect", "不整合"),
};
inline constexpr std::array<std::string_view, 7> effectIcons{
    "🌀", "💢", "🔮", "🎯", "✨", "💔", "⚡",
};
inline constexpr std::array<std::string_view, 7> effectDescriptions{
    SAIKORO_TEXT("effect", "歪み：1が2個追加される（バーストしやすい）"),
    SAIKORO_TEXT("effect", "反動：ロール時HP-1、止める時HP-2"),
    SAIKORO_TEXT("effect", "先読み：次の出目を事前表示"),
    SAIKORO_TEXT("effect", "集中：与ダメージ+20%"),
    SAIKORO_TEXT("effect", "加護：次の敵攻撃を無効化（1回のみ）"),
    SAIKORO_TEXT("effect", "脆弱：被ダメージ+25%"),
    SAIKORO_TEXT("effect", "不整合：1が3個追加される（さらにバーストしやすい）"),
};

inline constexpr std::array<EventSpec, 5> events{{
    {SAIKORO_TEXT("event", "ひび割れた祭壇"),
     SAIKORO_TEXT(
         "event",
         "薄暗い空間に、古い祭壇が鎮座している。サイコロの目のような模様が、鈍く光っている。"),
     {{
         {"A",
          SAIKORO_TEXT("event", "力を引き出す"),
          SAIKORO_TEXT("event", "集中+1（上限未満なら）"),
          SAIKORO_TEXT("event", "歪み付与（任意の1面を1に）"),
          {.effect = TimedEffect{EventEffectType::warp, 3}, .focusTurns = 3}},
         {"B",
          SAIKORO_TEXT("event", "慎重に祈る"),
          SAIKORO_TEXT("event", "何も起きない"),
          SAIKORO_TEXT("event", "-"),
          {}},
         {"C",
          SAIKORO_TEXT("event", "破壊する"),
          SAIKORO_TEXT("event", "{gold}G獲得"),
          SAIKORO_TEXT("event", "反動+10%（段階加算）"),
          {.gold = 20, .effect = TimedEffect{EventEffectType::recoil, 3}}},
     }}},
    {SAIKORO_TEXT("event", "歪んだ占い師"),
     SAIKORO_TEXT(
         "event",
         "ローブをまとった人物が、あなたのサイコロをじっと見つめる。「未来は…代償次第だ」"),
     {{
         {"A",
          SAIKORO_TEXT("event", "未来を覗く"),
          SAIKORO_TEXT("event", "先読みを獲得（未取得時のみ）"),
          SAIKORO_TEXT("event", "-"),
          {.foresightTurns = 3}},
         {"B",
          SAIKORO_TEXT("event", "安全な助言を求める"),
          SAIKORO_TEXT("event", "{gold}G獲得"),
          SAIKORO_TEXT("event", "-"),
          {.gold = 5}},
         {"C",
          SAIKORO_TEXT("event", "無視して立ち去る"),
          SAIKORO_TEXT("event", "何も起きない"),
          SAIKORO_TEXT("event", "-"),
          {}},
     }}},
    {SAIKORO_TEXT("event", "血の契約書"),
     SAIKORO_TEXT("event", "机の上に置かれた一枚の契約書。赤い文字で、条件が書かれている。"),
     {{
         {"A",
          SAIKORO_TEXT("event", "署名する"),
          SAIKORO_TEXT("event", "{item}獲得"),
          SAIKORO_TEXT("event", "即時HP-{hpCost}"),
          {.item = ItemType::allInSwitch, .hpCost = 10}},
         {"B",
          SAIKORO_TEXT("event", "条件を緩める"),
          SAIKORO_TEXT("event", "{item}獲得"),
          SAIKORO_TEXT("event", "最大HP-{maxHpCost}（ラン内）"),
          {.item = ItemType::limitBreak, .maxHpCost = 5}},
         {"C",
          SAIKORO_TEXT("event", "破り捨てる"),
          SAIKORO_TEXT("event", "何も起きない"),
          SAIKORO_TEXT("event", "-"),
          {}},
     }}},
    {SAIKORO_TEXT("event", "放棄された工房"),
     SAIKORO_TEXT("event", "壊れた装置と、使えそうな部品が散らばっている。"),
     {{
         {"A",
          SAIKORO_TEXT("event", "装甲を組み直す"),
          SAIKORO_TEXT("event", "{item}獲得"),
          SAIKORO_TEXT("event", "-"),
          {.item = ItemType::armorPlating}},
         {"B",
          SAIKORO_TEXT("event", "使える部品だけ持ち去る"),
          SAIKORO_TEXT("event", "{gold}G獲得"),
          SAIKORO_TEXT("event", "-"),
          {.gold = 10}},
         {"C",
          SAIKORO_TEXT("event", "無理に動かす"),
          SAIKORO_TEXT("event", "{gold}G獲得"),
          SAIKORO_TEXT("event", "脆弱+25%"),
          {.gold = 15, .effect = TimedEffect{EventEffectType::vulnerable, 3}}},
     }}},
    {SAIKORO_TEXT("event", "静かな泉"),
     SAIKORO_TEXT("event", "澄んだ水が静かに湧き出ている。触れれば、何かが変わそうだ。"),
     {{
         {"A",
          SAIKORO_TEXT("event", "水を飲む"),
          SAIKORO_TEXT("event", "HP+{heal}"),
          SAIKORO_TEXT("event", "-"),
          {.heal = 10}},
         {"B",
          SAIKORO_TEXT("event", "サイコロを浸す"),
          SAIKORO_TEXT("event", "加護を獲得"),
          SAIKORO_TEXT("event", "-"),
          {.blessing = true}},
         {"C",
          SAIKORO_TEXT("event", "水を汲んで売る"),
          SAIKORO_TEXT("event", "{gold}G獲得"),
          SAIKORO_TEXT("event", "不整合付与（発動回数+1）"),
          {.gold = 10, .effect = TimedEffect{EventEffectType::inconsistency, 3}}},
     }}},
}};

inline constexpr std::size_t kEventChoiceCount = std::tuple_size_v<decltype(EventSpec::choices)>;

// An event's choice as one number, as the log names it.
constexpr int eventChoiceNumber(int event, int choice) {
  return event * static_cast<int>(kEventChoiceCount) + choice;
}

// Every enemy has a number: the normal enemies, the mid-bosses, then the
// bosses, in table order. -1 for an id no enemy has.
int enemyNumber(std::string_view id);
// The enemy with that number; one without a name for a number no enemy has.
const EnemyTemplate& enemyTemplate(int number);

// The position of the preset with that id in the preset list, or -1.
int presetNumber(std::string_view id);

std::string_view itemName(ItemType item);

// The first item whose display name equals `name` exactly, or absent.
std::optional<ItemType> itemTypeFromName(std::string_view name);

// The record of the item with that display name, or absent.
std::optional<ItemSpecX> findItemEntry(std::string_view name);

const Skill& skillOf(SkillType type);

std::string_view effectName(EventEffectType effect);
std::string_view effectIcon(EventEffectType effect);
std::optional<std::string_view> effectDescription(EventEffectType effect);

// The two faces a die of `presetId` gains when it evolves to `newFaceCount`
// faces, or absent when the table has no entry (the test preset, 6 faces).
std::optional<std::array<int, 2>> evolutionFaces(std::string_view presetId, int newFaceCount);

}  // namespace saikoro
