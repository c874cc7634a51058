#include "selection/SectionDiagrams.h"

#include <algorithm>
#include <cmath>

#include "analysis/LoadType.h"
#include "analysis/Polynomial.h"
#include "checks/Governing.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

// Of the moment at which an interior moment counts as above the end
// moments, as unbracedSegments takes it.
constexpr double kSamePoint = 1e-9;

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

std::vector<BeamSupport> supportsOf(const BeamSolution& solution) {
  std::vector<BeamSupport> supports;
  for (const SupportReaction& reaction : solution.reactions) supports.push_back(reaction.support);
  return supports;
}

// The lengths of the loads as they stand: unbracedSegments on the solved
// beam, or one length braced throughout.
bool lengthsOf(const BeamSolution& solution, bool throughout, double spacing,
               std::span<const double> points, bool freeEndsBraced, MomentDiagram& diagram,
               std::string& message) {
  diagram.throughout = throughout;
  diagram.lengths.clear();
  if (!throughout) {
    return unbracedSegments(solution, spacing, freeEndsBraced, diagram.lengths, message, points);
  }
  UnbracedSegment braced;
  braced.x1 = solution.length;
  braced.Mmax = quantityExtremes(solution, BeamQuantity::Moment).largest();
  diagram.lengths.push_back(braced);
  return true;
}

// The moment of a curve at x, just right of it (just left at `left`).
PlannedPoint pointOf(const EnvelopeCurve& curve, double x, bool left) {
  const std::vector<BeamSegment>& pieces = curve.applied.segments;
  std::size_t i = pieceAt(curve.applied, x);
  if (left) {
    while (i > 0 && pieces[i].x0 >= x) --i;
  }
  const double t = x - pieces[i].x0;
  return {polynomialAt(pieces[i].moment, 3, t), polynomialAt(curve.unit[i].moment, 3, t)};
}

PlannedStretch stretchOf(const EnvelopeCurve& curve, const UnbracedSegment& s, std::size_t& piece) {
  const std::vector<BeamSegment>& pieces = curve.applied.segments;
  PlannedStretch stretch;
  while (piece < pieces.size() && pieces[piece].x1 <= s.x0) ++piece;
  stretch.firstPiece = piece;
  while (piece < pieces.size() && pieces[piece].x0 < s.x1) ++piece;
  stretch.endPiece = piece;
  stretch.left = pointOf(curve, s.x0, false);
  stretch.right = pointOf(curve, s.x1, true);
  stretch.quarter = pointOf(curve, s.x0 + s.Lb / 4, false);
  stretch.half = pointOf(curve, s.x0 + s.Lb / 2, false);
  stretch.threeQuarter = pointOf(curve, s.x0 + 3 * s.Lb / 4, false);
  return stretch;
}

PlannedDiagram planDiagram(const LoadEnvelope& envelope, const CaseSet& set, bool bottomFlange,
                           bool throughout, const std::vector<UnbracedSegment>& shape) {
  PlannedDiagram plan;
  plan.set = &set;
  plan.bottomFlange = bottomFlange;
  plan.throughout = throughout;
  if (throughout) {
    plan.greatest = set.moment.greatest;
    plan.least = set.moment.least;
    PlannedLength whole;
    whole.x1 = envelope.length;
    whole.greatest.endPiece = plan.greatest.unit.size();
    whole.least.endPiece = plan.least.unit.size();
    plan.lengths.push_back(whole);
    return plan;
  }
  std::vector<double> ends;
  for (const UnbracedSegment& s : shape) ends.push_back(s.x0);
  plan.greatest = splitCurve(set.moment.greatest, ends);
  plan.least = splitCurve(set.moment.least, ends);
  std::size_t up = 0, down = 0;
  for (const UnbracedSegment& s : shape) {
    PlannedLength length;
    length.x0 = s.x0;
    length.x1 = s.x1;
    length.cantilever = s.cantilever;
    length.greatest = stretchOf(plan.greatest, s, up);
    length.least = stretchOf(plan.least, s, down);
    plan.lengths.push_back(length);
  }
  return plan;
}

