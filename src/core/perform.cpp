// Every player action, turned into its rule.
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
  if (std::holds_alternative<Roll>(action)) {
    applyRoll(state);
  } else if (std::holds_alternative<Stop>(action)) {
    applyStop(state);
  } else {
    state = carryOut(state, action);
  }
  return true;
}

GameState GameEngine::carryOut(const GameState& s, const Action& action) const {
  struct Rule {
    const GameEngine& engine;
    const GameState& s;

    GameState operator()(const SetInitialSkills& a) const { return setInitialSkills(s, a.skills); }
    GameState operator()(const Roll&) const { return engine.roll(s); }
    GameState operator()(const Stop&) const { return engine.stop(s); }
    GameState operator()(const AcceptDeath&) const { return acceptDeath(s); }
    GameState operator()(const LeaveShop&) const { return engine.leaveShop(s); }
    GameState operator()(const Buy& a) const { return engine.buyOffer(s, a.position); }
    GameState operator()(const RerollShop&) const { return engine.rerollOffers(s); }
    GameState operator()(const NextFromReward&) const { return engine.advanceFromReward(s); }
    GameState operator()(const SelectReward& a) const { return engine.takeReward(s, a.index); }
    GameState operator()(const PickEvent& a) const { return engine.takeEventChoice(s, a.index); }
    GameState operator()(const BossShop&) const { return engine.startShop(s); }
    GameState operator()(const BossHeal&) const { return engine.bossPrepHeal(s); }
    GameState operator()(const ShowEffectDescription& a) const {
      return showEffectDescription(s, a.effect);
    }
    GameState operator()(const ActivateLittleExtra&) const { return activateLittleExtra(s); }
    GameState operator()(const UseItem& a) const { return applyItem(spendItem(s, a.item), a.item); }
    GameState operator()(const EquipSkills& a) const { return equipSkills(s, a.skills); }
  };
  return std::visit(Rule{*this, s}, action);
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
