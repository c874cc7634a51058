// A scripted run of 500 problems through the in-memory console: the header
// once, then 500 problems over the 33 load types in turn, each answered
// from the designation on and left with N, the last one with Q.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/ProgramFlow.h"
#include "app/Session.h"
#include "console/Console.h"
#include "console/MemoryBackEnd.h"
#include "console/Printer.h"
#include "tests/bench/BenchProblems.h"

namespace {

constexpr int kProblems = 500;

std::vector<std::string> scriptOfProblems() {
  std::vector<std::string> script = {"Brix Engineering", "J. Doe", "Bench", "2024-01-01", "E", "Y"};
  for (int n = 1; n <= kProblems; ++n) {
    torva::appendProblemAnswers(script, (n - 1) % 33 + 1, n);
    script.emplace_back(n < kProblems ? "N" : "Q");
  }
  return script;
}

void scriptedRun(benchmark::State& state) {
  static torva::Session session;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(session.table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const std::vector<std::string> script = scriptOfProblems();
  for (auto _ : state) {
    torva::MemoryBackEnd backEnd(script);
    torva::Console console(backEnd);
    torva::MemoryPrinter printer;
    try {
      torva::runProblems(console, printer, session);
    } catch (const torva::InputEnded&) {
      state.SkipWithError("the script ran out before Q");
      return;
    }
    if (backEnd.remaining() != 0) {
      state.SkipWithError("the run quit with answers left");
      return;
    }
    benchmark::DoNotOptimize(console.screen());
  }
  state.counters["problems"] = kProblems;
  // Shown as the time of one problem.
  state.counters["per_problem"] = benchmark::Counter(
      kProblems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(scriptedRun)->Unit(benchmark::kMillisecond);
