// The design of a beam of the user's choice with pattern live load: five
// continuous spans (20, 24, 18, 22 and 20 ft) carrying ten loads, dead and
// live, designed under criteria with the own weight: every section of the
// shipped table judged on the envelope of the load combinations with the
// L of each span applied span by span, the live and total deflection of
// each span, the bending of each unbraced length (braced at the supports
// and every 5 ft, and where the flange needs it besides), then the classic
// columns of the passing ones. The envelope is built in each design.

#include <benchmark/benchmark.h>

#include <string>

#include "selection/AiscCriteria.h"
#include "selection/BeamDesign.h"
#include "tests/bench/BenchProblems.h"

namespace {

using enum torva::LoadShape;
using enum torva::LoadSource;

torva::LoadedBeam fiveSpans() {
  torva::LoadedBeam beam;
  const double ends[] = {0, 240, 528, 744, 1008, 1248};
  beam.length = ends[5];
  for (const double x : ends) beam.supports.push_back({x, torva::SupportKind::Pinned});
  const auto load = [](torva::LoadShape shape, double x, double x2, double w, double w2,
                       torva::LoadSource source) {
    return torva::BeamLoad{shape, x, x2, w, w2, {source, 1}};
  };
  beam.loads = {
      load(Uniform, 0, 1248, 0.05, 0.05, D),  load(Uniform, 0, 240, 0.06, 0.06, L),
      load(Uniform, 240, 528, 0.05, 0.05, L), load(Point, 384, 0, 8, 0, L),
      load(Uniform, 528, 744, 0.07, 0.07, L), load(Linear, 744, 1008, 0.02, 0.08, L),
      load(Point, 876, 0, 6, 0, D),           load(Uniform, 1008, 1248, 0.06, 0.06, L),
      load(Point, 120, 0, 5, 0, D),           load(Point, 1128, 0, 4, 0, L),
  };
  beam.braces = std::vector<double>{};  // the supports and the spacing
  return beam;
}

void loadedBeamDesign(benchmark::State& state) {
  static torva::BeamTable table;
  static torva::SectionTable properties;
  static std::string failure;
  static const bool loaded = torva::loadShippedTable(table, failure) &&
                             torva::loadSectionTableFor(table, properties, failure);
  if (!loaded) {
    state.SkipWithError(failure.c_str());
    return;
  }
  torva::Problem lead;
  lead.loadType = 0;
  lead.Fy = 50;
  lead.includeWeight = 1;
  const torva::LoadedBeam beam = fiveSpans();
  torva::BeamToDesign toDesign{{&lead, 1}};
  toDesign.beam = &beam;
  torva::DesignCriteria criteria{.liveLimit = 360, .totalLimit = 240, .unbraced = 5};
  if (state.range(0) == 1) criteria.method = torva::DesignMethod::Aisc360;
  const torva::DesignTables tables{&table, &properties};
  torva::DesignWork work;
  std::size_t passing = 0;
  for (auto _ : state) {
    const torva::BeamDesign design = torva::designBeam(toDesign, tables, criteria, 20, work);
    passing = design.criteriaRows.passing.size();
    benchmark::DoNotOptimize(passing);
    benchmark::ClobberMemory();
  }
  state.counters["passing"] = static_cast<double>(passing);
}

}  // namespace

// 0: the classic method under the criteria; 1: AISC 360.
BENCHMARK(loadedBeamDesign)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
