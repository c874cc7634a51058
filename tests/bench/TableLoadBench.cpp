// Loading the shipped table as the program does at start: open, read every
// record into the index with its checks, close.

#include <benchmark/benchmark.h>

#include <string>

#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace {

void loadTable(benchmark::State& state) {
  static torva::BeamTable table;
  std::string message;
  for (auto _ : state) {
    if (!torva::openBeamTableAt(table, TORVA_SHIPPED_TABLE, message) ||
        !torva::loadBeamIndex(table, message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    benchmark::DoNotOptimize(table.index.rowCount);
    torva::closeBeamTable(table);
  }
  state.counters["rows"] = table.index.rowCount;
}

}  // namespace

BENCHMARK(loadTable)->Unit(benchmark::kMicrosecond);

namespace {

// The start of a run under --check aisc360: the beam table as above, then
// the properties table beside it, read whole, its check value and ranges
// checked and matched with the beam table row by row.
void loadBothTables(benchmark::State& state) {
  static torva::BeamTable table;
  static torva::SectionTable properties;
  std::string message;
  for (auto _ : state) {
    if (!torva::openBeamTableAt(table, TORVA_SHIPPED_TABLE, message) ||
        !torva::loadBeamIndex(table, message) ||
        !torva::loadSectionTableFor(table, properties, message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    benchmark::DoNotOptimize(properties.sections.data());
    torva::closeBeamTable(table);
  }
  state.counters["sections"] = static_cast<double>(properties.sections.size());
}

}  // namespace

BENCHMARK(loadBothTables)->Unit(benchmark::kMicrosecond);
