#include "process_cpu.hpp"

#include <sys/resource.h>

#include <ctime>

namespace saikoro {

namespace {

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

ProcessCpu::ProcessCpu(benchmark::State& state) : m_state(state) {
  start();
}

ProcessCpu::~ProcessCpu() {
  stop();
  const auto perIteration = [](double secondsSpent) {
    return benchmark::Counter(secondsSpent * 1e3, benchmark::Counter::kAvgIterations);
  };
  m_state.counters["process_cpu_ms"] = perIteration(m_process);
  m_state.counters["main_thread_cpu_ms"] = perIteration(m_thread);
}

void ProcessCpu::pause() {
  stop();
  m_state.PauseTiming();
}

void ProcessCpu::resume() {
  m_state.ResumeTiming();
  start();
}

void ProcessCpu::start() {
  m_processStart = processCpuSeconds();
  m_threadStart = threadCpuSeconds();
}

void ProcessCpu::stop() {
  m_process += processCpuSeconds() - m_processStart;
  m_thread += threadCpuSeconds() - m_threadStart;
}

}  // namespace saikoro
