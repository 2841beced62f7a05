#include "initial_state.hpp"

#include <fmt/format.h>

#include "balance.hpp"
#include "engine.hpp"

namespace saikoro {

GameState initialState(const DicePreset& preset, RunLog::Text logText) {
  Inventory inventory;
  for (const ItemType item : allValues<ItemType>()) {
    inventory = inventory.set(item, 0);
  }

  GameState state;
  state.view = ViewState::battle;
  state.floor = 1;
  state.gold = 0;
  state.player = PlayerState{40, 40};
  state.enemy = enemyFromTemplate(balance().normalEnemies[0]);
  // The safety net is armed only when the run starts holding one: never.
  state.battle = BattleFlags::initial(inventory.valueOr(ItemType::safetyNet, 0) > 0);
  state.inventory = inventory;
  state.presetName = preset.name;
  state.log = RunLog(logText)
                  .appended("🧾 RUN開始：プリセット「{}」", preset.name)
                  .appended("⚔️ BATTLE START：敵「{}」", state.enemy.name);
  return state;
}

}  // namespace saikoro