// A planned diagram under the own weight: each length's moments and Cb.
void diagramAt(const PlannedDiagram& plan, double weight, double tolerance,
               MomentDiagram& diagram) {
  const double qUp = plan.greatest.weightFactor * weight;
  const double qDown = plan.least.weightFactor * weight;
  // The moment of the diagram at a point: of the larger size of the two
  // curves there; of the hogging diagram, the hogging moment alone.
  const auto moment = [&](const PlannedPoint& up, const PlannedPoint& down) {
    const double most = up.applied + qUp * up.unit;
    const double least = down.applied + qDown * down.unit;
    if (plan.bottomFlange) return std::min(least, 0.0);
    return std::abs(most) >= std::abs(least) ? most : least;
  };
  diagram.set = plan.set;
  diagram.throughout = plan.throughout;
  diagram.lengths.clear();
  diagram.peakCurves.clear();
  diagram.peakPieces.clear();
  for (const PlannedLength& length : plan.lengths) {
    UnbracedSegment s;
    s.x0 = length.x0;
    s.x1 = length.x1;
    s.Lb = plan.throughout ? 0 : length.x1 - length.x0;
    s.cantilever = length.cantilever;
    const EnvelopeCurve* curve = &plan.least;
    CurveExtreme peak;
    if (plan.bottomFlange) {
      peak = curveExtreme(plan.least, weight, length.x0, length.x1);
      peak.value = std::min(peak.value, 0.0);
    } else {
      const CurveExtreme up = largestInSize(plan.greatest, weight, length.greatest.firstPiece,
                                            length.greatest.endPiece);
      const CurveExtreme down =
          largestInSize(plan.least, weight, length.least.firstPiece, length.least.endPiece);
      peak = down;
      if (std::abs(up.value) >= std::abs(down.value)) {
        peak = up;
        curve = &plan.greatest;
      }
    }
    s.Mmax = {peak.value, peak.x};
    diagram.peakCurves.push_back(curve);
    diagram.peakPieces.push_back(peak.piece);
    if (!plan.throughout) {
      // The ends of the curve that holds the largest moment: of the
      // larger size of the two curves, each end from another case, a
      // sagging end of one case and a hogging end of another made a
      // reverse curvature that none of them has, and the classic Cb of
      // the largest moment's case rose to 2.3.
      const auto onPeak = [&](const PlannedPoint& up, const PlannedPoint& down) {
        if (plan.bottomFlange) return moment(up, down);
        return curve == &plan.greatest ? up.applied + qUp * up.unit
                                       : down.applied + qDown * down.unit;
      };
      s.Mleft = onPeak(length.greatest.left, length.least.left);
      s.Mright = onPeak(length.greatest.right, length.least.right);
      s.MA = moment(length.greatest.quarter, length.least.quarter);
      s.MB = moment(length.greatest.half, length.least.half);
      s.MC = moment(length.greatest.threeQuarter, length.least.threeQuarter);
      s.interiorExceeds =
          std::abs(s.Mmax.value) > std::max(std::abs(s.Mleft), std::abs(s.Mright)) + tolerance;
      s.classicCb = s.cantilever ? 1.0 : classicCb(s.Mleft, s.Mright, s.interiorExceeds);
      s.aiscCb = s.cantilever ? 1.0 : aiscCb(s.Mmax.value, s.MA, s.MB, s.MC);
      if (plan.bottomFlange && !s.cantilever) {
        // The top flange braced, the length's sagging at its middle (of
        // the least curve, the case that lifts the bottom flange's Cb the
        // least) holds the F1-1 rule on the hogging moments alone down.
        const PlannedPoint& middle = length.least.half;
        s.aiscCb = std::min(
            s.aiscCb, bottomFlangeCb(s.Mleft, s.Mright, middle.applied + qDown * middle.unit));
      }
    }
    diagram.lengths.push_back(s);
  }
}

