#include <vector>

#include "engine.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

GameState recoverHp(const GameState& state, int amount) {
  const PlayerState after = withHpChange(state.player, amount);
  return state.copyWith({.player = after})
      .withLine<LogMessage::hpRecovered>(amount, state.player.hp, after.hp);
}

// Every evolution costs maximum hit points, even one that adds no faces.
GameState evolveDie(const GameState& state, const DiceState& die) {
  const DiceState evolved = GameEngine::evolveDice(die);
  const int oldMaxHp = state.player.maxHp;
  const PlayerState after = withMaxHpChange(state.player, -kEvolutionMaxHpCost, 0);
  const int maxHp = after.maxHp;
  const std::vector<int> added = facesAddedOnEvolution(die);
  const LogEntry addedLine = added.size() == 2
                                 ? logEntry<LogMessage::evolutionAddedFaces>(added[0], added[1])
                                 : logEntry<LogMessage::evolutionAddedNoFaces>();
  const RunLog log = state.log.appended<LogMessage::evolutionHeading>()
                         .appended<LogMessage::evolutionFaceCount>(die.faceCount, evolved.faceCount)
                         .appended(addedLine)
                         .appended<LogMessage::evolutionMaxBoost>(maxBoostFor(die.faceCount),
                                                                  maxBoostFor(evolved.faceCount))
                         .appended<LogMessage::evolutionCost>(kEvolutionMaxHpCost, oldMaxHp, maxHp)
                         .appended<LogMessage::evolutionEnd>();
  return state.copyWith({.player = after, .log = log, .diceState = evolved});
}

// The adjustment's line: it names the first face whose boost went up, or
// says that none did.
RunLog withAdjustmentLine(const RunLog& log, const DiceState& before, const DiceState& after) {
  for (std::size_t i = 0; i < before.baseFaces.size(); ++i) {
    const int position = static_cast<int>(i);
    const int oldBoost = before.boosts.valueOr(position, 0);
    const int newBoost = after.boosts.valueOr(position, 0);
    if (newBoost > oldBoost) {
      const int base = before.baseFaces[i];
      return log.appended<LogMessage::faceAdjusted>(base, base + oldBoost, base + newBoost);
    }
  }
  return log.appended<LogMessage::randomFaceAdjusted>();
}

GameState logSkillGained(const GameState& gained, SkillType skill) {
  const GameState logged = gained.withLine<LogMessage::skillGained>(skill);
  if (gained.equippedSkills.contains(skill)) {
    return logged.withLine<LogMessage::skillAutoEquipped>(gained.equippedSkills.size());
  }
  return logged.withLine<LogMessage::skillKeptUnequipped>();
}

}  // namespace

GameState GameEngine::takeReward(const GameState& state, int index) const {
  const RewardChoice choice = (*state.pendingRewardChoices)[static_cast<std::size_t>(index)];
  const GameState taken = state.copyWith({.clearPendingRewardChoices = true});
  const DiceState die = dieOf(state, m_preset);
  switch (choice.type) {
    case RewardChoiceType::diceAdjustment: {
      const DiceState adjusted = adjustDice(die);
      return advanceFromReward(taken.copyWith(
          {.log = withAdjustmentLine(taken.log, die, adjusted), .diceState = adjusted}));
    }
    case RewardChoiceType::diceEvolution:
      return advanceFromReward(evolveDie(taken, die));
    case RewardChoiceType::hpRecover:
      return advanceFromReward(recoverHp(taken, choice.amount.value_or(0)));
    case RewardChoiceType::skill:
      if (!choice.skillType) {
        return advanceFromReward(taken);
      }
      return advanceFromReward(
          logSkillGained(withSkillGained(taken, *choice.skillType), *choice.skillType));
    case RewardChoiceType::skipReward:
      return advanceFromReward(taken.withLine<LogMessage::rewardSkipped>());
  }
  return state;
}

GameState GameEngine::advanceFromReward(const GameState& state) const {
  const int next = clampInt(state.floor + 1, 1, GameState::kMaxFloor);
  if (next == GameState::kMaxFloor) {
    return state.copyWith({.view = ViewState::bossPrep, .floor = next})
        .withLine<LogMessage::bossFloor>(next);
  }
  if (next % 2 == 1) {
    return startEvent(state.copyWith({.floor = next}));
  }
  return startShop(state.copyWith({.floor = next}));
}

DiceState GameEngine::initialDiceState(const DicePreset& preset) {
  return DiceState{6, DieFaces(std::vector<int>(preset.faces.begin(), preset.faces.end())),
                   Boosts{}, preset.id};
}

DiceState GameEngine::evolveDice(const DiceState& dice) {
  if (dice.faceCount >= kMaxDieFaces) {
    return dice;
  }
  const std::vector<int> added = facesAddedOnEvolution(dice);
  if (added.empty()) {
    return dice;
  }
  std::vector<int> faces = dice.baseFaces.items();
  faces.insert(faces.end(), added.begin(), added.end());
  // A lower ceiling trims the boosts already given; a trimmed entry stays at 0.
  const int cap = maxBoostFor(dice.faceCount + 2);
  Boosts boosts = dice.boosts;
  for (const auto& [position, boost] : dice.boosts) {
    boosts = boosts.set(position, std::min(boost, cap));
  }
  return DiceState{dice.faceCount + 2, DieFaces(std::move(faces)), boosts, dice.presetId};
}

DiceState GameEngine::adjustDice(const DiceState& dice) const {
  const int ceiling = maxBoostFor(dice.faceCount);
  if (ceiling == 0) {
    return dice;
  }
  // A face of 1 is never raised, so a 1 always stays a bust.
  std::vector<int> candidates;
  candidates.reserve(dice.baseFaces.size());
  for (std::size_t i = 0; i < dice.baseFaces.size(); ++i) {
    const int position = static_cast<int>(i);
    if (dice.baseFaces[i] != 1 && dice.boosts.valueOr(position, 0) < ceiling) {
      candidates.push_back(position);
    }
  }
  if (candidates.empty()) {
    return dice;
  }
  const int position =
      candidates[static_cast<std::size_t>(m_rng->nextInt(static_cast<int>(candidates.size())))];
  return dice.copyWith(std::nullopt,
                       dice.boosts.set(position, dice.boosts.valueOr(position, 0) + 1));
}

GameState GameEngine::withSkillGained(const GameState& state, SkillType skill) {
  const SkillList equipped = state.equippedSkills.size() < kSkillSlots
                                 ? state.equippedSkills.pushed(skill)
                                 : state.equippedSkills;
  return state.copyWith(
      {.equippedSkills = equipped, .ownedSkills = state.ownedSkills.pushed(skill)});
}

}  // namespace saikoro
