#include <vector>

#include "engine.hpp"
#include "rule_math.hpp"

namespace saikoro {
namespace {

void recoverHp(GameState& s, int amount) {
  const int hpBefore = s.player.hp;
  s.player = withHpChange(s.player, amount);
  s.log.append<LogMessage::hpRecovered>(amount, hpBefore, s.player.hp);
}

// Every evolution costs maximum hit points, even one that adds no faces.
void evolveDie(GameState& s, const DiceState& die) {
  const DiceState evolved = GameEngine::evolveDice(die);
  const int oldMaxHp = s.player.maxHp;
  s.player = withMaxHpChange(s.player, -kEvolutionMaxHpCost, 0);
  const std::vector<int> added = facesAddedOnEvolution(die);
  s.log.append<LogMessage::evolutionHeading>();
  s.log.append<LogMessage::evolutionFaceCount>(die.faceCount, evolved.faceCount);
  s.log.append(added.size() == 2 ? logEntry<LogMessage::evolutionAddedFaces>(added[0], added[1])
                                 : logEntry<LogMessage::evolutionAddedNoFaces>());
  s.log.append<LogMessage::evolutionMaxBoost>(maxBoostFor(die.faceCount),
                                              maxBoostFor(evolved.faceCount));
  s.log.append<LogMessage::evolutionCost>(kEvolutionMaxHpCost, oldMaxHp, s.player.maxHp);
  s.log.append<LogMessage::evolutionEnd>();
  s.diceState = evolved;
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

void logSkillGained(GameState& s, SkillType skill) {
  s.log.append<LogMessage::skillGained>(skill);
  if (s.equippedSkills.contains(skill)) {
    s.log.append<LogMessage::skillAutoEquipped>(s.equippedSkills.size());
  } else {
    s.log.append<LogMessage::skillKeptUnequipped>();
  }
}

}  // namespace

void GameEngine::applyReward(GameState& s, int index) const {
  const RewardChoice choice = (*s.pendingRewardChoices)[static_cast<std::size_t>(index)];
  const DiceState die = dieOf(s, m_preset);
  s.pendingRewardChoices.reset();
  switch (choice.type) {
    case RewardChoiceType::diceAdjustment: {
      const DiceState adjusted = adjustDice(die);
      s.log = withAdjustmentLine(s.log, die, adjusted);
      s.diceState = adjusted;
      break;
    }
    case RewardChoiceType::diceEvolution:
      evolveDie(s, die);
      break;
    case RewardChoiceType::hpRecover:
      recoverHp(s, choice.amount.value_or(0));
      break;
    case RewardChoiceType::skill:
      if (choice.skillType) {
        gainSkill(s, *choice.skillType);
        logSkillGained(s, *choice.skillType);
      }
      break;
    case RewardChoiceType::skipReward:
      s.log.append<LogMessage::rewardSkipped>();
      break;
  }
  enterNextFloor(s);
}

void GameEngine::enterNextFloor(GameState& s) const {
  s.floor = clampInt(s.floor + 1, 1, GameState::kMaxFloor);
  if (s.floor == GameState::kMaxFloor) {
    s.view = ViewState::bossPrep;
    s.log.append<LogMessage::bossFloor>(s.floor);
  } else if (s.floor % 2 == 1) {
    enterEvent(s);
  } else {
    enterShop(s);
  }
}

GameState GameEngine::advanceFromReward(const GameState& state) const {
  return changedCopy(state, [&](GameState& next) { enterNextFloor(next); });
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
  // A die that can carry no boost returns before the random draw, as does one with no candidates.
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
  // The draw picks a place in the candidate list, not on the die: with candidates 2, 4 and 5, a
  // draw of 1 raises position 4.
  const int position =
      candidates[static_cast<std::size_t>(m_rng->nextInt(static_cast<int>(candidates.size())))];
  return dice.copyWith(std::nullopt,
                       dice.boosts.set(position, dice.boosts.valueOr(position, 0) + 1));
}

void GameEngine::gainSkill(GameState& s, SkillType skill) {
  if (s.equippedSkills.size() < kSkillSlots) {
    s.equippedSkills = s.equippedSkills.pushed(skill);
  }
  s.ownedSkills = s.ownedSkills.pushed(skill);
}

}  // namespace saikoro
