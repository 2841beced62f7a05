#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "action.hpp"
#include "balance.hpp"
#include "challenge.hpp"
#include "game_data.hpp"
#include "models.hpp"
#include "queries.hpp"
#include "rng.hpp"

namespace saikoro {

// The rules of a run. The engine holds no run state: only the run's random
// source, the chosen die preset, the challenge level and the balance played
// by (the game's own unless the simulator gives another). Every operation takes the current state
// and returns the next one; an operation that does not apply returns its
// input unchanged. Rules never throw (the random source of a test may).
class GameEngine {
 public:
  // `challengeLevel` 0 is the game as it is; 1 to 10 add their steps.
  GameEngine(std::unique_ptr<Rng> rng, const DicePreset& preset, int challengeLevel = 0,
             std::shared_ptr<const BalanceTables> balance = builtInBalanceTables())
      : m_rng(std::move(rng)),
        m_preset(preset),
        m_challengeLevel(challengeLevel),
        m_balance(std::move(balance)),
        m_challenge(challengeRules(challengeLevel, m_balance->balance.challengeSteps)) {}

  Rng& rng() const { return *m_rng; }
  const DicePreset& preset() const { return m_preset; }
  int challengeLevel() const { return m_challengeLevel; }
  const ChallengeRules& challenge() const { return m_challenge; }
  const Balance& balance() const { return m_balance->balance; }

  // Any player action (perform.cpp): its rule, or what its refusal leaves.
  // The player's actions below (ROLL, STOP, the shop's purchase and reroll,
  // the reward and the event choice) are the same as perform with that
  // action.
  GameState perform(const GameState& state, const Action& action) const;
  // The same, answering in `taken` whether the rules took the action (a
  // player who counts his rolls reads it instead of asking the rules again).
  GameState perform(const GameState& state, const Action& action, bool& taken) const;
  // The same made on `state` itself, for a player who holds the only copy
  // of the run (the simulator); whether the rules took the action. Every
  // rule changes the state in place: should a draw throw (only a test's
  // scripted draws do), the state is left as far as the rule got.
  bool apply(GameState& state, const Action& action) const;
  // The rule of an action that the rules take (refusalOf answers none), for
  // a caller that has asked already: the controller asks once per action.
  GameState carryOut(const GameState& state, const Action& action) const;

  // Dice faces and rolls (dice.cpp).
  std::vector<int> facesForRoll(const GameState& state) const {
    return saikoro::facesForRoll(state, m_preset);
  }
  // One of `faces`, every position equally likely.
  int rollFace(const RollFaces& faces) const;
  int rollForesightNext(const GameState& state) const;

  // ROLL (roll.cpp).
  GameState onRoll(const GameState& state) const;

  // STOP and victory (stop.cpp).
  GameState onStop(const GameState& state) const;
  ItemType randomItemType() const;

  // Floors and battle start (floors.cpp).
  EnemyState enemyForFloor(int floor) const;
  GameState startBattle(const GameState& state) const;
  GameState bossPrepHeal(const GameState& state) const;
  GameState leaveShop(const GameState& state) const;

  // Rewards and die growth (rewards.cpp).
  GameState selectReward(const GameState& state, int index) const;
  GameState advanceFromReward(const GameState& state) const;
  static DiceState initialDiceState(const DicePreset& preset);
  static DiceState evolveDice(const DiceState& dice);
  DiceState adjustDice(const DiceState& dice) const;

  // Shop (shop.cpp).
  GameState startShop(const GameState& state) const;
  ShopOffers generateShopOffers(const GameState& state) const;
  // Picks a key of `weights` (at least one) by weight with one
  // nextInt(1000000) draw, keys in order: its position.
  std::size_t pickWeighted(const Weights& weights) const;
  // Buys the offer at `offerIndex` of the shop's offers.
  GameState buy(const GameState& state, int offerIndex) const;
  GameState rerollShop(const GameState& state) const;

  // Events (events.cpp).
  GameState startEvent(const GameState& state) const;
  GameState chooseEvent(const GameState& state, int index) const;

 private:
  // Every action's rule, once taken (perform.cpp).
  struct Rules;

  // The rules of the player's actions, each changing `state` itself: on a
  // copy for the game's controller, on the one state of the run for the
  // simulator (apply): ROLL, STOP, a purchase, a reroll of the offers, a
  // reward, the rest before the boss and an event's choice.
  void applyRoll(GameState& state) const;
  void applyStop(GameState& state) const;
  void applyPurchase(GameState& state, int offerIndex) const;
  void applyShopReroll(GameState& state) const;
  void applyReward(GameState& state, int index) const;
  void applyBossHeal(GameState& state) const;
  void applyEventChoice(GameState& state, int index) const;

  // The steps the rules above end in, made on the state they are making:
  // the next floor after a reward, a shop, an event, a battle.
  void enterNextFloor(GameState& state) const;
  void enterShop(GameState& state) const;
  void enterEvent(GameState& state) const;
  void enterBattle(GameState& state) const;

  // `change`, one of the rules that change a state, made on a copy of
  // `state`.
  template <class Change>
  static GameState changedCopy(const GameState& state, Change change) {
    GameState next = state;
    next.maxFloor = GameState::kMaxFloor;
    change(next);
    return next;
  }

  // The enemy's attack after a bust or a STOP that leaves it alive
  // (enemy_turn.cpp), under its `heading` line, which says why: written
  // into `state`, the state the ROLL or the STOP is making.
  void enemyTurn(GameState& state, const LogEntry& heading) const;

  // While foresight is in effect and no face is foreseen yet, foresees the
  // next face and logs it; otherwise leaves the state as it is (floors.cpp).
  void foreseeIfDue(GameState& state) const;

  // The skill added to the owned skills, and equipped when a slot is free
  // (rewards.cpp).
  static void gainSkill(GameState& state, SkillType skill);

  std::unique_ptr<Rng> m_rng;
  DicePreset m_preset;
  int m_challengeLevel;
  std::shared_ptr<const BalanceTables> m_balance;
  ChallengeRules m_challenge;
};

}  // namespace saikoro
