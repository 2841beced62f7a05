#include "engine.hpp"

namespace saikoro {

EnemyState GameEngine::enemyFromTemplate(const EnemyTemplate& enemy) {
  return EnemyState{enemy.id, enemy.name, enemy.hp, enemy.hp, enemy.attack, false, false,
                    std::nullopt};
}

}  // namespace saikoro
