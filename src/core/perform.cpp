// Every player action, turned into its rule.
#include <type_traits>

#include "engine.hpp"
#include "items.hpp"
#include "offers.hpp"

namespace saikoro {
namespace {

GameState acceptDeath(const GameState& s) {
  return s.withLine<LogMessage::runGivenUp>().copyWith(
      {.view = ViewState::runEnd, .outcome = RunOutcome::lose});
}

GameState setInitialSkills(const GameState& s, const SkillList& skills) {
  return s.copyWith({.equippedSkills = skills, .ownedSkills = skills});
}

GameState showEffectDescription(const GameState& s, EventEffectType effect) {
  return s.withLine<LogMessage::effectDescription>(effect);
}

GameState activateLittleExtra(const GameState& s) {
  const int cooldown = skillOf(SkillType::littleExtra).cooldown;
  return s
      .copyWith({.battle = s.battle.copyWith({.littleExtraActive = true}),
                 .skillCooldowns = s.skillCooldowns.set(SkillType::littleExtra, cooldown)})
      .withLine<LogMessage::littleExtraActivated>(cooldown);
}

// Cooldowns stay as they are: a skill taken off and put back waits as long.
// The rules refuse more skills than the slots hold.
GameState equipSkills(const GameState& s, const SkillList& skills) {
  const std::size_t count = skills.size();
  const LogEntry line =
      count == 0 ? logEntry<LogMessage::skillsEquippedNone>(count, kSkillSlots)
      : count == 1
          ? logEntry<LogMessage::skillsEquippedOne>(skills[0], count, kSkillSlots)
          : logEntry<LogMessage::skillsEquippedTwo>(skills[0], skills[1], count, kSkillSlots);
  return s.copyWith({.equippedSkills = skills}).withLine(line);
}

}  // namespace

// Every action's rule. Most change the state they are given (they are made
// on a copy, or on the simulator's one state); the rest build a new state.
struct GameEngine::Rules {
  const GameEngine& engine;

  void operator()(GameState& s, const Roll&) const { engine.applyRoll(s); }
  void operator()(GameState& s, const Stop&) const { engine.applyStop(s); }
  void operator()(GameState& s, const LeaveShop&) const { engine.enterBattle(s); }
  void operator()(GameState& s, const Buy& a) const { engine.applyPurchase(s, a.position); }
  void operator()(GameState& s, const RerollShop&) const { engine.applyShopReroll(s); }
  void operator()(GameState& s, const NextFromReward&) const { engine.enterNextFloor(s); }
  void operator()(GameState& s, const SelectReward& a) const { engine.applyReward(s, a.index); }
  void operator()(GameState& s, const BossShop&) const { engine.enterShop(s); }
  void operator()(GameState& s, const BossHeal&) const { engine.applyBossHeal(s); }

  GameState operator()(const GameState& s, const SetInitialSkills& a) const {
    return setInitialSkills(s, a.skills);
  }
  GameState operator()(const GameState& s, const AcceptDeath&) const { return acceptDeath(s); }
  GameState operator()(const GameState& s, const PickEvent& a) const {
    return engine.takeEventChoice(s, a.index);
  }
  GameState operator()(const GameState& s, const ShowEffectDescription& a) const {
    return showEffectDescription(s, a.effect);
  }
  GameState operator()(const GameState& s, const ActivateLittleExtra&) const {
    return activateLittleExtra(s);
  }
  GameState operator()(const GameState& s, const UseItem& a) const {
    return applyItem(spendItem(s, a.item), a.item);
  }
  GameState operator()(const GameState& s, const EquipSkills& a) const {
    return equipSkills(s, a.skills);
  }

  // Whether the rule of `A` changes the state it is given.
  template <class A>
  static constexpr bool changesInPlace =
      std::is_void_v<std::invoke_result_t<const Rules&, GameState&, const A&>>;
};

GameState GameEngine::perform(const GameState& s, const Action& action) const {
  bool taken = false;
  return perform(s, action, taken);
}

GameState GameEngine::perform(const GameState& s, const Action& action, bool& taken) const {
  const std::optional<Refusal> refusal = refusalOf(s, action);
  taken = !refusal;
  return refusal ? refused(s, *refusal) : carryOut(s, action);
}

bool GameEngine::apply(GameState& state, const Action& action) const {
  if (const std::optional<Refusal> refusal = refusalOf(state, action)) {
    state = refused(state, *refusal);
    return false;
  }
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        const Rules rules{*this};
        if constexpr (Rules::changesInPlace<A>) {
          state.maxFloor = GameState::kMaxFloor;
          rules(state, a);
        } else {
          state = rules(state, a);
        }
      },
      action);
  return true;
}

GameState GameEngine::carryOut(const GameState& s, const Action& action) const {
  return std::visit(
      [&](const auto& a) -> GameState {
        using A = std::decay_t<decltype(a)>;
        const Rules rules{*this};
        if constexpr (Rules::changesInPlace<A>) {
          return changedCopy(s, [&](GameState& next) { rules(next, a); });
        } else {
          return rules(s, a);
        }
      },
      action);
}

GameState GameEngine::onRoll(const GameState& state) const {
  return perform(state, Roll{});
}

GameState GameEngine::onStop(const GameState& state) const {
  return perform(state, Stop{});
}

GameState GameEngine::buy(const GameState& state, int offerIndex) const {
  return perform(state, Buy{offerIndex});
}

GameState GameEngine::rerollShop(const GameState& state) const {
  return perform(state, RerollShop{});
}

GameState GameEngine::selectReward(const GameState& state, int index) const {
  return perform(state, SelectReward{index});
}

GameState GameEngine::chooseEvent(const GameState& state, int index) const {
  return perform(state, PickEvent{index});
}

}  // namespace saikoro
