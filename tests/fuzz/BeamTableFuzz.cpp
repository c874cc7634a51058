// Fuzz target: any bytes as BEAMTAB.DAT. The reader must refuse a table it
// cannot serve with a message, never crash; a table it accepts must keep
// the promises of the loader (index and records agree, Sx never falls, every
// beam row has positive dimensions), every designation must give a finite
// weight, and a design over the table must come to an end.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/BeamSelection.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace {

using torva::BeamRecord;
using torva::BeamTable;

[[noreturn]] void fail(const char* what, int row) {
  std::fprintf(stderr, "beam table fuzz: %s (row %d)\n", what, row);
  std::abort();
}

// The rows the loader accepted, read back as the program reads them.
void checkLoadedTable(const BeamTable& table) {
  const int rowCount = table.index.rowCount;
  if (rowCount < 0 || rowCount >= torva::kMaxRecords) fail("row count out of range", rowCount);
  for (int n = 1; n <= rowCount + 1; ++n) {
    const BeamRecord& record = torva::readBeamRecord(table, static_cast<std::int16_t>(n));
    if (table.index.Sx[n] != record.Sx || table.index.flag[n] != record.flag) {
      fail("index and record disagree", n);
    }
    float weight = 0;
    const bool hasWeight = torva::sectionWeight(torva::sectionText(record.section), weight);
    if (!std::isfinite(weight) || (!hasWeight && weight != 0.0f)) fail("section weight", n);
    if (n > rowCount) {
      if (record.Sx != 0.0f) fail("terminating record with Sx not zero", n);
      break;
    }
    if (!(record.d > 0 && record.bf > 0 && record.tf > 0 && record.tw > 0 && record.Ix > 0)) {
      fail("beam row with a dimension not positive", n);
    }
    if (n > 1 && record.Sx < table.index.Sx[n - 1]) fail("Sx falls", n);
  }
  const BeamRecord& outside = torva::readBeamRecord(table, static_cast<std::int16_t>(rowCount + 2));
  if (outside.Sx != 0.0f || outside.flag != ' ') fail("a row past the table is not blank", 0);
}

// A simple beam of 20 ft under 0.1 kip/in with its own weight, designed over
// the fuzzed table, then S until the table has no further beams.
void designOver(const BeamTable& table) {
  torva::Problem problem;
  problem.loadType = 1;
  problem.includeWeight = 1;
  problem.Fy = 36;
  problem.l = 240;
  problem.w = 0.1f;
  torva::DesignLoads loads;
  torva::SelectionState selection;
  torva::CandidateList candidates;
  torva::DesignOutcome outcome =
      torva::designPass(problem, table, torva::kFirstBeamWeight, loads, selection, candidates);
  // Each S starts after the last economy row, so the table runs out.
  for (int pass = 0; outcome == torva::DesignOutcome::Selected; ++pass) {
    if (pass > table.index.rowCount) fail("S never reaches the end of the table", pass);
    if (candidates.shownCount < 0 || candidates.shownCount > torva::kMaxCandidates) {
      fail("candidate count out of range", candidates.shownCount);
    }
    if (selection.economyRow < 1 || selection.economyRow > table.index.rowCount) {
      fail("economy row outside the table", selection.economyRow);
    }
    outcome = torva::selectMoreBeams(problem, table, loads, selection, candidates);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static BeamTable table;  // some 40 KB: kept off the stack, as the program does
  std::vector<std::uint8_t> bytes(data, data + size);
  table.path = "BEAMTAB.DAT";
  // An empty buffer cannot back a memory stream; an empty file stands in.
  table.file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "rb");
  if (table.file == nullptr) return 0;

  std::string message;
  if (!torva::loadBeamIndex(table, message)) {
    if (message.empty()) fail("refused without a message", 0);
    if (table.file != nullptr) fail("refused table left open", 0);
    return 0;
  }
  checkLoadedTable(table);
  designOver(table);
  torva::closeBeamTable(table);
  return 0;
}
