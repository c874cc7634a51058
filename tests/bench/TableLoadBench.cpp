// Loading the shipped table as the program does at start: open, read every
// record into the index with its checks, close.

#include <benchmark/benchmark.h>

#include <string>

#include "table/BeamTable.h"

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