// The largest size of a quantity over the two curves of an envelope
// under the own weight, and where: the greatest curve's greatest value or
// the least curve's least.
CurveExtreme largestOf(const QuantityEnvelope& curves, double weight, bool& fromGreatest) {
  const double length = curves.greatest.applied.length;
  const CurveExtreme up = curveExtreme(curves.greatest, weight, 0, length);
  // The least matters only where it is larger in size.
  const CurveExtreme down = curveExtreme(curves.least, weight, 0, length, 1.0, -std::abs(up.value));
  fromGreatest = std::abs(up.value) >= std::abs(down.value);
  return fromGreatest ? up : down;
}

// A curve of the loads as they stand: the applied beam and the unit
// load's on the same pieces, split at `points` and bounded.
EnvelopeCurve standingCurve(const SuperposedBeam& beam, BeamQuantity quantity, bool greatest,
                            std::span<const double> points) {
  EnvelopeCurve whole;
  whole.quantity = quantity;
  whole.greatest = greatest;
  whole.weightFactor = 1;
  whole.applied = beam.applied;
  whole.unit = beam.unit.segments;
  whole.tags.assign(whole.unit.size(), EnvelopeTag{});
  return splitCurve(whole, points);
}

std::vector<PlannedLength> plannedLengths(const EnvelopeCurve& curve,
                                          const std::vector<UnbracedSegment>& shape) {
  std::vector<PlannedLength> lengths;
  std::size_t piece = 0;
  for (const UnbracedSegment& s : shape) {
    PlannedLength length;
    length.x0 = s.x0;
    length.x1 = s.x1;
    length.cantilever = s.cantilever;
    length.greatest = stretchOf(curve, s, piece);
    lengths.push_back(length);
  }
  return lengths;
}

// The lengths of a planned diagram of the loads as they stand under the
// own weight, as unbracedSegments gives them on the section's beam: of
// the hogging diagram the least moment where it is below zero.
void standingDiagram(const EnvelopeCurve& curve, const std::vector<PlannedLength>& lengths,
                     bool throughout, bool hogging, double weight, MomentDiagram& diagram) {
  const auto at = [&](const PlannedPoint& p) {
    const double M = p.applied + weight * p.unit;
    return hogging ? std::min(M, 0.0) : M;
  };
  diagram.throughout = throughout;
  diagram.lengths.resize(lengths.size());
  double largest = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const PlannedLength& length = lengths[i];
    UnbracedSegment& s = diagram.lengths[i];
    s = UnbracedSegment{};
    s.x0 = length.x0;
    s.x1 = length.x1;
    s.cantilever = length.cantilever;
    CurveExtreme peak;
    if (hogging) {
      peak = curveExtreme(curve, weight, length.x0, length.x1);
      peak.value = std::min(peak.value, 0.0);
    } else {
      peak = largestInSize(curve, weight, length.greatest.firstPiece, length.greatest.endPiece);
    }
    s.Mmax = {peak.value, peak.x};
    largest = std::max(largest, std::abs(peak.value));
    if (throughout) continue;
    s.Lb = s.x1 - s.x0;
    s.Mleft = at(length.greatest.left);
    s.Mright = at(length.greatest.right);
    s.MA = at(length.greatest.quarter);
    s.MB = at(length.greatest.half);
    s.MC = at(length.greatest.threeQuarter);
  }
  if (throughout) return;
  // The lengths cover the beam: the largest of theirs is the beam's.
  const double tolerance = kSamePoint * largest;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    UnbracedSegment& s = diagram.lengths[i];
    s.interiorExceeds =
        std::abs(s.Mmax.value) > std::max(std::abs(s.Mleft), std::abs(s.Mright)) + tolerance;
    s.classicCb = s.cantilever ? 1.0 : classicCb(s.Mleft, s.Mright, s.interiorExceeds);
    s.aiscCb = s.cantilever ? 1.0 : aiscCb(s.Mmax.value, s.MA, s.MB, s.MC);
    if (hogging && !s.cantilever) {
      // The top flange braced: the length's moment at its middle, sagging
      // or not, holds the F1-1 rule on the hogging moments alone down.
      const PlannedPoint& middle = lengths[i].greatest.half;
      s.aiscCb = std::min(s.aiscCb,
                          bottomFlangeCb(s.Mleft, s.Mright, middle.applied + weight * middle.unit));
    }
  }
}

