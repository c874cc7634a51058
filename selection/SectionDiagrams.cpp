#include "selection/SectionDiagrams.h"

#include <cmath>

#include "analysis/LoadType.h"
#include "analysis/Polynomial.h"

namespace torva {

namespace {

// The hogging moments of `from` alone: each piece split where its moment
// changes sign, and every stretch of sagging moment set to zero.
void hoggingOnly(const BeamSolution& from, BeamSolution& to) {
  to.length = from.length;
  to.EI = from.EI;
  to.reactions = from.reactions;
  to.segments.clear();
  std::array<double, kMostPolynomialDegree> roots{};
  for (const BeamSegment& piece : from.segments) {
    const double h = piece.x1 - piece.x0;
    const int n = signChangeRoots(piece.moment, 3, 0, h, roots.data());
    double ta = 0;
    for (int i = 0; i <= n; ++i) {
      const double tb = i < n ? roots[static_cast<std::size_t>(i)] : h;
      if (!(tb > ta) && i < n) continue;
      const double tm = ta + (tb - ta) / 2;
      BeamSegment part;
      part.x0 = piece.x0 + ta;
      part.x1 = i < n ? piece.x0 + tb : piece.x1;
      if (polynomialAt(piece.moment, 3, tm) < 0) {
        shiftedPolynomial(piece.load, 1, ta, part.load);
        shiftedPolynomial(piece.shear, 2, ta, part.shear);
        shiftedPolynomial(piece.moment, 3, ta, part.moment);
      }
      to.segments.push_back(part);
      ta = tb;
    }
  }
}

void addBottomFlange(const CheckedBeam& beam, const DesignCriteria& criteria,
                     std::vector<MomentDiagram>& moments, std::size_t least) {
  if (bracedAtPoints(beam, criteria) || !hasInteriorSupport(moments[least].solution)) return;
  MomentDiagram bottom;
  hoggingOnly(moments[least].solution, bottom.solution);
  bottom.bottomFlange = true;
  bottom.set = moments[least].set;
  bottom.curve = moments[least].curve;
  moments.push_back(std::move(bottom));
}

// The largest size of the shear of two curves, and where.
Extreme largestShear(const BeamSolution& greatest, const BeamSolution& least, bool& fromGreatest) {
  const Extreme up = beamExtremes(greatest).shear.max;
  const Extreme down = beamExtremes(least).shear.min;
  fromGreatest = std::abs(up.value) >= std::abs(down.value);
  return fromGreatest ? up : down;
}

}  // namespace

bool hasInteriorSupport(const BeamSolution& solution) {
  for (const SupportReaction& reaction : solution.reactions) {
    if (reaction.support.x > 0 && reaction.support.x < solution.length) return true;
  }
  return false;
}

bool bracedAtPoints(const CheckedBeam& beam, const DesignCriteria& criteria) {
  return criteria.unbraced.has_value() || beam.braces.has_value();
}

FlangeBracing flangeBracing(const CheckedBeam& beam, const DesignCriteria& criteria,
                            const MomentDiagram& diagram) {
  FlangeBracing bracing;
  bracing.freeEndsBraced = criteria.tipBraced;
  if (diagram.bottomFlange) {
    bracing.throughout = false;
    bracing.spacing = HUGE_VAL;
    return bracing;
  }
  if (!bracedAtPoints(beam, criteria)) return bracing;
  bracing.throughout = false;
  bracing.spacing = unbracedInches(criteria, *beam.lead).value_or(HUGE_VAL);
  if (beam.braces) bracing.points = *beam.braces;
  return bracing;
}

bool sectionDiagrams(const CheckedBeam& beam, const DesignCriteria& criteria, double weight,
                     double EI, SectionDiagrams& diagrams, std::string& message) {
  diagrams.moments.clear();
  diagrams.cases.clear();
  diagrams.shearCase.clear();
  if (beam.envelope == nullptr) {
    MomentDiagram& solved = diagrams.moments.emplace_back();
    BeamDefinition loaded = beam.applied;
    addOwnWeight(loaded, static_cast<float>(weight));
    if (!solveBeam(loaded, EI, solved.solution, message)) {
      message = "the beam cannot be solved: " + message;
      diagrams.moments.clear();
      return false;
    }
    diagrams.V = std::abs(beamExtremes(solved.solution).shear.largest().value);
    addBottomFlange(beam, criteria, diagrams.moments, 0);
    return true;
  }
  const LoadEnvelope& envelope = *beam.envelope;
  diagrams.V = -1;
  BeamSolution up, down;
  for (const CaseSet& set : envelope.strength) {
    for (const EnvelopeCurve* curve : {&set.moment.greatest, &set.moment.least}) {
      MomentDiagram& diagram = diagrams.moments.emplace_back();
      curveAt(*curve, weight, diagram.solution);
      diagram.set = &set;
      diagram.curve = curve;
    }
    addBottomFlange(beam, criteria, diagrams.moments, diagrams.moments.size() - 1);
    curveAt(set.shear.greatest, weight, up);
    curveAt(set.shear.least, weight, down);
    bool fromGreatest = true;
    const Extreme V = largestShear(up, down, fromGreatest);
    if (std::abs(V.value) > diagrams.V) {
      diagrams.V = std::abs(V.value);
      const EnvelopeCurve& curve = fromGreatest ? set.shear.greatest : set.shear.least;
      diagrams.shearCase =
          strengthCaseName(envelope, set, curve, pieceAt(fromGreatest ? up : down, V.x));
    }
  }
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const CaseSet& alone = envelope.eachCombination[c];
    CaseDemand& demand = diagrams.cases.emplace_back();
    demand.name = envelope.combinations[c].name;
    curveAt(alone.moment.greatest, weight, up);
    curveAt(alone.moment.least, weight, down);
    demand.M = std::max(std::abs(beamExtremes(up).moment.max.value),
                        std::abs(beamExtremes(down).moment.min.value));
    curveAt(alone.shear.greatest, weight, up);
    curveAt(alone.shear.least, weight, down);
    bool fromGreatest = true;
    demand.V = std::abs(largestShear(up, down, fromGreatest).value);
  }
  return true;
}

std::string momentCase(const CheckedBeam& beam, const MomentDiagram& diagram, double x) {
  if (beam.envelope == nullptr || diagram.curve == nullptr) return {};
  return strengthCaseName(*beam.envelope, *diagram.set, *diagram.curve,
                          pieceAt(diagram.curve->applied, x));
}

}  // namespace torva
