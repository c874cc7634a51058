/*
 * Turns a problem, several load rows or a beam of the user's choice into a solved beam on one
 * section. The overloads that build a beam find the own weight, start a local record with
 * chosenSection, fill in its beam and hand it to solveInto. The caller's record is emptied first
 * and filled only once the solve succeeds, so a failure leaves no half-made result. The pattern
 * overload runs the user's beam through that path and then adds envelopes to the finished record.
 */
#include "report/ChosenBeam.h"

#include "analysis/CombinedBeam.h"
#include "analysis/LoadEnvelope.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

// The chosen section's own record, its beam yet to be made.
ChosenBeam chosenSection(const BeamRecord& section, float weight) {
  ChosenBeam solved;
  solved.section = trimmedDesignation(section.section);
  solved.Ix = static_cast<double>(section.Ix);
  solved.ownWeight = static_cast<double>(weight);
  return solved;
}

// Solves `solved.beam` on the section at the classic modulus and, when it
// solves, moves the whole record into `chosen`.
bool solveInto(ChosenBeam& solved, ChosenBeam& chosen, std::string& message) {
  std::string fault;
  if (!solveBeam(solved.beam, kClassicE * solved.Ix, solved.solution, fault)) {
    message = "the beam model cannot solve this beam: " + fault;
    return false;
  }
  // The extremes are read from the solution, so they must be taken before the move empties
  // `solved`.
  solved.extremes = beamExtremes(solved.solution);
  chosen = std::move(solved);
  return true;
}

}  // namespace

bool solveChosenBeam(const Problem& problem, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message) {
  chosen = ChosenBeam{};
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) {
    message = "load type " + std::to_string(problem.loadType) +
              " is not one of the 33 beam diagrams; choose a load type from 1 to 33";
    return false;
  }
  const float weight = includedOwnWeight(problem, section);

  ChosenBeam solved = chosenSection(section, weight);
  // The load type's own formula pointer decides this; `loadTypes` stays empty, which marks a
  // record of a single problem.
  solved.classicDeflection = type->deflection != nullptr;
  // The weight goes in with the model here, while the other two builders add it afterwards with
  // addOwnWeight.
  solved.beam = beamModelOf(problem, weight);
  return solveInto(solved, chosen, message);
}

bool solveChosenBeam(std::span<const Problem> rows, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message) {
  // A single row takes the path above and so keeps its classic deflection flag and empty
  // `loadTypes`. `rows` must hold at least one row, since the first one leads below.
  if (rows.size() == 1) return solveChosenBeam(rows.front(), section, chosen, message);
  chosen = ChosenBeam{};
  // All rows are looked up before any are superposed, so the message names the first unknown load
  // type.
  for (const Problem& row : rows) {
    if (findLoadType(row.loadType) == nullptr) {
      message = "load type " + std::to_string(row.loadType) +
                " is not one of the 33 beam diagrams; choose a load type from 1 to 33";
      return false;
    }
  }
  const Problem& lead = rows.front();
  const float weight = includedOwnWeight(lead, section);
  CombinedBeam combined;
  superposeRows(rows, combined);

  ChosenBeam solved = chosenSection(section, weight);
  solved.classicDeflection = false;  // the classic table has no formula for a sum of rows
  for (const Problem& row : rows) {
    // The plus goes in before every row but the first: rows of types 1 and 7 give "1+7".
    if (!solved.loadTypes.empty()) solved.loadTypes += '+';
    solved.loadTypes += std::to_string(row.loadType);
  }
  solved.beam = combined.applied;
  // Added after the applied loads, so that the own weight is the last distributed load, as the
  // record promises.
  addOwnWeight(solved.beam, weight);
  return solveInto(solved, chosen, message);
}

// `lead` serves only to decide the own weight; its load type is not looked up, so a lead with load
// type 0 is accepted.
bool solveChosenBeam(const LoadedBeam& beam, const Problem& lead, const BeamRecord& section,
                     ChosenBeam& chosen, std::string& message) {
  chosen = ChosenBeam{};
  const float weight = includedOwnWeight(lead, section);
  ChosenBeam solved = chosenSection(section, weight);
  solved.classicDeflection = false;
  solved.loadTypes = "beam";
  solved.beam = beamDefinitionOf(beam);
  addOwnWeight(solved.beam, weight);
  return solveInto(solved, chosen, message);
}