// The diagrams of a planned beam of the loads as they stand.
void plannedDiagrams(const SuperposedPlan& plan, double weight, SectionDiagrams& diagrams) {
  diagrams.moments.resize(plan.bottom.empty() ? 1 : 2);
  standingDiagram(plan.moment, plan.lengths, plan.throughout, false, weight,
                  diagrams.moments.front());
  if (!plan.bottom.empty()) {
    standingDiagram(plan.hogging, plan.bottom, false, true, weight, diagrams.moments.back());
  }
  for (MomentDiagram& diagram : diagrams.moments) {
    diagram.set = nullptr;
    diagram.peakCurves.clear();
    diagram.peakPieces.clear();
  }
  diagrams.V = std::abs(largestInSize(plan.shear, weight, 0, plan.shear.unit.size()).value);
}

}  // namespace

bool hasInteriorSupport(std::span<const BeamSupport> supports, double length) {
  return std::any_of(supports.begin(), supports.end(),
                     [length](const BeamSupport& s) { return s.x > 0 && s.x < length; });
}

bool bracedAtPoints(const CheckedBeam& beam, const DesignCriteria& criteria) {
  return criteria.unbraced.has_value() || beam.braces.has_value();
}

bool planBending(const CheckedBeam& beam, const DesignCriteria& criteria, BendingPlan& plan,
                 std::string& message) {
  plan.diagrams.clear();
  const LoadEnvelope& envelope = *beam.envelope;
  const bool atPoints = bracedAtPoints(beam, criteria);
  const bool bottom = !atPoints && hasInteriorSupport(envelope.supports, envelope.length);
  std::vector<UnbracedSegment> shape, supportsAlone;
  if (envelope.strength.empty()) return true;
  // The lengths depend on the supports and the bracing alone: found once on
  // any curve.
  const BeamSolution& any = envelope.strength.front().moment.greatest.applied;
  if (atPoints) {
    const double spacing = unbracedInches(criteria, *beam.lead).value_or(HUGE_VAL);
    const std::span<const double> points =
        beam.braces ? std::span<const double>(*beam.braces) : std::span<const double>{};
    if (!unbracedSegments(any, spacing, criteria.tipBraced, shape, message, points)) return false;
  }
  if (bottom && !unbracedSegments(any, HUGE_VAL, criteria.tipBraced, supportsAlone, message)) {
    return false;
  }
  for (const CaseSet& set : envelope.strength) {
    plan.diagrams.push_back(planDiagram(envelope, set, false, !atPoints, shape));
    if (bottom) plan.diagrams.push_back(planDiagram(envelope, set, true, false, supportsAlone));
  }
  return true;
}

