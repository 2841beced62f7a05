#include "offers.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "game_data.hpp"
#include "items.hpp"
#include "queries.hpp"

namespace saikoro {
namespace {

constexpr std::size_t kEventChoices = std::tuple_size_v<decltype(EventSpec::choices)>;

std::optional<std::string> unlessInView(const GameState& s, ViewState view,
                                        std::string_view reason) {
  if (s.view != view) {
    return std::string(reason);
  }
  return std::nullopt;
}

bool within(int position, std::size_t size) {
  return position >= 0 && static_cast<std::size_t>(position) < size;
}

bool eventOpen(const GameState& s) {
  return s.view == ViewState::event && s.eventState && !s.eventState->resolved &&
         within(s.eventState->eventIndex, events.size());
}

// Why these skills cannot be the equipped ones: more than the slots, a skill
// not owned, or one skill twice.
std::optional<std::string> unequippable(const GameState& s, const EquipSkills& equip) {
  if (equip.skills.size() > kSkillSlots) {
    return fmt::format("装備できるのは{}つまで", kSkillSlots);
  }
  for (std::size_t i = 0; i < equip.skills.size(); ++i) {
    const SkillType skill = equip.skills[i];
    if (!s.ownedSkills.contains(skill)) {
      return fmt::format("{}を所持していない", skillOf(skill).name);
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (equip.skills[j] == skill) {
        return fmt::format("{}が重複している", skillOf(skill).name);
      }
    }
  }
  return std::nullopt;
}

// What the screens withhold, one answer per action.
struct Withheld {
  const GameState& s;

