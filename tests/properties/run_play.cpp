#include "run_play.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/game_data.hpp"
#include "core/log_text.hpp"
#include "run_checks.hpp"

namespace saikoro::explore {
namespace {

// Where two snapshots first differ, with a little of each around it.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  // The search stops at the end of the shorter text, so if one text is a prefix of the other, the
  // position is its length, still a valid start for substr in both. A difference at byte 100 gives
  // excerpts that start at byte 60.
  const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  const auto at = static_cast<std::size_t>(e - expected.begin());
  const std::size_t from = at > 40 ? at - 40 : 0;
  return fmt::format("expected …{}…, got …{}…", expected.substr(from, 120),
                     actual.substr(from, 120));
}

}  // namespace

RunPlay::RunPlay(int presetIndex, std::uint64_t seed)
    : m_presetIndex(presetIndex),
      m_seed(seed),
      m_container([seed]() -> std::unique_ptr<Rng> { return std::make_unique<DefaultRng>(seed); }) {
  m_container.setSelectedPresetIndex(presetIndex);
  const int last = static_cast<int>(dicePresets.size()) - 1;
  // Index -1 takes the first preset's name, an index past the end the last one's. m_presetIndex
  // keeps the unclamped value, and script() writes that.
  m_presetName = dicePresets[static_cast<std::size_t>(std::clamp(presetIndex, 0, last))].name;

  m_game = &m_container.game();
  GameNotifier& game = *m_game;
  for (const auto& line : game.state().log) {
    m_lines.push_back(line);
  }
  m_snapshot = snapshot(game.state());
  for (const std::string& v : stateViolations(game.state(), m_presetName)) {
    violation(fmt::format("the first state: {}", v));
  }
  // Checks each published state, including any that a dispatch publishes before its last one. The
  // callback captures this, so the object must stay at its address.
  game.subscribe(
      [this](const GameState& previous, const GameState& next, const std::optional<Action>&) {
        for (const std::string& v : stateViolations(next, m_presetName)) {
          violation(v);
        }
        if (next.log.size() < previous.log.size()) {
          violation(fmt::format("a publish shrank the log from {} to {} lines", previous.log.size(),
                                next.log.size()));
        }
      });
}

void RunPlay::playOffered(unsigned long long pick) {
  const std::vector<MoveGroup> offered = offeredMoves(state());
  if (offered.empty()) {
    playRefused(pick);
    return;
  }
  play(pickMove(offered, pick));
}

void RunPlay::playRefused(unsigned long long pick) {
  play(pickMove(refusedMoves(state()), pick));
}

void RunPlay::play(const Action& move) {
  GameNotifier& game = *m_game;
  const GameState before = game.state();  // shares every list with the current state
  const std::string beforeSnapshot = m_snapshot;
  // Recorded before the dispatch, so that a violation during it names this move and the script
  // includes a move that throws.
  m_moves.push_back(move);
  try {
    game.dispatch(move);
  } catch (const std::exception& e) {
    violation(fmt::format("threw: {}", e.what()));
    return;
  }
  checkMove(move, before, beforeSnapshot);
}

void RunPlay::checkMove(const Action& move, const GameState& before,
                        const std::string& beforeSnapshot) {
  const GameState& after = state();
  if (snapshot(before) != beforeSnapshot) {
    violation(fmt::format("the state before the move changed: {}",
                          firstDifference(beforeSnapshot, snapshot(before))));
  }
  if (const auto changed = changedLine(m_lines, before.log)) {
    violation(fmt::format("the log before the move changed: {}", *changed));
  }
  if (const auto changed = changedLine(m_lines, after.log)) {
    violation(*changed);
  }
  m_snapshot = snapshot(after);
  checkGate(move, before);
  if (const auto refusal = refusalOf(before, move)) {
    checkRefusal(*refusal, before, beforeSnapshot);
  }
  for (std::size_t i = m_lines.size(); i < after.log.size(); ++i) {
    m_lines.push_back(after.log[i]);
  }
}

// What the screens withhold the rules refuse, for the same reason, and what
// they offer the rules take, but for the shop's reroll without its gold. The
// skill selection's start is no control of the run's screens.
void RunPlay::checkGate(const Action& move, const GameState& before) {
  if (std::holds_alternative<SetInitialSkills>(move)) {
    return;
  }
  const std::optional<std::string> withheld = withheldReason(before, move);
  const std::optional<Refusal> refusal = refusalOf(before, move);
  if (withheld && !refusal) {
    violation(fmt::format("withheld ({}) but taken by the rules", *withheld));
  } else if (withheld && refusal->reason != *withheld) {
    violation(fmt::format("withheld ({}) but refused for another reason ({})", *withheld,
                          refusal->reason));
  } else if (!withheld && refusal && !refusal->offered) {
    violation(fmt::format("offered but refused by the rules ({})", refusal->reason));
  }
}

// A refusal leaves the state as it was, or adds exactly its one line.
void RunPlay::checkRefusal(const Refusal& refusal, const GameState& before,
                           const std::string& beforeSnapshot) {
  const GameState& after = state();
  const std::string expected =
      refusal.line ? snapshot(before.withLine(*refusal.line)) : beforeSnapshot;
  if (m_snapshot != expected) {
    violation(fmt::format("the refusal ({}) changed the state: {}", refusal.reason,
                          firstDifference(expected, m_snapshot)));
  } else if (refusal.line && after.log.back() != *refusal.line) {
    violation(fmt::format("the refusal added \"{}\", not \"{}\"",
                          logLine(after.log.back(), sourceLanguage()),
                          logLine(*refusal.line, sourceLanguage())));
  }
}

// The limit counts the moves of this call, not earlier ones, and each move uses one draw from
// picks.
bool RunPlay::playToEnd(std::mt19937_64& picks, std::size_t limit) {
  for (std::size_t played = 0; played < limit && !ended() && m_violations.empty(); ++played) {
    playOffered(picks());
  }
  return ended();
}

void RunPlay::violation(const std::string& what) {
  const std::string move =
      m_moves.empty() ? std::string("before the first move")
                      : fmt::format("move {} ({})", m_moves.size(), toString(m_moves.back()));
  m_violations.push_back(fmt::format("{}: {}", move, what));
}

std::string RunPlay::script() const {
  std::string text = fmt::format("preset {}\nseed {}\n", m_presetIndex, m_seed);
  for (const Action& move : m_moves) {
    text += toString(move) + '\n';
  }
  return text;
}

std::string RunPlay::report() const {
  std::string text;
  for (const std::string& v : m_violations) {
    text += fmt::format("# {}\n", v);
  }
  return text + script();
}

}  // namespace saikoro::explore