bool planSuperposed(const CheckedBeam& beam, const DesignCriteria& criteria, SuperposedPlan& plan,
                    std::string& message) {
  plan = SuperposedPlan{};
  if (!superposeBeam(beam.applied, plan.beam, message)) return false;
  const BeamSolution& applied = plan.beam.applied;
  const std::vector<BeamSegment>& unit = plan.beam.unit.segments;
  bool samePieces = unit.size() == applied.segments.size();
  for (std::size_t i = 0; samePieces && i < unit.size(); ++i) {
    samePieces = unit[i].x0 == applied.segments[i].x0 && unit[i].x1 == applied.segments[i].x1;
  }
  if (!samePieces) {
    message = "the unit load's beam is not cut where the loads' beam is";
    return false;
  }
  // The lengths depend on the supports and the bracing alone.
  const bool atPoints = bracedAtPoints(beam, criteria);
  plan.throughout = !atPoints;
  std::vector<UnbracedSegment> shape;
  if (atPoints) {
    const double spacing = unbracedInches(criteria, *beam.lead).value_or(HUGE_VAL);
    const std::span<const double> points =
        beam.braces ? std::span<const double>(*beam.braces) : std::span<const double>{};
    if (!unbracedSegments(applied, spacing, criteria.tipBraced, shape, message, points)) {
      return false;
    }
  } else {
    UnbracedSegment whole;
    whole.x1 = applied.length;
    shape.push_back(whole);
  }
  std::vector<double> ends;
  for (const UnbracedSegment& s : shape) ends.push_back(s.x0);
  plan.moment = standingCurve(plan.beam, BeamQuantity::Moment, true, ends);
  plan.lengths = plannedLengths(plan.moment, shape);
  if (!atPoints && hasInteriorSupport(supportsOf(applied), applied.length)) {
    std::vector<UnbracedSegment> supportsAlone;
    if (!unbracedSegments(applied, HUGE_VAL, criteria.tipBraced, supportsAlone, message)) {
      return false;
    }
    ends.clear();
    for (const UnbracedSegment& s : supportsAlone) ends.push_back(s.x0);
    plan.hogging = standingCurve(plan.beam, BeamQuantity::Moment, false, ends);
    plan.bottom = plannedLengths(plan.hogging, supportsAlone);
  }
  plan.shear = standingCurve(plan.beam, BeamQuantity::Shear, true, {});

  plan.parts = beamParts(applied);
  if (plan.parts.empty()) {
    message = "the beam has no support that holds it up - no span to take a limit on";
    return false;
  }
  ends.clear();
  for (const BeamPart& part : plan.parts) ends.push_back(part.x0);
  ends.push_back(plan.parts.back().x1);
  plan.deflection = standingCurve(plan.beam, BeamQuantity::Deflection, true, ends);
  const std::vector<BeamSegment>& pieces = plan.deflection.applied.segments;
  std::size_t piece = 0;
  for (const BeamPart& part : plan.parts) {
    while (piece < pieces.size() && pieces[piece].x1 <= part.x0) ++piece;
    plan.ends.push_back(piece);
  }
  while (piece < pieces.size() && pieces[piece].x0 < plan.parts.back().x1) ++piece;
  plan.ends.push_back(piece);
  if (criteria.liveLimit) {
    // The own weight is dead load: the live load is a share of the entered
    // loads alone, the same beam for every section but for its EI.
    DeflectionCheck live;
    if (!checkDeflectionLimits(applied, *criteria.liveLimit, criteria.liveShare, live, message)) {
      return false;
    }
    plan.live = std::move(live);
  }
  message.clear();
  return true;
}

bool plannedDeflection(const SuperposedPlan& plan, double weight, double EI, double N,
                       PlannedDeflection& found, std::string& message) {
  found = PlannedDeflection{};
  double worst = -1;
  for (std::size_t p = 0; p < plan.parts.size(); ++p) {
    const BeamPart& part = plan.parts[p];
    const CurveExtreme largest =
        largestInSize(plan.deflection, weight, plan.ends[p], plan.ends[p + 1]);
    DeflectionLimit limit;
    if (!deflectionLimit(part.x1 - part.x0, part.overhang, N, largest.value / EI, limit)) {
      message = "the deflection is not a finite number";
      return false;
    }
    const double use = std::abs(limit.deflection) / limit.allowed;
    if (governsOver(use, worst)) {
      worst = use;
      found.governing = limit;
    }
    found.passes = found.passes && limit.passes;
  }
  return true;
}

