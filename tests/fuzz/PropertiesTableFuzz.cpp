// Fuzz target: any bytes as BEAMPROP.DAT, twice: as they are, and sealed
// (their check value made anew, as the table tool would write them), so
// that the checks behind the check value - the counts, the ranges of every
// record, each designation once, the match with the beam table row by row -
// are reached too. The reader must refuse what it cannot serve with one
// message naming the file, never crash. A table it accepts must keep the
// reader's promises: its check value that of its bytes, as many sections
// as its header counts, every record within the ranges of
// sectionPropertiesFault, no designation twice. A sealed table that matches
// the fixture beam table is then used by the AISC 360 search under bracing
// and a deflection limit: within the ranges, a section's properties must
// never make loads of a sane size "cannot be analysed", and every passing
// section's utilisation is a number from 0 to 1.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Problem.h"
#include "selection/AiscCriteria.h"
#include "selection/CriteriaSelection.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"
#include "table/SectionPropertiesWriter.h"
#include "tests/fuzz/FixtureTable.h"

namespace {

torva::BeamTable fixture;  // the fixture beam table, loaded once

[[noreturn]] void fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "properties table fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

const std::uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// The reader's promises of a table it accepted from `bytes`.
void checkAccepted(const std::string& bytes, const torva::SectionTable& table) {
  if (table.checkValue != torva::propertiesCheckValue({bytesOf(bytes), bytes.size()})) {
    fail("accepted with a check value that is not its bytes'");
  }
  if ((table.sections.size() + 1) * torva::kPropertiesRecordLength != bytes.size()) {
    fail("accepted with another number of sections than its size holds");
  }
  for (std::size_t i = 0; i < table.sections.size(); ++i) {
    const std::string fault = torva::sectionPropertiesFault(table.sections[i]);
    if (!fault.empty()) fail("accepted a record with a fault:", fault);
    for (std::size_t j = 0; j < i; ++j) {
      if (table.sections[j].section == table.sections[i].section) fail("a designation twice");
    }
  }
}

torva::Problem problem(std::int16_t loadType, std::int16_t includeWeight, float Fy, float l) {
  torva::Problem p;
  p.loadType = loadType;
  p.includeWeight = includeWeight;
  p.Fy = Fy;
  p.l = l;
  return p;
}

// The AISC 360 search over the fixture with `table`'s properties.
void searchWith(const torva::SectionTable& table) {
  torva::Problem simple = problem(1, 1, 50, 240);  // simple beam, uniform load
  simple.w = 0.1f;
  torva::Problem cantilever = problem(22, 0, 36, 120);  // a load at the free end
  cantilever.P = 5;
  torva::DesignCriteria criteria{.method = torva::DesignMethod::Aisc360};
  criteria.unbraced = 5;
  criteria.liveLimit = 360;
  const torva::CheckMethod method = torva::aiscCheckMethod(table);
  for (const torva::Problem& p : {simple, cantilever}) {
    torva::CriteriaRows rows;
    std::string message;
    const torva::CriteriaOutcome outcome =
        torva::selectByCriteria(p, fixture, criteria, rows, message, method);
    if (outcome == torva::CriteriaOutcome::NotAnalysed) {
      fail("properties within their ranges give loads that cannot be analysed:", message);
    }
    for (const torva::CriteriaRow& row : rows.passing) {
      const double u = row.evaluation.utilisation;
      if (!(u >= 0.0 && u <= 1.0)) fail("a passing section's utilisation", std::to_string(u));
    }
    for (const torva::CriteriaRow& row : rows.passedOver) {
      if (!(row.evaluation.utilisation > 1.0)) fail("a section passed over that passes");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("torva-fuzz-" + std::to_string(getpid()) + ".dat");
  std::string message;
  const bool loaded = torva::writeFixtureTable(path.string(), message) &&
                      torva::openBeamTableAt(fixture, path.string(), message) &&
                      torva::loadBeamIndex(fixture, message);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  if (!loaded) fail("the fixture table does not load:", message);
  fixture.path = "BEAMTAB.DAT";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const bool sealed : {false, true}) {
    if (sealed) torva::sealSectionTable(bytes);
    torva::SectionTable table;
    std::string message;
    if (!torva::readSectionTableBytes(bytes, "BEAMPROP.DAT", table, message)) {
      if (message.rfind("BEAMPROP.DAT: ", 0) != 0) fail("a refusal that does not name the file");
      if (!table.sections.empty()) fail("a refused table left sections");
      continue;
    }
    checkAccepted(bytes, table);
    if (!sealed) continue;
    if (!torva::checkSectionTableMatches(table, fixture, message)) {
      if (message.rfind("BEAMPROP.DAT: ", 0) != 0) fail("a mismatch that does not name the file");
      continue;
    }
    searchWith(table);
  }
  return 0;
}
