// The search under design criteria of one problem over the shipped table,
// for each load type: every section judged on the exact beam with its own
// weight (bending per unbraced length, shear, live and total deflection),
// then sorted, with the classic columns of the passing ones.

#include <benchmark/benchmark.h>

#include <string>

#include "selection/AiscCriteria.h"
#include "selection/CriteriaSelection.h"
#include "tests/bench/BenchProblems.h"

namespace {

void criteriaSelectionOfLoadType(benchmark::State& state) {
  static torva::BeamTable table;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const torva::Problem problem = torva::benchProblem(static_cast<int>(state.range(0)));
  const torva::DesignCriteria criteria{
      .liveLimit = 360, .totalLimit = 240, .liveShare = 0.6, .unbraced = 5};
  torva::CriteriaRows rows;
  std::string message;
  for (auto _ : state) {
    const torva::CriteriaOutcome outcome =
        torva::selectByCriteria(problem, table, criteria, rows, message);
    benchmark::DoNotOptimize(outcome);
    benchmark::ClobberMemory();
  }
  state.counters["passing"] = static_cast<double>(rows.passing.size());
}

// The same search under AISC 360 (--check aisc360), with the properties
// table beside the shipped beam table.
void aiscSelectionOfLoadType(benchmark::State& state) {
  static torva::BeamTable table;
  static torva::SectionTable properties;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure) &&
                             torva::loadSectionTableFor(table, properties, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const torva::Problem problem = torva::benchProblem(static_cast<int>(state.range(0)));
  const torva::DesignCriteria criteria{.method = torva::DesignMethod::Aisc360,
                                       .liveLimit = 360,
                                       .totalLimit = 240,
                                       .liveShare = 0.6,
                                       .unbraced = 5};
  const torva::CheckMethod method = torva::aiscCheckMethod(properties);
  torva::CriteriaRows rows;
  std::string message;
  for (auto _ : state) {
    const torva::CriteriaOutcome outcome =
        torva::selectByCriteria(problem, table, criteria, rows, message, method);
    benchmark::DoNotOptimize(outcome);
    benchmark::ClobberMemory();
  }
  state.counters["passing"] = static_cast<double>(rows.passing.size());
}

}  // namespace

BENCHMARK(criteriaSelectionOfLoadType)->DenseRange(1, 33)->Unit(benchmark::kMicrosecond);
BENCHMARK(aiscSelectionOfLoadType)->DenseRange(1, 33)->Unit(benchmark::kMicrosecond);