bool sectionDiagrams(const CheckedBeam& beam, const DesignCriteria& criteria, double weight,
                     double EI, SectionDiagrams& diagrams, std::string& message) {
  diagrams.moments.clear();
  diagrams.cases.clear();
  diagrams.shearCase.clear();
  const bool atPoints = bracedAtPoints(beam, criteria);
  if (beam.envelope == nullptr && beam.plan != nullptr) {
    plannedDiagrams(*beam.plan, weight, diagrams);
    if (webChecksInForce(criteria)) beamWithWeight(beam.plan->beam, weight, EI, diagrams.solved);
    return true;
  }
  if (beam.envelope == nullptr) {
    if (!solveWithWeight(beam, static_cast<float>(weight), EI, diagrams.solved, message)) {
      return false;
    }
    const BeamSolution& solved = diagrams.solved;
    diagrams.V = std::abs(quantityExtremes(solved, BeamQuantity::Shear).largest().value);
    const double spacing = unbracedInches(criteria, *beam.lead).value_or(HUGE_VAL);
    const std::span<const double> points =
        beam.braces ? std::span<const double>(*beam.braces) : std::span<const double>{};
    if (!lengthsOf(solved, !atPoints, spacing, points, criteria.tipBraced,
                   diagrams.moments.emplace_back(), message)) {
      return false;
    }
    if (!atPoints && hasInteriorSupport(supportsOf(solved), solved.length)) {
      BeamSolution hogging;
      hoggingOnly(solved, hogging);
      MomentDiagram& bottom = diagrams.moments.emplace_back();
      if (!lengthsOf(hogging, false, HUGE_VAL, {}, criteria.tipBraced, bottom, message)) {
        return false;
      }
      for (UnbracedSegment& s : bottom.lengths) {
        if (s.cantilever) continue;
        s.aiscCb = std::min(s.aiscCb,
                            bottomFlangeCb(s.Mleft, s.Mright, momentAt(solved, s.x0 + s.Lb / 2)));
      }
    }
    return true;
  }

  const LoadEnvelope& envelope = *beam.envelope;
  BendingPlan planned;
  const BendingPlan* plan = beam.bending.get();
  if (plan == nullptr) {
    if (!planBending(beam, criteria, planned, message)) return false;
    plan = &planned;
  }
  double largest = 0;
  for (const CaseSet& set : envelope.strength) {
    bool fromGreatest = true;
    largest = std::max(largest, std::abs(largestOf(set.moment, weight, fromGreatest).value));
  }
  for (const PlannedDiagram& diagram : plan->diagrams) {
    diagramAt(diagram, weight, kSamePoint * largest, diagrams.moments.emplace_back());
  }
  diagrams.V = -1;
  for (const CaseSet& set : envelope.strength) {
    bool fromGreatest = true;
    const CurveExtreme V = largestOf(set.shear, weight, fromGreatest);
    if (std::abs(V.value) > diagrams.V) {
      diagrams.V = std::abs(V.value);
      const EnvelopeCurve& curve = fromGreatest ? set.shear.greatest : set.shear.least;
      diagrams.shearCase = strengthCaseName(envelope, set, curve, V.piece);
    }
  }
  for (std::size_t c = 0; c < envelope.combinations.size(); ++c) {
    const CaseSet& alone = envelope.eachCombination[c];
    CaseDemand& demand = diagrams.cases.emplace_back();
    demand.name = envelope.combinations[c].name;
    bool fromGreatest = true;
    demand.M = std::abs(largestOf(alone.moment, weight, fromGreatest).value);
    demand.V = std::abs(largestOf(alone.shear, weight, fromGreatest).value);
  }
  return true;
}

std::string momentCase(const CheckedBeam& beam, const MomentDiagram& diagram, std::size_t length) {
  if (beam.envelope == nullptr || diagram.set == nullptr) return {};
  return strengthCaseName(*beam.envelope, *diagram.set, *diagram.peakCurves[length],
                          diagram.peakPieces[length]);
}

}  // namespace torva