  std::optional<std::string> operator()(const SetInitialSkills&) const {
    return "スキルはRUN開始時に選ぶ";
  }
  std::optional<std::string> operator()(const Roll&) const {
    if (s.view != ViewState::battle) {
      return "戦闘中のみ";
    }
    if (s.pendingDeath) {
      return "倒れている";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const Stop&) const {
    if (auto reason = (*this)(Roll{})) {
      return reason;
    }
    if (s.battle.accumulatedDamage < 1) {
      return "BANKが0";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const AcceptDeath&) const {
    if (s.view != ViewState::battle || !s.pendingDeath) {
      return "倒れていない";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const LeaveShop&) const {
    return unlessInView(s, ViewState::shop, "ショップ中のみ");
  }
  std::optional<std::string> operator()(const Buy& buy) const {
    if (auto reason = unlessInView(s, ViewState::shop, "ショップ中のみ")) {
      return reason;
    }
    if (!within(buy.position, s.shopOffers.size())) {
      return "その商品はない";
    }
    if (s.gold < s.shopOffers[static_cast<std::size_t>(buy.position)].price) {
      return "お金が足りない";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const RerollShop&) const {
    return unlessInView(s, ViewState::shop, "ショップ中のみ");
  }
  std::optional<std::string> operator()(const NextFromReward&) const {
    if (auto reason = unlessInView(s, ViewState::reward, "報酬画面のみ")) {
      return reason;
    }
    if (s.pendingRewardChoices) {
      return "報酬を選択してください";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const SelectReward& select) const {
    if (s.view != ViewState::reward || !s.pendingRewardChoices ||
        !within(select.index, s.pendingRewardChoices->size())) {
      return "その報酬はない";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const PickEvent& pick) const {
    if (!eventOpen(s) || !within(pick.index, kEventChoices)) {
      return "その選択肢はない";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const BossShop&) const {
    return unlessInView(s, ViewState::bossPrep, "ボス前のみ");
  }
  std::optional<std::string> operator()(const BossHeal&) const {
    return unlessInView(s, ViewState::bossPrep, "ボス前のみ");
  }
  // The battle view's effect chips: one per effect of the battle.
  std::optional<std::string> operator()(const ShowEffectDescription& show) const {
    if (auto reason = unlessInView(s, ViewState::battle, "戦闘中のみ")) {
      return reason;
    }
    if (!s.battle.effects.contains(show.effect)) {
      return "効果なし";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const ActivateLittleExtra&) const {
    if (auto reason = unlessInView(s, ViewState::battle, "戦闘中のみ")) {
      return reason;
    }
    if (!s.equippedSkills.contains(SkillType::littleExtra)) {
      return "装備されていません";
    }
    if (const int cooldown = s.skillCooldowns.valueOr(SkillType::littleExtra, 0); cooldown >= 1) {
      return fmt::format("クールダウン中（残り{}戦闘）", cooldown);
    }
    return std::nullopt;
  }
  // While a death is pending only the reroll token is offered, used or not
  // an item this turn: it is the only way on.
  std::optional<std::string> operator()(const UseItem& use) const {
    if (auto reason = unlessInView(s, ViewState::battle, "戦闘中のみ使用可能")) {
      return reason;
    }
    if (s.inventory.valueOr(use.item, 0) <= 0) {
      return "所持数が0です";
    }
    if (s.pendingDeath) {
      if (use.item != ItemType::rerollToken) {
        return "死亡時は再振りトークンのみ使用可能";
      }
      return std::nullopt;
    }
    if (s.usedItemThisTurn) {
      return "このターンは既にアイテムを使用済み";
    }
    if (use.item == ItemType::purifier && !debuffToPurify(s)) {
      return "解除できるデバフなし";
    }
    return std::nullopt;
  }
  // The skill management screen, between battles.
  std::optional<std::string> operator()(const EquipSkills& equip) const {
    if (s.view == ViewState::battle) {
      return "戦闘中はスキルを付け替えられない";
    }
    if (s.view == ViewState::runEnd) {
      return "RUNは終了しています";
    }
    return unequippable(s, equip);
  }
};

// What the rules refuse, one answer per action. Actions of another view are
// refused silently; the shop's gold and the turn's one item are refused with
// a line.
struct Refused {
  const GameState& s;

  static Refusal silent(std::string reason) { return Refusal{std::move(reason), std::nullopt}; }

  std::optional<Refusal> inView(ViewState view) const {
    if (s.view != view) {
      return silent(fmt::format("not in the {} view", toString(view)));
    }
    return std::nullopt;
  }

  std::optional<Refusal> operator()(const SetInitialSkills& set) const {
    if (set.skills.empty()) {
      return silent("no skill given");
    }
    for (auto skill = set.skills.begin(); skill != set.skills.end(); ++skill) {
      if (std::find(set.skills.begin(), skill, *skill) != skill) {
        return silent(fmt::format("{} given twice", toString(*skill)));
      }
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const Roll&) const { return inView(ViewState::battle); }
  std::optional<Refusal> operator()(const Stop&) const { return inView(ViewState::battle); }
  std::optional<Refusal> operator()(const AcceptDeath&) const {
    if (!s.pendingDeath) {
      return silent("no death is pending");
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const LeaveShop&) const { return inView(ViewState::shop); }
  std::optional<Refusal> operator()(const Buy& buy) const {
    if (auto refusal = inView(ViewState::shop)) {
      return refusal;
    }
    if (!within(buy.position, s.shopOffers.size())) {
      return silent(fmt::format("no offer at position {}", buy.position));
    }
    const int price = s.shopOffers[static_cast<std::size_t>(buy.position)].price;
    if (s.gold < price) {
      return Refusal{"too little gold", fmt::format("💸 お金が足りない（{}G）", price)};
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const RerollShop&) const {
    if (auto refusal = inView(ViewState::shop)) {
      return refusal;
    }
    const int cost = rerollCost(s);
    if (s.gold < cost) {
      return Refusal{"too little gold", fmt::format("⛔ リロールに{}G必要（所持金不足）", cost)};
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const NextFromReward&) const {
    return inView(ViewState::reward);
  }
  std::optional<Refusal> operator()(const SelectReward& select) const {
    if (!s.pendingRewardChoices || !within(select.index, s.pendingRewardChoices->size())) {
      return silent(fmt::format("no reward choice at position {}", select.index));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const PickEvent& pick) const {
    if (!eventOpen(s)) {
      return silent("no open event");
    }
    if (!within(pick.index, kEventChoices)) {
      return silent(fmt::format("no event choice {}", pick.index));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const BossShop&) const { return inView(ViewState::bossPrep); }
  std::optional<Refusal> operator()(const BossHeal&) const { return inView(ViewState::bossPrep); }
  std::optional<Refusal> operator()(const ShowEffectDescription&) const { return std::nullopt; }
  std::optional<Refusal> operator()(const ActivateLittleExtra&) const {
    if (!littleExtraReady(s)) {
      return silent("the little extra is not ready");
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const UseItem& use) const {
    if (auto refusal = inView(ViewState::battle)) {
      return refusal;
    }
    if (s.inventory.valueOr(use.item, 0) <= 0) {
      return silent(fmt::format("no {} held", toString(use.item)));
    }
    if (s.usedItemThisTurn) {
      return Refusal{"an item was used this turn",
                     std::string("⛔ このターンはもうアイテムを使えない")};
    }
    if (use.item == ItemType::purifier && !debuffToPurify(s)) {
      return Refusal{"no debuff to remove", std::string(kNothingToPurifyLine)};
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const EquipSkills& equip) const {
    if (s.view == ViewState::battle || s.view == ViewState::runEnd) {
      return silent("skills are changed between battles only");
    }
    if (auto reason = unequippable(s, equip)) {
      return silent(std::move(*reason));
    }
    return std::nullopt;
  }
};

void addIndexed(std::vector<Action>& actions, auto make, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    actions.push_back(make(static_cast<int>(i)));
  }
}

// Every action a screen of the state's view could show, in a fixed order:
// a policy that picks by position depends on it.
std::vector<Action> candidates(const GameState& s) {
  std::vector<Action> all;
  switch (s.view) {
    case ViewState::battle:
      all = {AcceptDeath{}, Roll{}, Stop{}};
      for (const ItemType item : allValues<ItemType>()) {
        all.push_back(UseItem{item});
      }
      all.push_back(ActivateLittleExtra{});
      for (const EventEffectType effect : allValues<EventEffectType>()) {
        all.push_back(ShowEffectDescription{effect});
      }
      break;
    case ViewState::reward:
      addIndexed(
          all, [](int i) { return SelectReward{i}; },
          s.pendingRewardChoices ? s.pendingRewardChoices->size() : 0);
      all.push_back(NextFromReward{});
      break;
    case ViewState::shop:
      addIndexed(
          all, [](int i) { return Buy{i}; }, s.shopOffers.size());
      all.push_back(RerollShop{});
      all.push_back(LeaveShop{});
      break;
    case ViewState::event:
      addIndexed(
          all, [](int i) { return PickEvent{i}; }, kEventChoices);
      break;
    case ViewState::bossPrep:
      all = {BossHeal{}, BossShop{}};
      break;
    case ViewState::runEnd:
      break;
  }
  return all;
}

}  // namespace

std::optional<std::string> withheldReason(const GameState& state, const Action& action) {
  return std::visit(Withheld{state}, action);
}

std::vector<Action> offeredActions(const GameState& state) {
  std::vector<Action> offered;
  for (Action& action : candidates(state)) {
    if (isOffered(state, action)) {
      offered.push_back(std::move(action));
    }
  }
  return offered;
}

std::optional<Refusal> refusalOf(const GameState& state, const Action& action) {
  return std::visit(Refused{state}, action);
}

GameState refused(const GameState& state, const Refusal& refusal) {
  return refusal.line ? state.withLine(*refusal.line) : state;
}

}  // namespace saikoro
