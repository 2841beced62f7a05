// Every player action, turned into its rule.
#include "engine.hpp"
#include "items.hpp"
#include "offers.hpp"

namespace saikoro {
namespace {

void acceptDeath(GameState& s) {
  s.log.append<LogMessage::runGivenUp>();
  s.view = ViewState::runEnd;
  s.outcome = RunOutcome::lose;
}

void setInitialSkills(GameState& s, const SkillList& skills) {
  s.equippedSkills = skills;
  s.ownedSkills = skills;
}

void activateLittleExtra(GameState& s) {
  const int cooldown = skillOf(SkillType::littleExtra).cooldown;
  s.battle.littleExtraActive = true;
  s.skillCooldowns = s.skillCooldowns.set(SkillType::littleExtra, cooldown);
  s.log.append<LogMessage::littleExtraActivated>(cooldown);
}

// Cooldowns stay as they are: a skill taken off and put back waits as long.
// The rules refuse more skills than the slots hold.
void equipSkills(GameState& s, const SkillList& skills) {
  const std::size_t count = skills.size();
  s.equippedSkills = skills;
  s.log.append(count == 0   ? logEntry<LogMessage::skillsEquippedNone>(count, kSkillSlots)
               : count == 1 ? logEntry<LogMessage::skillsEquippedOne>(skills[0], count, kSkillSlots)
                            : logEntry<LogMessage::skillsEquippedTwo>(skills[0], skills[1], count,
                                                                      kSkillSlots));
}

}  // namespace

// Every action's rule, changing the state it is given: a copy of the
// published state for the game's controller, the simulator's one state.
struct GameEngine::Rules {
  const GameEngine& engine;
  GameState& s;

  void operator()(const SetInitialSkills& a) const { setInitialSkills(s, a.skills); }
  void operator()(const Roll&) const { engine.applyRoll(s); }
  void operator()(const Stop&) const { engine.applyStop(s); }
  void operator()(const AcceptDeath&) const { acceptDeath(s); }
  void operator()(const LeaveShop&) const { engine.enterBattle(s); }
  void operator()(const Buy& a) const { engine.applyPurchase(s, a.position); }
  void operator()(const RerollShop&) const { engine.applyShopReroll(s); }
  void operator()(const NextFromReward&) const { engine.enterNextFloor(s); }
  void operator()(const SelectReward& a) const { engine.applyReward(s, a.index); }
  void operator()(const PickEvent& a) const { engine.applyEventChoice(s, a.index); }
  void operator()(const BossShop&) const { engine.enterShop(s); }
  void operator()(const BossHeal&) const { engine.applyBossHeal(s); }
  void operator()(const ShowEffectDescription& a) const {
    s.log.append<LogMessage::effectDescription>(a.effect);
  }
  void operator()(const ActivateLittleExtra&) const { activateLittleExtra(s); }
  void operator()(const UseItem& a) const {
    spendItem(s, a.item);
    applyItem(s, a.item);
  }
  void operator()(const EquipSkills& a) const { equipSkills(s, a.skills); }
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
  state.maxFloor = GameState::kMaxFloor;
  std::visit(Rules{*this, state}, action);
  return true;
}

GameState GameEngine::carryOut(const GameState& s, const Action& action) const {
  return changedCopy(s, [&](GameState& next) { std::visit(Rules{*this, next}, action); });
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
