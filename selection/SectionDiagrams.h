// The diagrams a method of checking judges one section on
// (SectionEvaluation.h), the same under every method: the moments of the
// beam with the section's own weight, each diagram for the bending checks
// of the flange it puts in compression; the largest shear; and each load
// combination's largest moment and shear.
//
//   loads as they stand   the exact beam of the entered loads and the own
//                         weight, solved for the section: one diagram
//   by source             the curves of the envelope of the beam's cases
//                         (analysis/LoadEnvelope.h) under the own weight,
//                         a sum of solutions solved once for the beam: the
//                         greatest and the least moment of each set of
//                         cases, each a diagram, and the shear of them
//
// Bracing. The compression flange is braced at the supports, at the points
// of the criteria's spacing (--unbraced) and at those of the beam's
// bracing layout; with neither, throughout. A beam braced throughout that
// has an interior support (one with the beam on both sides of it) is taken
// as braced so at its top flange alone: where the moment hogs near such a
// support the bottom flange is in compression, and only the supports brace
// it. Its hogging moments (the least moment, where below zero) are then
// one more diagram, checked on the lengths between the supports, a free
// end braced only as the criteria say (--tip-braced).
#pragma once

#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadEnvelope.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"

namespace torva {

struct MomentDiagram {
  BeamSolution solution;
  // The hogging moments alone, for the bottom flange braced at the
  // supports alone.
  bool bottomFlange = false;
  // The envelope's set and curve the diagram is of; null for the loads as
  // they stand.
  const CaseSet* set = nullptr;
  const EnvelopeCurve* curve = nullptr;
};

struct SectionDiagrams {
  std::vector<MomentDiagram> moments;
  double V = 0;                   // the largest shear in size, kip
  std::string shearCase;          // the case that gives it; "" for the loads as they stand
  std::vector<CaseDemand> cases;  // each load combination's largest M and V; none without sources
};

// The diagrams of `beam` with the section's own weight `weight` (kip/in
// over the whole beam, as the lead row includes it), under `criteria`
// (which say whether the beam is braced throughout). The loads as they
// stand are solved with stiffness EI, so that their one diagram serves the
// deflection limits too; the envelope's curves have EI = 1. Returns false
// with a message when the beam cannot be solved.
bool sectionDiagrams(const CheckedBeam& beam, const DesignCriteria& criteria, double weight,
                     double EI, SectionDiagrams& diagrams, std::string& message);

// The case that gives the moment of `diagram` at x, as the outputs name it
// ("D + L with L on span 1"); "" for the loads as they stand.
std::string momentCase(const CheckedBeam& beam, const MomentDiagram& diagram, double x);

// How the compression flange is braced for the bending checks of one
// diagram: throughout, or at the supports and at the points of `spacing`
// (infinity for none) and `points`, free ends as `freeEndsBraced` says.
struct FlangeBracing {
  bool throughout = true;
  double spacing = 0;
  std::vector<double> points;
  bool freeEndsBraced = false;
};

FlangeBracing flangeBracing(const CheckedBeam& beam, const DesignCriteria& criteria,
                            const MomentDiagram& diagram);

// True when the criteria or the beam brace the flange at points (a
// spacing, a bracing layout); false when it is braced throughout.
bool bracedAtPoints(const CheckedBeam& beam, const DesignCriteria& criteria);

// True when a support stands inside the beam, with the beam on both sides.
bool hasInteriorSupport(const BeamSolution& solution);

}  // namespace torva
