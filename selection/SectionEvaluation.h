// One section judged under the design criteria: per check its demand and
// capacity, their ratio (the utilisation), whether it passes, and the check
// that governs. This record is the seam between a method of checking (the
// classic allowable stresses of ClassicCriteria.h; another code's checks
// later) and the search and the layouts, which read only what is here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadEnvelope.h"
#include "analysis/Problem.h"
#include "analysis/SuperposedBeam.h"
#include "checks/AiscSectionCheck.h"
#include "checks/ClassicAllowable.h"
#include "checks/WebBearing.h"
#include "selection/DesignCriteria.h"
#include "table/BeamTable.h"

namespace torva {

// The checks, in the order in which a failure is named first.
enum class CheckKind { Bending, Shear, LiveDeflection, TotalDeflection, Web };
inline constexpr std::size_t kCheckKinds = 5;

// "bending", "shear", "live deflection", "total deflection", "web".
std::string_view checkName(CheckKind kind);

// What demand and capacity measure.
enum class CheckUnit {
  Stress,      // ksi
  Deflection,  // in; the capacity is the deflection the limit allows
  Moment,      // kip-in (the AISC 360 method's bending)
  Force,       // kips (the AISC 360 method's shear, the web under a force)
};

struct CheckResult {
  bool asked = false;  // false: not among the criteria (no limit given); it never governs
  CheckUnit unit = CheckUnit::Stress;
  double demand = 0;       // in size
  double capacity = 0;     // > 0; 0 for a section outside the AISC 360 check
  double utilisation = 0;  // demand / capacity; then infinity
  bool passes = true;      // demand <= capacity
  // A deflection limit span/N: N, and the length it is taken on (the span,
  // or twice a cantilever's or an overhang's length).
  double N = 0;
  double limitLength = 0;
  // The load combination (or deflection case) that governs this check, as
  // the outputs name it: "D + 0.75L + 0.75S". Empty for a beam whose loads
  // have no source, checked for its entered loads as they stand.
  std::string combination{};
};

// One case of a beam with its largest moment and shear in size, with the
// section's own weight: kip-in, kips.
struct CaseDemand {
  std::string name{};
  double M = 0, V = 0;
};

// The bending check of the classic method: the unbraced length that
// governs, its allowable stress and the moment on it.
struct ClassicBendingDetail {
  double Lb = 0;  // in; 0 for a flange braced throughout
  double Lc = 0;  // in
  double Cb = 1;
  ClassicBending rule = ClassicBending::Compact;
  double M = 0;      // kip-in, the largest moment in size on that length
  double Sxreq = 0;  // in^3: M / Fb
};

// The AISC 360 method's check of the section (AiscCriteria.h), in full for
// the report, and its metric designation.
struct AiscDetail {
  AiscSectionCheck check;
  std::string metric;  // "W410X38.8"; "" when the properties table has none
};

// The web under the reactions and point loads (WebCriteria.h), in full for
// the report.
struct WebDetail {
  BeamWebChecks checks;
  WebRules rules = WebRules::Aisc360Asd;
};

struct SectionEvaluation {
  std::array<CheckResult, kCheckKinds> checks{};  // by CheckKind
  ClassicBendingDetail bending;
  double V = 0;  // kip, the largest shear in size
  CheckKind governing = CheckKind::Bending;
  double utilisation = 0;           // of the governing check
  bool passes = false;              // every check asked passes
  std::optional<AiscDetail> aisc;   // under the AISC 360 method alone
  std::vector<CaseDemand> cases{};  // each load combination's; empty without sources
  std::optional<WebDetail> web;     // when the web checks are in force
};

inline const CheckResult& checkOf(const SectionEvaluation& evaluation, CheckKind kind) {
  return evaluation.checks[static_cast<std::size_t>(kind)];
}
inline CheckResult& checkOf(SectionEvaluation& evaluation, CheckKind kind) {
  return evaluation.checks[static_cast<std::size_t>(kind)];
}

// Sets governing, utilisation and passes from the checks: the asked check
// of the largest utilisation governs, the earlier one on a tie within a
// part in 10^12 (checks/Governing.h); the
// section passes when every asked check does.
void settleEvaluation(SectionEvaluation& evaluation);

// Takes the strength checks of `one`, the evaluation under the load
// combination `combination`, into the envelope `into`: bending (with its
// detail, and under AISC 360 the flexure of its check) and shear (with V,
// and the shear of the AISC 360 check) each from the combination of the
// larger utilisation, the earlier one on a tie; `first` takes both.
void takeEnvelope(const SectionEvaluation& one, const std::string& combination, bool first,
                  SectionEvaluation& into);

// The first asked check that fails, in the order of CheckKind; null when
// the section passes.
const CheckResult* firstFailure(const SectionEvaluation& evaluation, CheckKind& kind);

// The beam a method of checking judges each section on: the lead row of
// the beam (Fy, the units, the own-weight answer) and the entered loads on
// the exact beam (analysis/BeamModel.h) without the own weight, which each
// section adds as its own over the whole length. Internal units.
//
// A beam whose loads have sources (or one designed by LRFD) has the
// envelope of its cases (analysis/LoadEnvelope.h): then each strength check
// takes the envelope of the load combinations with pattern live load, the
// live deflection limit judges the live case and the total limit the total
// case, and `applied` is not read.
//
// A beam of the user's choice may have a bracing layout: the points that
// brace the compression flange besides the supports (and the points of a
// spacing, when the criteria give one too).
struct BendingPlan;     // SectionDiagrams.h
struct SuperposedPlan;  // SectionDiagrams.h

struct CheckedBeam {
  const Problem* lead = nullptr;
  BeamDefinition applied;
  std::shared_ptr<const LoadEnvelope> envelope{};  // null: the entered loads as they stand
  std::optional<std::vector<double>> braces{};     // in; none: no bracing layout
  // With the envelope: its bending diagrams planned once under the
  // criteria (SectionDiagrams.h); null: planned for each section.
  std::shared_ptr<const BendingPlan> bending{};
  // The entered loads solved once for every section
  // (analysis/SuperposedBeam.h), where they stand as entered: each
  // section's beam is then a sum, not a solve, with the same checks to the
  // rounding of the sums; null: each section's beam solved.
  const SuperposedBeam* superposed = nullptr;
  // With `superposed`: its diagrams and deflections planned once under the
  // criteria (SectionDiagrams.h), so that each section is judged by sums of
  // values worked out once; null: worked out for each section.
  const SuperposedPlan* plan = nullptr;
};

// The beam of one problem: its load type's beam (beamModelOf).
CheckedBeam checkedBeamOf(const Problem& problem);

// The entered loads of `beam` with an own weight `weight` (kip/in) over
// the whole length, stiffness EI: the sum of beam.superposed when it is
// given, else `applied` solved. Returns false with "the beam cannot be
// solved: ..." when it cannot.
bool solveWithWeight(const CheckedBeam& beam, float weight, double EI, BeamSolution& solution,
                     std::string& message);

// A method of checking: judges section `row` of the table (its record
// `section`) on `beam` under the criteria. Returns false with a message
// when the section cannot be judged (the beam cannot be solved, a value
// comes out not finite); a section that fails a check is no such fault.
// A method reads only its arguments (and the tables it was made with), so
// that it may judge from several threads at once.
using CheckMethod = std::function<bool(const CheckedBeam& beam, const DesignCriteria& criteria,
                                       std::int16_t row, const BeamRecord& section,
                                       SectionEvaluation& evaluation, std::string& message)>;

}  // namespace torva
