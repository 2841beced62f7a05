#include "offers.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "game_data.hpp"
#include "items.hpp"
#include "queries.hpp"

namespace saikoro {
namespace {

// Taken from the array type itself, so the index checks and the candidate list follow when the
// number of choices per event changes.
constexpr std::size_t kEventChoices = std::tuple_size_v<decltype(EventSpec::choices)>;

constexpr std::string_view kSkillsAtStart = SAIKORO_TEXT("refusal", "スキルはRUN開始時に選ぶ");

// The sign is tested first because the cast would wrap -1 to the largest size_t. With a size of 3,
// positions 0 to 2 pass, while -1 and 3 fail.
bool within(int position, std::size_t size) {
  return position >= 0 && static_cast<std::size_t>(position) < size;
}

// The view is checked along with the event, since an eventState may still be present in another
// view. The index check keeps a bad eventIndex from counting as an open event.
bool eventOpen(const GameState& s) {
  return s.view == ViewState::event && s.eventState && !s.eventState->resolved &&
         within(s.eventState->eventIndex, events.size());
}

// Why the rules refuse an action, one answer per action, in the player's
// words: the screens withhold an action for the same reason, so the rules
// take nothing that no screen offers. Actions of another view are refused
// silently; the shop's gold, the turn's one item and the purifier without a
// debuff are refused with a line.
// The reasons are said in the language asked for, the names in them too.
struct Refused {
  const GameState& s;
  const TextLanguage& language;

  template <class... Names>
  std::string said(std::string_view reason, const Names&... names) const {
    return saidIn(language, "refusal", reason, names...);
  }

  std::string_view skillName(SkillType skill) const {
    return language.text("skill", skillOf(skill).name);
  }

  static Refusal silent(std::string reason) { return Refusal{std::move(reason), std::nullopt}; }

  static std::optional<Refusal> silentIf(std::optional<std::string> reason) {
    if (reason) {
      return silent(std::move(*reason));
    }
    return std::nullopt;
  }

  std::optional<Refusal> inView(ViewState view, std::string_view reason) const {
    if (s.view != view) {
      return silent(said(reason));
    }
    return std::nullopt;
  }

  // Why these skills cannot be the equipped ones: more than the slots, a
  // skill not owned, or one skill twice.
  std::optional<std::string> unequippable(const EquipSkills& equip) const {
    if (equip.skills.size() > kSkillSlots) {
      return said(SAIKORO_TEXT("refusal", "装備できるのは{}つまで"), kSkillSlots);
    }
    for (std::size_t i = 0; i < equip.skills.size(); ++i) {
      const SkillType skill = equip.skills[i];
      if (!s.ownedSkills.contains(skill)) {
        return said(SAIKORO_TEXT("refusal", "{}を所持していない"), skillName(skill));
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (equip.skills[j] == skill) {
          return said(SAIKORO_TEXT("refusal", "{}が重複している"), skillName(skill));
        }
      }
    }
    return std::nullopt;
  }

  static Refusal withLine(std::string reason, const LogEntry& line) {
    return Refusal{std::move(reason), line};
  }