namespace {

// One quantity of `envelope` under the own weight `weight`, its
// deflections divided by `EI`.
PatternedCurve patternedCurve(const LoadEnvelope& envelope, const QuantityEnvelope& curves,
                              double weight, double EI) {
  PatternedCurve c;
  const bool deflection = curves.greatest.quantity == BeamQuantity::Deflection;
  // Only deflection depends on the stiffness. With Ix = 301 the factor is 1 / (30,000 x 301) = 1 /
  // 9,030,000; shear and moment keep a factor of 1.
  const double scale = deflection ? 1 / EI : 1.0;
  for (const auto& [curve, solution] :
       {std::pair{&curves.greatest, &c.greatest}, std::pair{&curves.least, &c.least}}) {
    curveAt(*curve, weight, *solution);
    solution->EI = EI;
    if (deflection) {
      for (BeamSegment& segment : solution->segments) {
        // Slope is scaled along with deflection so that the two stay consistent within each
        // segment.
        for (double& k : segment.slope) k *= scale;
        for (double& k : segment.deflection) k *= scale;
      }
    }
  }
  const double length = envelope.length;
  // The extremes come from the envelope curves, not from the solutions scaled above, so their
  // values still need the factor, applied once below.
  const CurveExtreme top = curveExtreme(curves.greatest, weight, 0, length);
  const CurveExtreme bottom = curveExtreme(curves.least, weight, 0, length);
  c.max = {top.value * scale, top.x};
  c.min = {bottom.value * scale, bottom.x};
  // `piece` is the index of the curve piece holding the extreme, and the tag at that index tells
  // which pattern governs there. For two equal spans the greatest moment may read 551.25 at x =
  // 105, "L on span 1".
  c.maxPattern = patternText(envelope, curves.greatest.tags[top.piece].pattern);
  c.minPattern = patternText(envelope, curves.least.tags[bottom.piece].pattern);
  return c;
}

}  // namespace

bool solveChosenBeam(const BeamToDesign& beam, const DesignCriteria& criteria,
                     const BeamRecord& section, ChosenBeam& chosen, std::string& message) {
  // `beam.beam` must point to a beam and `beam.rows` must not be empty. The full-load solution is
  // made first and stays in the record even when patterned diagrams are added.
  if (!solveChosenBeam(*beam.beam, beam.rows.front(), section, chosen, message)) return false;
  CheckedBeam checked;
  std::string fault;
  // Having no patterned envelope is not a failure: the beam is already solved, so the result is
  // true with `patterned` unset and `fault` is dropped. The pointer is tested before it is read.
  if (!checkedBeamFor(beam, criteria, checked, fault) || checked.envelope == nullptr ||
      !checked.envelope->patterned) {
    return true;
  }
  const LoadEnvelope& envelope = *checked.envelope;
  const double weight = chosen.ownWeight;
  const double EI = chosen.solution.EI;
  // The order must follow the fields of PatternedDiagrams: shear, moment, deflection.
  chosen.patterned = PatternedDiagrams{
      patternedCurve(envelope, serviceEnvelope(envelope, BeamQuantity::Shear), weight, EI),
      patternedCurve(envelope, serviceEnvelope(envelope, BeamQuantity::Moment), weight, EI),
      patternedCurve(envelope, envelope.totalDeflection, weight, EI)};
  return true;
}

bool problemReactions(const Problem& problem, const BeamRecord& section,
                      std::vector<SupportReaction>& reactions, std::string& message) {
  // Cleared before solving, so a failure cannot leave the caller with reactions of an earlier
  // beam.
  reactions.clear();
  ChosenBeam chosen;
  if (!solveChosenBeam(problem, section, chosen, message)) return false;
  reactions = chosen.solution.reactions;
  return true;
}

}  // namespace torva
