#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/game_data.hpp"
#include "sim/controls.hpp"

namespace saikoro::sim {

// Whether the run screen offers `action` in `state`, written out from the
// screens' rules on its own (not through offeredActions), so that it can
// judge both the policies and offeredActions.
inline bool screenOffers(const GameState& s, const Action& a) {
  using Kind = Action::Kind;
  const auto count = [&](ItemType item) { return s.inventory.valueOr(item, 0); };
  switch (a.kind) {
    case Kind::roll:
      return s.view == ViewState::battle && !s.pendingDeath;
    case Kind::stop:
      return s.view == ViewState::battle && !s.pendingDeath && s.battle.accumulatedDamage >= 1;
    case Kind::acceptDeath:
      return s.view == ViewState::battle && s.pendingDeath;
    case Kind::useItem:
      if (s.view != ViewState::battle) {
        return false;
      }
      return s.pendingDeath ? a.item == ItemType::rerollToken && count(a.item) > 0
                            : count(a.item) >= 1 && !s.usedItemThisTurn;
    case Kind::activateLittleExtra:
      return s.view == ViewState::battle && s.equippedSkills.contains(SkillType::littleExtra) &&
             s.skillCooldowns.valueOr(SkillType::littleExtra, 0) == 0;
    case Kind::selectReward:
      return s.view == ViewState::reward && s.pendingRewardChoices && a.index >= 0 &&
             a.index < static_cast<int>(s.pendingRewardChoices->size());
    case Kind::nextFromReward:
      return s.view == ViewState::reward && !s.pendingRewardChoices;
    case Kind::buy:
      return s.view == ViewState::shop && a.index >= 0 &&
             a.index < static_cast<int>(s.shopOffers.size()) &&
             s.gold >= s.shopOffers[static_cast<std::size_t>(a.index)].price;
    case Kind::rerollShop:
    case Kind::leaveShop:
      return s.view == ViewState::shop;
    case Kind::pickEvent:
      return s.view == ViewState::event && a.index >= 0 && a.index < 3;
    case Kind::bossHeal:
    case Kind::bossShop:
      return s.view == ViewState::bossPrep;
  }
  return false;
}

// Every action there is, with positions up to past the longest lists.
inline std::vector<Action> everyAction() {
  using Kind = Action::Kind;
  std::vector<Action> all;
  for (Kind kind :
       {Kind::roll, Kind::stop, Kind::acceptDeath, Kind::activateLittleExtra, Kind::nextFromReward,
        Kind::rerollShop, Kind::leaveShop, Kind::bossHeal, Kind::bossShop}) {
    all.push_back(Action::of(kind));
  }
  for (Kind kind : {Kind::selectReward, Kind::buy, Kind::pickEvent}) {
    for (int i = -1; i <= 6; ++i) {
      all.push_back(Action::at(kind, i));
    }
  }
  for (ItemType item : allValues<ItemType>()) {
    all.push_back(Action::use(item));
  }
  return all;
}

// The real controller behind a check of every action: an action the
// current view does not offer fails the test. It also checks that
// offeredActions lists exactly what the screens offer, and counts the
// actions of each kind.
class CheckedControls final : public Controls {
 public:
  explicit CheckedControls(GameNotifier& game) : m_inner(game) {}

  const GameState& state() const override { return m_inner.state(); }
  const GameEngine& engine() const override { return m_inner.engine(); }
  void startWith(SkillType skill) override { m_inner.startWith(skill); }
  void perform(const Action& action) override {
    EXPECT_TRUE(screenOffers(state(), action))
        << toString(action) << " is not offered in view " << saikoro::toString(state().view)
        << " on floor " << state().floor;
    expectOfferedActionsAgree();
    ++actions;
    ++kinds[static_cast<std::size_t>(action.kind)];
    m_inner.perform(action);
  }

  int actions = 0;
  std::array<int, 13> kinds{};  // by Action::Kind

 private:
  void expectOfferedActionsAgree() const {
    std::vector<std::string> expected;
    for (const Action& a : everyAction()) {
      if (screenOffers(state(), a)) {
        expected.push_back(toString(a));
      }
    }
    std::vector<std::string> listed;
    for (const Action& a : offeredActions(state())) {
      listed.push_back(toString(a));
    }
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected) << "in view " << saikoro::toString(state().view);
  }

 private:
  NotifierControls m_inner;
};

}  // namespace saikoro::sim
