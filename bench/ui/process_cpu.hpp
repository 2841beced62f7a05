#pragma once

#include <benchmark/benchmark.h>

namespace saikoro {

// Google Benchmark's CPU time is the main thread's alone, but Qt hands work
// to its pooled threads (smooth scaling of large pictures) and the autosave
// writes on a thread of its own. Beside it, this reports per iteration the
// CPU of the whole process, every thread, from getrusage(RUSAGE_SELF), as
// "process_cpu_ms", and the main thread's in the same unit as
// "main_thread_cpu_ms". Make it just before the benchmark's loop: measuring
// starts when it is made and ends when it goes. Inside the loop, pause() and
// resume() also pause the benchmark's own timing.
class ProcessCpu {
 public:
  explicit ProcessCpu(benchmark::State& state);
  ~ProcessCpu();
  ProcessCpu(const ProcessCpu&) = delete;
  ProcessCpu& operator=(const ProcessCpu&) = delete;

  void pause();
  void resume();

 private:
  void start();
  void stop();

  benchmark::State& m_state;
  double m_processStart = 0;
  double m_threadStart = 0;
  double m_process = 0;
  double m_thread = 0;
};

}  // namespace saikoro
