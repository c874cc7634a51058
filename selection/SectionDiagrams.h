// The diagrams a method of checking judges one section on
// (SectionEvaluation.h), the same under every method: the moments of the
// beam with the section's own weight on each unbraced length of the flange
// they put in compression; the largest shear; and each load combination's
// largest moment and shear.
//
//   loads as they stand   the exact beam of the entered loads and the own
//                         weight, solved for the section: one diagram
//   by source             the envelope of the beam's cases
//                         (analysis/LoadEnvelope.h) under the own weight,
//                         sums of solutions solved once for the beam: for
//                         each set of cases, the moment of the largest size
//                         over the cases at every point (of the greatest
//                         or the least curve, whichever is larger there),
//                         one diagram; the lengths and the points the
//                         checks read are planned once for the beam
//                         (planBending), so that no diagram is made per
//                         section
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
//
// A length's moments are those unbracedSegments (checks/MomentGradient.h)
// gives: its largest moment in size, the moments at its ends and at its
// quarter points, and Cb by either rule from them. Of the envelope each is
// the moment of the largest size over the cases at that point, so that a
// beam of one case has the diagram of that case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/BeamModel.h"
#include "analysis/LoadEnvelope.h"
#include "analysis/SuperposedBeam.h"
#include "checks/DeflectionLimit.h"
#include "checks/MomentGradient.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"

namespace torva {

// A diagram of a beam by source, planned once: its curves and lengths,
// and at each point a length's checks read, of each curve the moment of
// the loads' share and of a unit own weight.
struct PlannedPoint {
  double applied = 0, unit = 0;
};

// Of one curve: the pieces of a length and its points.
struct PlannedStretch {
  std::size_t firstPiece = 0, endPiece = 0;
  PlannedPoint left, right;                  // just inside each end
  PlannedPoint quarter, half, threeQuarter;  // at those points of its length
};

struct PlannedLength {
  double x0 = 0, x1 = 0;
  bool cantilever = false;
  PlannedStretch greatest, least;
};

struct PlannedDiagram {
  const CaseSet* set = nullptr;
  // The set's greatest and least moment, split at the ends of the lengths.
  EnvelopeCurve greatest, least;
  bool bottomFlange = false;  // the hogging moments alone, braced at the supports alone
  bool throughout = false;    // braced throughout: one length, Lb = 0
  std::vector<PlannedLength> lengths;
};

struct BendingPlan {
  std::vector<PlannedDiagram> diagrams;
};

// Plans the bending diagrams of `beam`, which has an envelope, under
// `criteria`. Returns false with a message when the lengths cannot be
// found (a spacing that makes too many).
bool planBending(const CheckedBeam& beam, const DesignCriteria& criteria, BendingPlan& plan,
                 std::string& message);

// The loads as they stand, planned once for every section: the superposed
// beam (analysis/SuperposedBeam.h) and of it, as curves of one case each
// (analysis/LoadEnvelope.h) of the loads' share and of a unit own weight,
// the moment split at the ends of the unbraced lengths with the points
// each length's checks read, the hogging moment on the lengths between
// the supports (when the bottom flange is checked), the shear, and the
// deflection split at the parts of the beam; the live limit's check of the
// entered loads at EI = 1, which each section divides by its EI. A
// section's diagrams are then sums of these values and searches of the
// few pieces whose bounds could pass them, the same as the beam of the
// section solved to the rounding of the sums.
struct SuperposedPlan {
  SuperposedBeam beam;
  EnvelopeCurve moment;
  std::vector<PlannedLength> lengths;  // of `moment`, its greatest stretch
  bool throughout = false;             // braced throughout: one length, Lb = 0
  EnvelopeCurve hogging;               // the least moment, split at the supports
  std::vector<PlannedLength> bottom;   // of `hogging`; none: no bottom-flange diagram
  EnvelopeCurve shear;
  EnvelopeCurve deflection;             // split at the ends of the parts
  std::vector<BeamPart> parts;          // beamParts of the beam
  std::vector<std::size_t> ends;        // the pieces of part p: ends[p] .. ends[p + 1] - 1
  std::optional<DeflectionCheck> live;  // under a live limit; EI = 1
};

// Plans `beam` (the loads as they stand, no envelope) under `criteria`.
// Returns false with a message when the beam cannot be solved, its
// lengths cannot be found (a spacing that makes too many) or it has no
// part to take a deflection limit on; the sections are then judged on
// their own beams, which say so.
bool planSuperposed(const CheckedBeam& beam, const DesignCriteria& criteria, SuperposedPlan& plan,
                    std::string& message);

// The largest deflection in size on each part of the planned beam under an
// own weight `weight`, stiffness EI, against span/N: the limit of the part
// of the largest deflection over allowed (the first on a tie,
// checks/Governing.h), and whether every part passes.
struct PlannedDeflection {
  DeflectionLimit governing;
  bool passes = true;
};

// Returns false with a message when a value is not finite.
bool plannedDeflection(const SuperposedPlan& plan, double weight, double EI, double N,
                       PlannedDeflection& found, std::string& message);

struct MomentDiagram {
  // Each unbraced length with the section's own weight; one of Lb = 0 for a
  // flange braced throughout (its Cb 1).
  std::vector<UnbracedSegment> lengths;
  bool throughout = false;
  // The envelope's set the diagram is of, and of each length the curve and
  // the piece of its largest moment; none for the loads as they stand.
  const CaseSet* set = nullptr;
  std::vector<const EnvelopeCurve*> peakCurves;
  std::vector<std::size_t> peakPieces;
};

struct SectionDiagrams {
  std::vector<MomentDiagram> moments;
  BeamSolution solved;            // the loads as they stand: the beam solved with EI
  double V = 0;                   // the largest shear in size, kip
  std::string shearCase;          // the case that gives it; "" for the loads as they stand
  std::vector<CaseDemand> cases;  // each load combination's largest M and V; none without sources
};

// The diagrams of `beam` with the section's own weight `weight` (kip/in
// over the whole beam, as the lead row includes it), under `criteria`
// (which say how the flange is braced). The loads as they stand are solved
// with stiffness EI, so that `solved` serves the deflection limits too;
// with a plan (CheckedBeam::plan) the diagrams are its sums, and `solved`
// is made only when the web checks, which read it, are in force.
// Returns false with a message when the beam cannot be solved or its
// lengths found.
bool sectionDiagrams(const CheckedBeam& beam, const DesignCriteria& criteria, double weight,
                     double EI, SectionDiagrams& diagrams, std::string& message);

// The case that gives the largest moment of length `length` of `diagram`,
// as the outputs name it ("D + L with L on span 1"); "" for the loads as
// they stand.
std::string momentCase(const CheckedBeam& beam, const MomentDiagram& diagram, std::size_t length);

// True when the criteria or the beam brace the flange at points (a
// spacing, a bracing layout); false when it is braced throughout.
bool bracedAtPoints(const CheckedBeam& beam, const DesignCriteria& criteria);

// True when a support stands inside the beam, with the beam on both sides.
bool hasInteriorSupport(std::span<const BeamSupport> supports, double length);

}  // namespace torva
