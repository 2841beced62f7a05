#include "initial_state.hpp"

#include <algorithm>

#include "balance.hpp"
#include "engine.hpp"

namespace saikoro {
namespace {

constexpr int kStartingHp = 40;

}  // namespace

GameState initialState(const DicePreset& preset, const Balance& balance,
                       const ChallengeRules& challenge) {
  Inventory inventory;
  for (const ItemType item : allValues<ItemType>()) {
    inventory = inventory.set(item, 0);
  }

  const EnemyState enemy = enemyFromTemplate(balance.normalEnemies[0], challenge);
  const int hp = std::max(1, kStartingHp - challenge.startingHpLoss);
  // Made whole at once: a state made first and filled in after would make a
  // log of its own only to drop it.
  return GameState{.view = ViewState::battle,
                   .floor = 1,
                   .gold = 0,
                   .player = PlayerState{hp, hp},
                   .enemy = enemy,
                   // The safety net is armed only when the run starts holding one: never.
                   .battle = BattleFlags::initial(inventory.valueOr(ItemType::safetyNet, 0) > 0),
                   .inventory = inventory,
                   .presetName = preset.name,
                   .log = RunLog()
                              .appended<LogMessage::runStart>(PresetRef{presetNumber(preset.id)})
                              .appended<LogMessage::battleStart>(EnemyRef{enemyNumber(enemy.id)})};
}

}  // namespace saikoro