  // The skill selection's one start: skills once chosen stay the run's.
  std::optional<Refusal> operator()(const SetInitialSkills& set) const {
    if (!s.ownedSkills.empty()) {
      return silent(said(kSkillsAtStart));
    }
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
  std::optional<Refusal> operator()(const Roll&) const {
    if (auto refusal = inView(ViewState::battle, SAIKORO_TEXT("refusal", "戦闘中のみ"))) {
      return refusal;
    }
    if (s.pendingDeath) {
      return silent(said(SAIKORO_TEXT("refusal", "倒れている")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const Stop&) const {
    if (auto refusal = (*this)(Roll{})) {
      return refusal;
    }
    if (s.battle.accumulatedDamage < 1) {
      return silent(said(SAIKORO_TEXT("refusal", "BANKが0")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const AcceptDeath&) const {
    if (s.view != ViewState::battle || !s.pendingDeath) {
      return silent(said(SAIKORO_TEXT("refusal", "倒れていない")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const LeaveShop&) const {
    return inView(ViewState::shop, SAIKORO_TEXT("refusal", "ショップ中のみ"));
  }
  std::optional<Refusal> operator()(const Buy& buy) const {
    if (auto refusal = inView(ViewState::shop, SAIKORO_TEXT("refusal", "ショップ中のみ"))) {
      return refusal;
    }
    if (!within(buy.position, s.shopOffers.size())) {
      return silent(said(SAIKORO_TEXT("refusal", "その商品はない")));
    }
    const int price = s.shopOffers[static_cast<std::size_t>(buy.position)].price;
    if (s.gold < price) {
      return withLine(said(SAIKORO_TEXT("refusal", "お金が足りない")),
                      logEntry<LogMessage::tooLittleGold>(price));
    }
    return std::nullopt;
  }
  // The reroll's button is there in every shop: without the gold for it,
  // it answers with its line.
  std::optional<Refusal> operator()(const RerollShop&) const {
    if (auto refusal = inView(ViewState::shop, SAIKORO_TEXT("refusal", "ショップ中のみ"))) {
      return refusal;
    }
    const int cost = rerollCost(s);
    if (s.gold < cost) {
      Refusal refusal = withLine(said(SAIKORO_TEXT("refusal", "お金が足りない")),
                                 logEntry<LogMessage::rerollTooDear>(cost));
      refusal.offered = true;
      return refusal;
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const NextFromReward&) const {
    if (auto refusal = inView(ViewState::reward, SAIKORO_TEXT("refusal", "報酬画面のみ"))) {
      return refusal;
    }
    if (s.pendingRewardChoices) {
      return silent(said(SAIKORO_TEXT("refusal", "報酬を選択してください")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const SelectReward& select) const {
    if (s.view != ViewState::reward || !s.pendingRewardChoices ||
        !within(select.index, s.pendingRewardChoices->size())) {
      return silent(said(SAIKORO_TEXT("refusal", "その報酬はない")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const PickEvent& pick) const {
    if (!eventOpen(s) || !within(pick.index, kEventChoices)) {
      return silent(said(SAIKORO_TEXT("refusal", "その選択肢はない")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const BossShop&) const {
    return inView(ViewState::bossPrep, SAIKORO_TEXT("refusal", "ボス前のみ"));
  }
  std::optional<Refusal> operator()(const BossHeal&) const {
    return inView(ViewState::bossPrep, SAIKORO_TEXT("refusal", "ボス前のみ"));
  }
  // The battle view's effect chips: one per effect of the battle.
  std::optional<Refusal> operator()(const ShowEffectDescription& show) const {
    if (auto refusal = inView(ViewState::battle, SAIKORO_TEXT("refusal", "戦闘中のみ"))) {
      return refusal;
    }
    if (!s.battle.effects.contains(show.effect)) {
      return silent(said(SAIKORO_TEXT("refusal", "効果なし")));
    }
    return std::nullopt;
  }
  std::optional<Refusal> operator()(const ActivateLittleExtra&) const {
    if (auto refusal = inView(ViewState::battle, SAIKORO_TEXT("refusal", "戦闘中のみ"))) {
      return refusal;
    }
    if (!s.equippedSkills.contains(SkillType::littleExtra)) {
      return silent(said(SAIKORO_TEXT("refusal", "装備されていません")));
    }
    if (const int cooldown = s.skillCooldowns.valueOr(SkillType::littleExtra, 0); cooldown >= 1) {
      return silent(said(SAIKORO_TEXT("refusal", "クールダウン中（残り{}戦闘）"), cooldown));
    }
    return std::nullopt;
  }
  // While a death is pending only the reroll token is taken, used or not
  // an item this turn: it is the only way on.
  std::optional<Refusal> operator()(const UseItem& use) const {
    if (auto refusal = inView(ViewState::battle, SAIKORO_TEXT("refusal", "戦闘中のみ使用可能"))) {
      return refusal;
    }
    if (s.inventory.valueOr(use.item, 0) <= 0) {
      return silent(said(SAIKORO_TEXT("refusal", "所持数が0です")));
    }
    if (s.pendingDeath) {
      if (use.item != ItemType::rerollToken) {
        return silent(said(SAIKORO_TEXT("refusal", "死亡時は再振りトークンのみ使用可能")));
      }
      return std::nullopt;
    }
    if (s.usedItemThisTurn) {
      return withLine(said(SAIKORO_TEXT("refusal", "このターンは既にアイテムを使用済み")),
                      logEntry<LogMessage::itemAlreadyUsed>());
    }
    if (use.item == ItemType::purifier && !debuffToPurify(s)) {
      return withLine(said(SAIKORO_TEXT("refusal", "解除できるデバフなし")),
                      logEntry<LogMessage::nothingToPurify>());
    }
    return std::nullopt;
  }
  // The skill management screen, between battles.
  std::optional<Refusal> operator()(const EquipSkills& equip) const {
    if (s.view == ViewState::battle) {
      return silent(said(SAIKORO_TEXT("refusal", "戦闘中はスキルを付け替えられない")));
    }
    if (s.view == ViewState::runEnd) {
      return silent(said(SAIKORO_TEXT("refusal", "RUNは終了しています")));
    }
    return silentIf(unequippable(equip));
  }
};

// Appends make(0) up to make(count - 1), in that order. The index is cast because the actions
// carry their position as an int.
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
      // AcceptDeath is withheld unless a death is pending, and Roll and Stop are withheld while
      // one is. After the filter the list therefore starts with AcceptDeath in the first case and
      // with Roll in the other.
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
      // Without pending choices the count is 0 and NextFromReward stands alone; with them, the
      // filter drops NextFromReward and leaves the choices.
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
    // Nothing can be done once the run is over, so offeredActions returns an empty list here, and
    // a caller that picks from it has to allow for that.
    case ViewState::runEnd:
      break;
  }
  return all;
}

}  // namespace

std::optional<std::string> withheldReason(const GameState& state, const Action& action,
                                          const TextLanguage& language) {
  if (std::holds_alternative<SetInitialSkills>(action)) {
    return std::string(language.text("refusal", kSkillsAtStart));
  }
  std::optional<Refusal> refusal = std::visit(Refused{state, language}, action);
  if (!refusal || refusal->offered) {
    return std::nullopt;
  }
  return std::move(refusal->reason);
}

std::vector<Action> offeredActions(const GameState& state) {
  std::vector<Action> offered;
  // The loop keeps the temporary list alive until it ends, so an action can be moved out once
  // isOffered has read it. Filtering keeps the order of the candidates.
  for (Action& action : candidates(state)) {
    if (isOffered(state, action)) {
      offered.push_back(std::move(action));
    }
  }
  return offered;
}

std::optional<Refusal> refusalOf(const GameState& state, const Action& action,
                                 const TextLanguage& language) {
  return std::visit(Refused{state, language}, action);
}

// A silent refusal gives back an equal state; one with a line differs from it only by the longer
// log.
GameState refused(const GameState& state, const Refusal& refusal) {
  return refusal.line ? state.withLine(*refusal.line) : state;
}

}  // namespace saikoro
