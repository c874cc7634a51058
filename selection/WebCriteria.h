// The web under the reactions and point loads of a beam (checks/WebBearing.h)
// as a design takes it: in the search under criteria as one more check of
// each section, and in a classic design as a warning on its chosen section.
//
// In force: under AISC 360 unless --no-web-checks, by J10.2 and J10.3
// (Omega, or phi on the factored loads by LRFD); under the classic method
// with --web-checks, by the 1989 rules K1.3 and K1.4. Bearing lengths:
// --bearing at the supports (k of each section without it) and
// --load-bearing under the point loads (0 without it), as typed in in (mm
// in SI). Each section is checked on the exact beam of the entered loads,
// or of each load combination of a beam by source, with its own weight as
// the problem includes it (the own weight brings no concentrated force but
// adds to the reactions).
#pragma once

#include <cstdint>
#include <string>

#include "analysis/BeamModel.h"
#include "analysis/Problem.h"
#include "checks/WebBearing.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// True when the criteria check the web, as said above.
bool webChecksInForce(const DesignCriteria& criteria);

// True unless --no-web-checks: the web is checked in some way, in the
// search where webChecksInForce says so, and otherwise by the warning of
// a classic design.
bool webChecksAsked(const DesignCriteria& criteria);

// The rules of the criteria's method: AISC 360 by allowable strength or by
// LRFD as the basis asks, or the 1989 rules of the classic method.
WebRules webRulesOf(const DesignCriteria& criteria);

// The bearing lengths of the criteria in inches, for a problem in English
// (in) or SI (mm) units.
WebBearings webBearingsOf(const DesignCriteria& criteria, const Problem& problem);

// The web checks of `section`, its properties `found`, on `beam` with the
// section's own weight as the lead row includes it. On the entered loads:
// the beam `solved` with that weight, or solved here when it is null. On
// the envelope of the cases of a beam by source (any list of cases,
// pattern live load among them): each reaction and each point load at its
// largest over the cases, each force named by its own case
// (BeamWebForce::combination), and checked as that force; at one place on
// one bearing both limits of a force are its size over a strength that
// does not depend on it, so that case is the worst for yielding and
// crippling alike, and needs the longest bearing. The section passes when
// every force passes. Returns false with a message naming the section when
// the beam cannot be solved or a force cannot be checked.
bool sectionWebChecks(const SectionProperties& found, const CheckedBeam& beam,
                      const BeamRecord& section, const WebBearings& bearings, WebRules rules,
                      const BeamSolution* solved, BeamWebChecks& checks, std::string& message);

// Adds the web to `evaluation` and settles it again: CheckKind::Web, in
// kips, the force of the largest ratio against its available strength
// (the limit of the larger ratio), passing when every force passes, under
// that force's case ("" for the entered loads); and the detail for the
// report.
void addWebCheck(const BeamWebChecks& checks, WebRules rules, SectionEvaluation& evaluation);

// The classic method with the web checks in force: evaluateClassicCriteria,
// then the web by the 1989 rules, the properties from `properties` (which
// must outlive the method).
CheckMethod classicWebCheckMethod(const SectionTable& properties);

// The web of a classic design's chosen section, by the 1989 rules on the
// bearing lengths of a run without options (k at the supports, none under
// the loads), or why it was not checked.
enum class ClassicWebState {
  Made,
  SwitchedOff,        // --no-web-checks
  NoPropertiesTable,  // the run has none that matches the beam table
  NotSolved,          // the exact beam of the loads cannot be solved
};

struct ClassicWebWarning {
  ClassicWebState state = ClassicWebState::NoPropertiesTable;
  std::string section;  // the designation, trailing blanks left off
  BeamWebChecks checks;
};

// The warning for `section` on `beam`: not made under --no-web-checks
// (webChecksAsked false) or with no properties table (null); made
// otherwise, each force in the case where it is largest
// (sectionWebChecks), or NotSolved when the beam or a force cannot be checked.
ClassicWebWarning classicWebWarning(const SectionTable* properties, const CheckedBeam& beam,
                                    const DesignCriteria& criteria, const BeamRecord& section);

}  // namespace torva
