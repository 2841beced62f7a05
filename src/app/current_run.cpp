#include "app/current_run.hpp"

#include <string>
#include <utility>

#include "app/record/seeds.hpp"
#include "core/skill_candidates.hpp"

namespace saikoro {

CurrentRun::CurrentRun(std::unique_ptr<GameNotifier> game, Origin origin, RunCounts counts,
                       std::optional<std::int64_t> started)
    : m_game(std::move(game)), m_origin(origin), m_counts(std::move(counts)), m_started(started) {}

bool CurrentRun::inProgress() const {
  return !m_game->history().empty() && !m_game->state().outcome;
}

std::optional<RunEnd> CurrentRun::step(const GameState& previous, const GameState& next,
                                       const Action& cause, std::int64_t now) {
  if (!m_started) {
    m_started = now;
  }
  m_counts.count(previous, next, cause, m_game->engine().balance());
  if (previous.outcome || !next.outcome) {
    return std::nullopt;
  }
  return *next.outcome == RunOutcome::win ? RunEnd::won : RunEnd::lost;
}

RunRecord CurrentRun::record(std::int64_t now) const {
  const std::array<SkillType, 2> offer = startingSkillOffer(m_origin.seed);
  RunRecord record{.preset = m_origin.preset,
                   .seed = m_origin.seed,
                   .started = m_started.value_or(now),
                   .offered = SkillList{offer[0], offer[1]},
                   .skills = {},
                   .actions = {},
                   .challengeLevel = m_origin.level,
                   .check = endCheckOf(m_game->state(), m_origin.level)};
  const std::vector<Action>& history = m_game->history();
  auto first = history.begin();
  if (first != history.end()) {
    if (const auto* skills = std::get_if<SetInitialSkills>(&*first)) {
      record.skills = skills->skills;
      ++first;
    }
  }
  record.actions.assign(first, history.end());
  return record;
}

PastRun CurrentRun::past(RunEnd end, std::int64_t now) const {
  const GameState& state = m_game->state();
  const SkillList skills = record(now).skills;
  const std::int64_t started = m_started.value_or(now);
  return PastRun{
      .started = started,
      .ended = now,
      .preset = m_origin.preset,
      .seed = m_origin.seed,
      .skill = skills.empty() ? std::nullopt : std::optional(skills[0]),
      .end = end,
      .floor = state.floor,
      .gold = state.gold,
      .enemy = std::string(state.enemy.id),
      .tally = m_counts.tally,
      // The daily run is the game as it is: the same for every player.
      .daily = m_origin.level == 0 && isDailyRun(m_origin.preset, m_origin.seed, started),
      .challengeLevel = m_origin.level,
      .discoveries = m_counts.found};
}

}  // namespace saikoro
