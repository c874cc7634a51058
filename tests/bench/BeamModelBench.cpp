// The exact beam: one solve, and one solve with the extremes, of beam
// diagrams with a few loads. The solution record is reused from beam to
// beam, as a design of many beams reuses it.

#include <benchmark/benchmark.h>

#include <string>

#include "analysis/BeamModel.h"

namespace {

constexpr double kEI = 3.0e6;  // 30000 ksi × 100 in⁴

torva::BeamDefinition benchBeam(int kind) {
  using torva::SupportKind;
  switch (kind) {
    case 0:  // simple span, uniform load
      return {240,
              {{0, SupportKind::Pinned}, {240, SupportKind::Pinned}},
              {},
              {},
              {{0, 240, 0.1, 0.1}}};
    case 1:  // propped cantilever, two point loads and a partial rising load
      return {240,
              {{0, SupportKind::Fixed}, {240, SupportKind::Pinned}},
              {{80, 10}, {170, 6}},
              {},
              {{30, 200, 0.05, 0.15}}};
    default:  // two equal spans overhanging, point loads, an end moment, two uniform loads
      return {300,
              {{0, SupportKind::Pinned}, {120, SupportKind::Pinned}, {240, SupportKind::Pinned}},
              {{60, 8}, {200, 5}, {300, 2}},
              {{0, -40}},
              {{0, 300, 0.1, 0.1}, {120, 240, 0.2, 0.2}}};
  }
}

void solveBeamOfKind(benchmark::State& state) {
  const torva::BeamDefinition beam = benchBeam(static_cast<int>(state.range(0)));
  const bool extremes = state.range(1) != 0;
  torva::BeamSolution solution;
  std::string message;
  for (auto _ : state) {
    if (!torva::solveBeam(beam, kEI, solution, message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    if (extremes) {
      const torva::BeamExtremes found = torva::beamExtremes(solution);
      benchmark::DoNotOptimize(found);
    }
    benchmark::DoNotOptimize(solution.segments.data());
    benchmark::ClobberMemory();
  }
  state.counters["segments"] = static_cast<double>(solution.segments.size());
}

}  // namespace

BENCHMARK(solveBeamOfKind)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"beam", "extremes"})
    ->Unit(benchmark::kNanosecond);
