// The search under design criteria of one problem over the shipped table,
// for each load type: every section judged on the exact beam with its own
// weight (bending per unbraced length, shear, live and total deflection),
// then sorted, with the classic columns of the passing ones.

#include <benchmark/benchmark.h>
#include <time.h>

#include <string>
#include <vector>

#include "analysis/DesignLoads.h"
#include "selection/AiscCriteria.h"
#include "selection/BeamSelection.h"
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

// The three searches of the targets over the 33 load types in turn, each
// problem of every load type once an iteration, all three in the same run
// so that the load of the machine falls on each: the classic design pass,
// the search under criteria (live 360 on 0.6, total 240, braced at 5 ft)
// and the same under AISC 360. Counters: the mean time of one search of
// each kind (us, CPU time of this thread), and each under criteria over
// the classic.
void searchesOverTheLoadTypes(benchmark::State& state) {
  static torva::BeamTable table;
  static torva::SectionTable properties;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure) &&
                             torva::loadSectionTableFor(table, properties, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const torva::DesignCriteria criteria{
      .liveLimit = 360, .totalLimit = 240, .liveShare = 0.6, .unbraced = 5};
  torva::DesignCriteria aisc = criteria;
  aisc.method = torva::DesignMethod::Aisc360;
  const torva::CheckMethod aiscMethod = torva::aiscCheckMethod(properties);
  std::vector<torva::Problem> problems;
  for (int type = 1; type <= 33; ++type) problems.push_back(torva::benchProblem(type));

  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  };
  torva::DesignLoads loads;
  torva::SelectionState selection;
  torva::CandidateList candidates;
  torva::CriteriaRows rows;
  std::string message;
  double classicUs = 0, criteriaUs = 0, aiscUs = 0;
  for (auto _ : state) {
    for (const torva::Problem& problem : problems) {
      const double start = now();
      benchmark::DoNotOptimize(
          torva::designPass(problem, table, torva::kFirstBeamWeight, loads, selection, candidates));
      const double classicEnd = now();
      benchmark::DoNotOptimize(torva::selectByCriteria(problem, table, criteria, rows, message));
      const double criteriaEnd = now();
      benchmark::DoNotOptimize(
          torva::selectByCriteria(problem, table, aisc, rows, message, aiscMethod));
      const double aiscEnd = now();
      classicUs += classicEnd - start;
      criteriaUs += criteriaEnd - classicEnd;
      aiscUs += aiscEnd - criteriaEnd;
    }
  }
  const double searches = static_cast<double>(state.iterations()) * 33;
  state.counters["classic_us"] = classicUs / searches;
  state.counters["criteria_us"] = criteriaUs / searches;
  state.counters["aisc_us"] = aiscUs / searches;
  state.counters["criteria_over_classic"] = criteriaUs / classicUs;
  state.counters["aisc_over_classic"] = aiscUs / classicUs;
}

}  // namespace

BENCHMARK(searchesOverTheLoadTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(criteriaSelectionOfLoadType)->DenseRange(1, 33)->Unit(benchmark::kMicrosecond);
BENCHMARK(aiscSelectionOfLoadType)->DenseRange(1, 33)->Unit(benchmark::kMicrosecond);
