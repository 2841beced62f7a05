#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "core/models.hpp"
#include "core/queries.hpp"

// Shorthands for building battle situations straight from a fresh run.
namespace saikoro {

// The boss of the table with that id ("boss1" … "boss4").
inline EnemyState bossEnemy(std::string_view id) {
  for (const EnemyTemplate& boss : bosses) {
    if (boss.id == id) {
      return enemyFromTemplate(boss);
    }
  }
  ADD_FAILURE() << "no boss " << id;
  return {};
}

// A plain enemy with this attack and enough hit points to outlast any STOP.
inline EnemyState sturdyEnemy(int attack, int hp = 999) {
  return EnemyState{"n4", "中盤B", hp, hp, attack, false, false, std::nullopt};
}

inline GameState withFlags(const GameState& s, const BattleFlagsChanges& changes) {
  return s.copyWith({.battle = s.battle.copyWith(changes)});
}

inline GameState withItem(const GameState& s, ItemType item, int count) {
  return s.copyWith({.inventory = s.inventory.set(item, count)});
}

inline GameState withHp(const GameState& s, int hp, int maxHp = 40) {
  return s.copyWith({.player = PlayerState{hp, maxHp}});
}

// Equips (and owns) exactly these skills.
inline GameState withSkills(const GameState& s, SkillList skills) {
  return s.copyWith({.equippedSkills = skills, .ownedSkills = skills});
}

// The lines that `after` added to the log of `before`, oldest first.
inline std::vector<std::string> newLines(const GameState& before, const GameState& after) {
  std::vector<std::string> lines;
  for (std::size_t i = before.log.size(); i < after.log.size(); ++i) {
    lines.push_back(logLine(after.log[i], sourceLanguage()));
  }
  return lines;
}

}  // namespace saikoro
