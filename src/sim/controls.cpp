#include "sim/controls.hpp"

namespace saikoro::sim {

void NotifierControls::startWith(SkillType skill) {
  m_game.setInitialSkills({skill});
}

void NotifierControls::perform(const Action& action) {
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::roll:
      m_game.roll();
      break;
    case Kind::stop:
      m_game.stop();
      break;
    case Kind::acceptDeath:
      m_game.acceptDeath();
      break;
    case Kind::useItem:
      m_game.useItem(action.item);
      break;
    case Kind::activateLittleExtra:
      m_game.activateLittleExtra();
      break;
    case Kind::selectReward:
      m_game.selectReward(action.index);
      break;
    case Kind::nextFromReward:
      m_game.nextFromReward();
      break;
    case Kind::buy:
      m_game.buy(action.index);
      break;
    case Kind::rerollShop:
      m_game.rerollShop();
      break;
    case Kind::leaveShop:
      m_game.leaveShop();
      break;
    case Kind::pickEvent:
      m_game.pickEvent(action.index);
      break;
    case Kind::bossHeal:
      m_game.bossHeal();
      break;
    case Kind::bossShop:
      m_game.bossShop();
      break;
  }
}

}  // namespace saikoro::sim
