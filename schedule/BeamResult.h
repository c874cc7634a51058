// The outcome of one beam of a schedule, as its outputs show it: the section
// chosen with its values, or why the beam was not designed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/Problem.h"
#include "schedule/ScheduleFault.h"
#include "schedule/ScheduleFile.h"
#include "selection/CandidateList.h"

namespace torva {

// The check that governs the chosen section: the one of the largest demand
// over capacity.
enum class Governing {
  Bending,  // Sx req / Sx: the design moment at 0.66 Fy
  Shear,    // fv / Fv: the web shear at 0.4 Fy
};

// "bending", "shear".
std::string_view governingText(Governing governing);

struct BeamResult {
  const ScheduleRow* lead = nullptr;  // the beam's first row, as typed
  std::size_t rowCount = 0;           // its load rows
  std::string loadTypes;              // "1", or "1+7" for a beam of two rows
  bool designed = false;
  RowFault fault;  // when not designed

  CandidateRow chosen;    // the chosen section and its checks
  float utilisation = 0;  // the largest of Sx req / Sx and fv / Fv
  Governing governing = Governing::Bending;
  bool deflectionKnown = false;  // false for a load type without a deflection formula
  double spanRatio = 0;          // span / deflection, when known
};

// Completes `result` from a candidate list of the beam (problem in internal
// units: its span divides the deflection): the chosen section is the
// first listed row that meets its own Sx req, the economy section of the
// dialogue. With no such row the beam is not designed, its fault naming
// the beam. Equal utilisations of bending and shear name bending.
void chooseFromCandidates(const Problem& problem, const CandidateList& candidates,
                          bool deflectionKnown, BeamResult& result);

// Marks `result` as not designed for a fault of the beam as a whole
// ("beam B-3: reason"), on the line of its first row.
void beamNotDesigned(BeamResult& result, std::string reason);

}  // namespace torva
