// A whole design of one problem over the shipped table, for each load type:
// analysis, search, weight iteration and the candidate list with every check
// and deflection.

#include <benchmark/benchmark.h>

#include <string>

#include "analysis/DesignLoads.h"
#include "selection/BeamSelection.h"
#include "selection/CandidateList.h"
#include "tests/bench/BenchProblems.h"

namespace {

void designPassOfLoadType(benchmark::State& state) {
  static torva::BeamTable table;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const torva::Problem problem = torva::benchProblem(static_cast<int>(state.range(0)));
  torva::DesignLoads loads;
  torva::SelectionState selection;
  torva::CandidateList candidates;
  if (torva::designPass(problem, table, torva::kFirstBeamWeight, loads, selection, candidates) !=
      torva::DesignOutcome::Selected) {
    state.SkipWithError("the problem is not designed");
    return;
  }
  for (auto _ : state) {
    const torva::DesignOutcome outcome =
        torva::designPass(problem, table, torva::kFirstBeamWeight, loads, selection, candidates);
    benchmark::DoNotOptimize(outcome);
    benchmark::ClobberMemory();
  }
  state.counters["candidates"] = candidates.shownCount;
}

}  // namespace

BENCHMARK(designPassOfLoadType)->DenseRange(1, 33)->Unit(benchmark::kMicrosecond);
