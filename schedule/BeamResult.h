// The outcome of one beam of a schedule, as its outputs show it: the section
// chosen with its values, or why the beam was not designed. The classic
// design chooses the economy section of its candidate list; under design
// criteria the lightest section that passes every check is chosen.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/Problem.h"
#include "schedule/ScheduleFault.h"
#include "schedule/ScheduleFile.h"
#include "selection/CandidateList.h"
#include "selection/CriteriaSelection.h"
#include "selection/SectionCapacity.h"
#include "selection/SectionEvaluation.h"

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
  std::string loads;                  // the loads of its rows as typed: "1: w=0.1; 7: P=10"
  bool designed = false;
  RowFault fault;  // when not designed

  // The chosen section and its checks as a candidate row holds them. Under
  // criteria M, V, Sx req (M / Fb), fv and Fv are those of the checks, and
  // so is the deflection when a limit is given (E = 29,000 ksi).
  CandidateRow chosen;
  int listed = 0;             // the chosen row's place in the list, from 1 (1 under criteria)
  std::int16_t tableRow = 0;  // the chosen section's row of the table
  float utilisation = 0;      // the largest demand over capacity
  std::string_view governs;   // the check of that demand: "bending", "shear", ...
  // The load combination (or deflection case) it governs under, for a beam
  // designed by source: "D + 0.75L + 0.75S"; empty otherwise.
  std::string combination;
  bool deflectionKnown = false;  // false for a load type without a deflection formula
  double spanRatio = 0;          // span (under a limit, its length) over the deflection, when known
                                 // (checks/DeflectionLimit.h: finite; kNoDeflectionRatio for none)
  bool singleDeflection = true;  // the deflection is the classic one, in single precision
  // The classic dX of the chosen section whatever the criteria: the total
  // load (with the own weight when included), E = 30,000 ksi, in
  // thousandths of an inch as the candidate rows hold it; known as
  // `deflectionKnown` was for the classic columns.
  float classicDeflection = 0;
  double classicSpanRatio = 0;  // span / classic dX, when known
  bool classicDeflectionKnown = false;

  bool underCriteria = false;
  SectionEvaluation evaluation;  // under criteria: the chosen section's checks

  // With --capacity: the chosen section's capacity (schedule/BeamCapacity.h),
  // when it could be worked out.
  bool capacityWorked = false;
  SectionCapacity capacity;

  // With --web-warnings, the web at the reactions and point loads where the
  // search did not check it (a classic design; criteria without the web
  // checks); both empty without the option:
  // `webWarnings` the warnings of a classic design whose chosen section
  // fails there, one for each force that fails, or the line saying that
  // the beam cannot be solved for them (report/WebBearingText.h); and
  // `webNotChecked` why the web was not checked at all, as
  // webNotCheckedText gives it. Both empty where the web passes or the
  // search checks it.
  std::vector<std::string> webWarnings;
  std::string webNotChecked;

  // The support reactions of the chosen section's beam, the loads of every
  // row with its own weight when included, in order of x (kips, up
  // positive; kip-in, clockwise on the beam positive); none when the beam
  // model could not solve it.
  std::vector<SupportReaction> reactions;
};

// Completes `result` from a candidate list of the beam (problem in internal
// units: its span divides the deflection): the chosen section is the
// first listed row that meets its own Sx req, the economy section of the
// dialogue. With no such row the beam is not designed, its fault naming
// the beam. Equal utilisations of bending and shear name bending. For a
// beam designed by source `combinations` names the strength cases the
// rows' momentCase and shearCase index (BeamDesign::combinations), and the
// combination of the governing check is kept.
void chooseFromCandidates(const Problem& problem, const CandidateList& candidates,
                          bool deflectionKnown, BeamResult& result,
                          std::span<const std::string> combinations = {});

// Completes `result` from the first passing section of a search under
// criteria (problem in internal units). The deflection shown is that of
// the total-load limit, else of the live-load limit, else the classic one
// of the section's candidate row (known as `deflectionKnown` says).
void chooseUnderCriteria(const Problem& problem, const CriteriaRow& first, bool deflectionKnown,
                         BeamResult& result);

// Marks `result` as not designed for a fault of the beam as a whole
// ("beam B-3: reason"), on the line of its first row.
void beamNotDesigned(BeamResult& result, std::string reason);

}  // namespace torva
