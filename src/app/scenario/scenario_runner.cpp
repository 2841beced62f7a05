#include "app/scenario/scenario_runner.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/scenario/state_json.hpp"
#include "core/log_text.hpp"
#include "core/shown_text.hpp"

namespace saikoro {
namespace {

// One lambda per alternative is merged into a single visitor, so a new alternative in the command
// variant stops std::visit from compiling until execute handles it.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
// Spelt out for compilers without deduction for aggregates (clang 14).
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// An expectation that does not hold.
class ExpectationFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Up to this many log lines are shown when an expected line is missing.
constexpr std::size_t kLinesShownOnMiss = 8;

// The log from `cursor` on, for a message: at most kLinesShownOnMiss lines.
std::string logExcerpt(const RunLog& log, std::size_t cursor) {
  if (cursor >= log.size()) {
    return fmt::format("the log has no line after line {}", log.size());
  }
  std::string excerpt = fmt::format("log lines {} to {}:", cursor + 1, log.size());
  const std::size_t shown = std::min(log.size(), cursor + kLinesShownOnMiss);
  for (std::size_t i = cursor; i < shown; ++i) {
    excerpt += fmt::format("\n    {}", logLine(log[i], sourceLanguage()));
  }
  if (shown < log.size()) {
    excerpt += "\n    …";
  }
  return excerpt;
}

}  // namespace

ScenarioRunner::ScenarioRunner(AudioSink* sounds)
    : m_rngBeforeRun(std::make_unique<ScriptedRng>()),
      m_container([this]() -> std::unique_ptr<Rng> { return std::move(m_rngBeforeRun); }, sounds) {
  m_rng = m_rngBeforeRun.get();
}

const GameState& ScenarioRunner::state() {
  return m_container.game().state();
}

void ScenarioRunner::run(const Script& script) {
  for (const ScriptCommand& command : script) {
    try {
      execute(command);
    } catch (const std::exception& e) {
      // ScriptedRng's refusals, failed expectations and bad paths alike.
      throw ScenarioError(command.line, fmt::format("{}: {}", command.name, e.what()));
    }
  }
  // Outside the try block, since its error already names a draws line and must not be wrapped a
  // second time.
  checkAllDrawsUsed();
}

void ScenarioRunner::execute(const ScriptCommand& command) {
  std::visit(Overloaded{
                 [this](const scenario::Preset& p) { m_container.setSelectedPresetIndex(p.index); },
                 [this](const scenario::Seed& s) {
                   m_rng->setFallback(std::make_unique<DefaultRng>(s.seed));
                 },
                 [this, &command](const scenario::Draws& d) {
                   for (const ScriptedRng::Draw& draw : d.draws) {
                     if (std::holds_alternative<int>(draw)) {
                       m_rng->pushInt(std::get<int>(draw));
                     } else {
                       m_rng->pushDouble(std::get<double>(draw));
                     }
                   }
                   m_drawsLines.push_back({command.line, d.draws.size()});
                 },
                 [this](const scenario::Setup& s) {
                   GameNotifier& game = m_container.game();
                   game.replaceStateForSetup(s.apply(game.state()));
                 },
                 [this](const Action& a) { m_container.game().dispatch(a); },
                 [this](const scenario::Expect& e) { expectValue(e); },
                 [this](const scenario::ExpectLog& e) { expectLog(e); },
                 [this](const scenario::ExpectNoLog& e) { expectNoLog(e); },
             },
             command.command);
}

void ScenarioRunner::expectValue(const scenario::Expect& expect) {
  const JsonValue found = toJsonAt(state(), expect.path);
  // Text is compared bare, without JSON quotes, and anything else in its written form, so the
  // number 30 matches the word 30.
  const std::string actual = found.kind == JsonValue::Kind::text ? found.text : writeJson(found);
  if (actual != expect.value) {
    throw ExpectationFailed(fmt::format("{} is {}, expected {}", shownText(expect.path),
                                        shownText(actual), shownText(expect.value)));
  }
}

void ScenarioRunner::expectLog(const scenario::ExpectLog& expect) {
  const RunLog& log = state().log;
  for (std::size_t i = m_logCursor; i < log.size(); ++i) {
    if (logLine(log[i], sourceLanguage()) == expect.line) {
      m_logCursor = i + 1;
      return;
    }
  }
  throw ExpectationFailed(fmt::format("no line \"{}\" from log line {} on; {}",
                                      shownText(expect.line), m_logCursor + 1,
                                      logExcerpt(log, m_logCursor)));
}

void ScenarioRunner::expectNoLog(const scenario::ExpectNoLog& expect) {
  const RunLog& log = state().log;
  std::size_t& checked = m_linesWithout[expect.text];
  // A log that was replaced rather than grown is searched from the cursor.
  const std::size_t from = checked <= log.size() ? std::max(m_logCursor, checked) : m_logCursor;
  checked = log.size();
  for (std::size_t i = from; i < log.size(); ++i) {
    const std::string line = logLine(log[i], sourceLanguage());
    if (line.find(expect.text) != std::string::npos) {
      throw ExpectationFailed(
          fmt::format("log line {} contains \"{}\": {}", i + 1, shownText(expect.text), line));
    }
  }
}

void ScenarioRunner::checkAllDrawsUsed() const {
  const std::size_t unused = m_rng->remaining();
  if (unused == 0) {
    return;
  }
  // The unused draws are the last ones supplied: name the line of the first.
  std::size_t total = 0;
  for (const DrawsLine& d : m_drawsLines) {
    total += d.count;
  }
  // Say two draws lines supply 3 and 2 and one draw is left: the first unused has index 4, the
  // first line takes off 3, and index 1 falls in the second line, reported as its draw 2.
  std::size_t firstUnused = total - unused;
  for (const DrawsLine& d : m_drawsLines) {
    if (firstUnused < d.count) {
      throw ScenarioError(
          d.line, fmt::format("draws: {} scripted draw{} never drawn (the rules drew fewer than "
                              "the script expected; the first unused is draw {} of this line)",
                              unused, unused == 1 ? " was" : "s were", firstUnused + 1));
    }
    firstUnused -= d.count;
  }
}

}  // namespace saikoro
