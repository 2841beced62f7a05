#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/scenario/script.hpp"
#include "app/state_container.hpp"
#include "core/rng.hpp"

namespace saikoro {

class AudioSink;

// Plays a parsed script through a real state container and controller. The
// run is made at the first command that needs it, for the preset the script
// chose, with a random source that answers from the script's draws.
class ScenarioRunner {
 public:
  explicit ScenarioRunner(AudioSink* sounds = nullptr);

  // Runs every command in order, then checks that every scripted draw was
  // used. Throws ScenarioError ("line N: ...") at the first failure; the
  // state stays as that command left it.
  void run(const Script& script);

  bool hasRun() const { return m_container.hasGame(); }
  // The run's current state; makes the run when no command has made it.
  const GameState& state();

 private:
  void execute(const ScriptCommand& command);
  void checkAllDrawsUsed() const;
  void expectValue(const scenario::Expect& expect);
  void expectLog(const scenario::ExpectLog& expect);
  void expectNoLog(const scenario::ExpectNoLog& expect);

  ScriptedRng* m_rng = nullptr;
  std::unique_ptr<ScriptedRng> m_rngBeforeRun;
  StateContainer m_container;
  struct DrawsLine {
    int line;
    std::size_t count;
  };
  std::vector<DrawsLine> m_drawsLines;
  std::size_t m_logCursor = 0;
  // For each text an expect-no-log looked for: how many of the log's lines
  // are known not to hold it, so that no line is searched twice for it.
  std::unordered_map<std::string, std::size_t> m_linesWithout;
};

}  // namespace saikoro
