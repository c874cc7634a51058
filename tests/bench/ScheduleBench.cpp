// A schedule of 10,000 beams designed with its CSV output: reading the file
// (already in memory), the rows, the beams, the design of each and the CSV
// text. Random load types, spans and loads within the rules of each load
// type; a third of the beams carry two or three load rows of one support
// group. The same schedule every run (a fixed seed).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "analysis/LoadType.h"
#include "app/ScheduleRun.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleTable.h"
#include "tests/bench/BenchProblems.h"
#include "testsupport/RandomSchedule.h"

namespace {

using torva::testsupport::ScheduleWriter;

constexpr int kBeams = 10000;

// A sink that counts what it is given and keeps none of it.
struct CountingSink : torva::ScheduleSink {
  std::size_t faults = 0;
  std::size_t tableBytes = 0;
  std::size_t csvBytes = 0;
  void fault(std::string_view) override { ++faults; }
  void table(std::string_view text) override { tableBytes += text.size(); }
  void csv(std::string_view text) override { csvBytes += text.size(); }
};

const torva::BeamTable* benchTable(benchmark::State& state) {
  static torva::BeamTable table;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return nullptr;
  }
  return &table;
}

// The schedule of 10,000 beams; with `criteria`, every row under
// --live-limit 360 --unbraced 10.
const std::string& benchSchedule(bool criteria) {
  static const std::string classic = ScheduleWriter(16).schedule(kBeams);
  static const std::string checked =
      ScheduleWriter(16).schedule(kBeams, ",live_limit,unbraced", ",360,10");
  return criteria ? checked : classic;
}

// One design of the whole schedule on `jobs` threads; false with the
// fault skipped into `state`.
bool designOnce(benchmark::State& state, const torva::BeamTable& table, bool criteria, int jobs,
                CountingSink& sink, torva::ScheduleTally& tally) {
  std::string fault;
  sink = CountingSink{};
  if (!torva::designSchedule(benchSchedule(criteria), "bench.csv", {}, table, nullptr, nullptr,
                             sink, tally, fault, {}, jobs)) {
    state.SkipWithError(fault.c_str());
    return false;
  }
  return true;
}

void countBeams(benchmark::State& state, const CountingSink& sink,
                const torva::ScheduleTally& tally) {
  state.counters["beams"] = static_cast<double>(tally.beams);
  state.counters["designed"] = static_cast<double>(tally.designed);
  state.counters["faults"] = static_cast<double>(sink.faults);
  state.counters["csv_bytes"] = static_cast<double>(sink.csvBytes);
}

// The schedule with its CSV output and its table, on one thread:
// state.range(0) = 1 under criteria.
void scheduleOfTenThousandBeams(benchmark::State& state) {
  const torva::BeamTable* table = benchTable(state);
  if (table == nullptr) return;
  const bool criteria = state.range(0) == 1;
  CountingSink sink;
  torva::ScheduleTally tally;
  for (auto _ : state) {
    if (!designOnce(state, *table, criteria, 1, sink, tally)) return;
    benchmark::ClobberMemory();
  }
  countBeams(state, sink, tally);
  state.counters["beams_per_s"] = benchmark::Counter(static_cast<double>(tally.beams),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

// The same schedule on one thread and on every core the run may use, in
// turn in each iteration, so that the load of the machine falls on both:
// the counters one_core_s and all_cores_s are the mean of each, `cores`
// the threads of the second, `ratio` all cores over one.
void scheduleOnEveryCore(benchmark::State& state) {
  const torva::BeamTable* table = benchTable(state);
  if (table == nullptr) return;
  const bool criteria = state.range(0) == 1;
  CountingSink sink;
  torva::ScheduleTally tally;
  double one = 0;
  double all = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!designOnce(state, *table, criteria, 1, sink, tally)) return;
    const Clock::time_point middle = Clock::now();
    if (!designOnce(state, *table, criteria, 0, sink, tally)) return;
    one += std::chrono::duration<double>(middle - start).count();
    all += std::chrono::duration<double>(Clock::now() - middle).count();
  }
  const double n = static_cast<double>(state.iterations());
  countBeams(state, sink, tally);
  state.counters["one_core_s"] = one / n;
  state.counters["all_cores_s"] = all / n;
  state.counters["cores"] = torva::scheduleJobsOf(0);
  state.counters["ratio"] = all / one;
}

}  // namespace

BENCHMARK(scheduleOfTenThousandBeams)
    ->ArgName("criteria")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(scheduleOnEveryCore)
    ->ArgName("criteria")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
