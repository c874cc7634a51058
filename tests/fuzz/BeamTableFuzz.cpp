// Fuzz target: any bytes as BEAMTAB.DAT, up to whole tables of the largest
// size the loader reads (the length limit is raised to 80 KB unless one is
// given). The reader must refuse a table it cannot serve with a message,
// never crash; a table it accepts must keep the promises of the loader
// (index and records agree, Sx never falls, every beam row within the
// loader's ranges, flags and designations printable), every designation
// must give a finite weight, and designs over the table of several load
// types must come to an end and keep the engineering invariants:
// - a table it accepts is never reported as loads that cannot be analysed
//   (every problem here has loads of a sane size), nor gives a result that
//   cannot be shown, in English or SI units;
// - every value of a shown row is finite and no shown row has a negative
//   Sx req (every load here is positive);
// - the last shown row meets its own Sx req, and the rows of the group
//   after it do not (the list rule: rows before the last shown one may fall
//   short of their own Sx req, as a heavier section asks more).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/DesignLoads.h"
#include "analysis/Problem.h"
#include "selection/BeamSelection.h"
#include "selection/CandidateList.h"
#include "table/BeamTable.h"
#include "tests/fuzz/ResultInvariants.h"

namespace {

using torva::BeamRecord;
using torva::BeamTable;

[[noreturn]] void fail(const char* what, int row) {
  std::fprintf(stderr, "beam table fuzz: %s (row %d)\n", what, row);
  std::abort();
}

bool within(float value, float least, float most) { return value >= least && value <= most; }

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
    if (weight < 0.0f) fail("a negative weight in a designation", n);
    using torva::kMaxLength;
    using torva::kMinLength;
    if (!within(record.d, kMinLength, kMaxLength) || !within(record.bf, kMinLength, kMaxLength) ||
        !within(record.tf, kMinLength, kMaxLength) || !within(record.tw, kMinLength, kMaxLength) ||
        !within(record.Ix, torva::kMinIx, torva::kMaxIx) ||
        !within(std::fabs(record.Sx), torva::kMinSx, torva::kMaxSx)) {
      fail("beam row with a value out of range", n);
    }
    if (record.flag < ' ' || record.flag > '~') fail("a flag that does not print", n);
    for (const char c : record.section) {
      if (c < ' ' || c > '~') fail("a designation that does not print", n);
    }
    if (n > 1 && record.Sx < table.index.Sx[n - 1]) fail("Sx falls", n);
  }
  const BeamRecord& outside = torva::readBeamRecord(table, static_cast<std::int16_t>(rowCount + 2));
  if (outside.Sx != 0.0f || outside.flag != ' ') fail("a row past the table is not blank", 0);
}

// Problems of several load types with loads of a sane size, from a few
// kip-in to more than the heaviest rolled section can carry, some with the
// beam's own weight.
std::vector<torva::Problem> problems() {
  const auto problem = [](std::int16_t loadType, std::int16_t includeWeight, float Fy, float l) {
    torva::Problem p;
    p.loadType = loadType;
    p.includeWeight = includeWeight;
    p.Fy = Fy;
    p.l = l;
    return p;
  };
  std::vector<torva::Problem> list;
  torva::Problem p = problem(1, 1, 36, 240);  // simple beam, uniform load
  p.w = 0.1f;
  list.push_back(p);
  p = problem(7, 0, 50, 60);  // simple beam, small load at the centre
  p.P = 0.5f;
  list.push_back(p);
  p = problem(8, 1, 36, 300);  // simple beam, load at any point
  p.P = 40;
  p.a = 100;
  p.b = 200;
  list.push_back(p);
  p = problem(14, 1, 50, 360);  // fixed and supported, load at any point
  p.P = 25;
  p.a = 120;
  p.b = 240;
  list.push_back(p);
  p = problem(19, 1, 36, 120);  // cantilever, uniform load
  p.w = 0.05f;
  list.push_back(p);
  p = problem(22, 0, 36, 240);  // cantilever, a load beyond the heaviest section
  p.P = 200;
  list.push_back(p);
  p = problem(24, 1, 36, 240);  // overhanging, uniform load
  p.w = 0.08f;
  p.a = 60;
  list.push_back(p);
  p = problem(32, 1, 50, 300);  // end moments
  p.w = 0.05f;
  p.M1 = 300;
  p.M2 = 150;
  list.push_back(p);
  return list;
}

// Each problem designed over the fuzzed table, then S until the table has
// no further beams.
void designOver(const BeamTable& table) {
  for (const torva::Problem& problem : problems()) {
    torva::DesignLoads loads;
    torva::SelectionState selection;
    torva::CandidateList candidates;
    torva::DesignOutcome outcome =
        torva::designPass(problem, table, torva::kFirstBeamWeight, loads, selection, candidates);
    // Each S starts after the last economy row, so the table runs out.
    for (int pass = 0; outcome == torva::DesignOutcome::Selected; ++pass) {
      if (pass > table.index.rowCount) fail("S never reaches the end of the table", pass);
      if (selection.economyRow < 1 || selection.economyRow > table.index.rowCount) {
        fail("economy row outside the table", selection.economyRow);
      }
      int row = 0;
      if (const char* fault = torva::findResultFault(problem, selection, candidates, true, row)) {
        fail(fault, row);
      }
      outcome = torva::selectMoreBeams(problem, table, loads, selection, candidates);
    }
    if (outcome == torva::DesignOutcome::NotFinite) {
      fail("a table the loader accepts is reported as loads that cannot be analysed",
           problem.loadType);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Whole tables: let inputs grow to a little more than 1000 records.
  static std::vector<char*> args;
  bool hasMaxLen = false;
  for (int i = 0; i < *argc; ++i) {
    args.push_back((*argv)[i]);
    hasMaxLen = hasMaxLen || std::strncmp((*argv)[i], "-max_len=", 9) == 0;
  }
  static char maxLen[] = "-max_len=81920";
  if (!hasMaxLen) args.insert(args.begin() + 1, maxLen);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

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
    if (message.compare(0, 13, "BEAMTAB.DAT: ") != 0)
      fail("a refusal that does not name the file", 0);
    if (table.file != nullptr) fail("refused table left open", 0);
    if (table.checked) fail("a refused table marked as checked", 0);
    return 0;
  }
  checkLoadedTable(table);
  designOver(table);
  torva::closeBeamTable(table);
  return 0;
}
