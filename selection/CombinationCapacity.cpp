/*
 * Finds how far the loads, and separately the span, can be multiplied before a section stops
 * passing. Each trial scales the beam as entered, rebuilds the checked beam and judges it, by the
 * classic checks when no criteria are given and otherwise by the method passed in. Without own
 * weight the load multiple follows from a single trial; the other cases search over factors. Both
 * searches share the scaled buffers, so trials must run one after another.
 */
#include "selection/CombinationCapacity.h"

#include <cmath>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/LoadEnvelope.h"
#include "selection/ClassicAnalysis.h"
#include "selection/OwnWeight.h"
#include "selection/ScaledProblem.h"
#include "selection/SectionChecks.h"

namespace torva {

namespace {

// The checks at one factor: whether the section passes, the check that
// governs (a CheckKind) and its utilisation.
struct Judged {
  // Its `governing` is kept as a number and cast back to a CheckKind when the capacity is
  // reported.
  FactorChecks checks;
  double utilisation = 0;
};

// The classic checks of the section on the envelope of the beam's cases,
// or on its loads as they stand.
bool classicJudged(const Problem& lead, const CheckedBeam& checked, const BeamRecord& section,
                   Judged& judged) {
  // An envelope takes the place of the superposed loads. Those are copied into a local beam, since
  // the analysis writes its solution there and `checked` is const.
  DesignLoads loads;
  loads.beamWeight = includedOwnWeight(lead, section);
  CombinedBeam combined;
  combined.applied = checked.applied;
  const ClassicAnalysis analysis =
      checked.envelope != nullptr ? ClassicAnalysis{&lead, nullptr, checked.envelope.get()}
                                  : ClassicAnalysis{&lead, &combined};
  if (!analyseClassic(analysis, loads)) return false;
  CandidateRow row;
  row.Sx = section.Sx;
  if (!checkSection(row, section, loads, lead.Fy)) return false;
  // Both ratios are demand over capacity, so they can be compared. A required 30.909 in^3 of 40
  // gives 0.773, and 4.08 ksi of 14.4 gives 0.283: bending governs.
  const double bending = static_cast<double>(loads.Sxreq) / static_cast<double>(section.Sx);
  const double shear = static_cast<double>(row.fv) / static_cast<double>(row.FvAllow);
  // Passing is decided on the single-precision values themselves, not on the ratios. A shear
  // stress that is not a number would get through this comparison, but the return below refuses
  // it.
  judged.checks.passes = section.Sx >= loads.Sxreq && !(row.fv > row.FvAllow);
  // Bending governs on a tie.
  const bool shearGoverns = shear > bending;
  judged.checks.governing =
      static_cast<std::size_t>(shearGoverns ? CheckKind::Shear : CheckKind::Bending);
  const std::size_t named = shearGoverns ? loads.shearCase : loads.momentCase;
  // Only cases below strengthNames are named; for others the combination stays as it was.
  if (checked.envelope != nullptr && named < checked.envelope->strengthNames) {
    judged.checks.combination = checked.envelope->names[named];
  }
  judged.utilisation = shearGoverns ? shear : bending;
  return std::isfinite(bending) && std::isfinite(shear);
}

}  // namespace

bool combinationCapacity(const BeamToDesign& beam, const DesignCriteria& criteria, std::int16_t row,
                         const BeamRecord& section, SectionCapacity& capacity, std::string& message,
                         const CheckMethod& method) {
  capacity = {};
  const bool underCriteria = criteriaGiven(criteria);
  std::vector<Problem> scaled(beam.rows.size());
  LoadedBeam scaledBeam;
  const std::string name(trimmedDesignation(section.section));

  // The section judged with the loads (or the lengths) of every row, or of
  // the beam of the user's choice, times `factor`.
  const auto judgeAt = [&](bool loads, double factor, Judged& judged, std::string& why) {
    // A beam of the user's choice is scaled as a whole below, so its rows are copied unchanged.
    // Scaling starts from the entered values each time, so factors do not build up from trial to
    // trial.
    for (std::size_t i = 0; i < beam.rows.size(); ++i) {
      scaled[i] = beam.beam != nullptr ? beam.rows[i]
                  : loads              ? loadsTimes(beam.rows[i], factor)
                                       : spanTimes(beam.rows[i], factor);
    }
    BeamToDesign scaledDesign{scaled, beam.sources};
    if (beam.beam != nullptr) {
      // Kept outside the lambda because the design holds a pointer to it.
      scaledBeam = loads ? loadsTimes(*beam.beam, factor) : spanTimes(*beam.beam, factor);
      scaledDesign.beam = &scaledBeam;
    }
    CheckedBeam checked;
    if (!checkedBeamFor(scaledDesign, criteria, checked, why)) return false;
    if (!underCriteria) {
      // Set in advance, since classicJudged reports failure without a message.
      why = "the checks come out not finite";
      return classicJudged(scaled.front(), checked, section, judged);
    }
    SectionEvaluation evaluation;
    if (!method(checked, criteria, row, section, evaluation, why)) return false;
    judged.checks = factorChecksOf(evaluation);
    judged.utilisation = evaluation.utilisation;
    return true;
  };
  const auto searchOf = [&](bool loads, std::string_view at) -> ChecksAtFactor {
    // `loads` and `at` are captured by value because they are parameters of searchOf, gone by the
    // time the returned function is called.
    return [&, loads, at](double factor, FactorChecks& checks, std::string& fault) {
      Judged judged;
      std::string why;
      if (judgeAt(loads, factor, judged, why)) {
        checks = judged.checks;
        return true;
      }
      fault = name + ": no capacity at " + std::to_string(factor) + " times the " +
              std::string(at) + ": " + why;
      return false;
    };
  };

  FactorLimit found;
  if (includedOwnWeight(beam.rows.front(), section) == 0.0f) {
    // Every check in proportion to the loads.
    Judged judged;
    std::string why;
    if (!judgeAt(true, 1, judged, why)) {
      message = name + ": no capacity at the loads as entered: " + why;
      return false;
    }
    CapacityLimit& multiple = capacity.loadMultiple;
    multiple.exact = true;
    // Utilisation grows in proportion to the loads, so 0.8 at factor 1 gives a multiple of 1 / 0.8
    // = 1.25. The test keeps an unloaded beam from dividing by zero and reports anything at or
    // beyond kLargestFactor as unlimited.
    if (judged.utilisation > 1 / kLargestFactor) {
      multiple.value = 1 / judged.utilisation;
      multiple.governing = static_cast<CheckKind>(judged.checks.governing);
      multiple.combination = judged.checks.combination;
    } else {
      multiple.reach = CapacityReach::Unlimited;
      multiple.value = kLargestFactor;
    }
  } else {
    // The own weight does not grow with the loads, so one trial is not enough: with moments of 720
    // from the load and 14.4 from the weight, doubling the load gives 1454.4, not 1468.8.
    if (!largestPassingFactor(searchOf(true, "loads"), true, found, message)) return false;
    capacity.loadMultiple = capacityLimitOf(found, 1);
  }
  // Searched even without own weight, because a longer span does not raise the checks in one
  // proportion: under uniform load, moment goes with the square of the length and shear with the
  // length.
  if (!largestPassingFactor(searchOf(false, "span"), false, found, message)) return false;
  // The factor is taken against the length as entered, that of the whole beam if the user gave
  // one, otherwise the first row's.
  capacity.longestSpan = capacityLimitOf(
      found, beam.beam != nullptr ? beam.beam->length : static_cast<double>(beam.rows.front().l));
  return true;
}

}  // namespace torva
