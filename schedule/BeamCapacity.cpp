/*
 * Finds how far a beam's loads, and separately its span, can be multiplied before the section of
 * one table row fails its checks. Beams designed by source and beams of a single row are handed to
 * other routines; the rest are searched here. For each trial factor the rows are scaled,
 * superposed into one loading and judged by the classic or the criteria checks, and the search
 * uses that verdict. All trials share the one `CapacityWork`, whose contents each trial
 * overwrites.
 */
#include "schedule/BeamCapacity.h"

#include <array>
#include <cmath>

#include "analysis/LoadAnalysis.h"
#include "analysis/Steel.h"
#include "selection/ClassicCriteria.h"
#include "selection/CombinationCapacity.h"
#include "selection/OwnWeight.h"
#include "selection/ScaledProblem.h"
#include "selection/SectionChecks.h"

namespace torva {

namespace {

// The rows with their loads, or their lengths, times `factor`.
void scaleRows(std::span<const Problem> rows, bool loads, double factor, CapacityWork& work) {
  work.scaled.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Scaled from the rows as given, not from the last trial, so factors do not compound.
    work.scaled[i] = loads ? loadsTimes(rows[i], factor) : spanTimes(rows[i], factor);
  }
}

// The classic checks of the section on the superposed loads of work.scaled
// with its own weight: Sx >= Sx req and fv <= Fv, the larger utilisation
// governing (bending on a tie). False when the sum cannot be solved or a
// value is not finite.
bool classicChecksOfSum(const BeamRecord& section, CapacityWork& work, FactorChecks& checks) {
  // The first row speaks for the whole sum: its Fy and its own-weight setting are the ones used.
  const Problem& lead = work.scaled.front();
  superposeRows(work.scaled, work.combined);
  DesignLoads loads;
  loads.beamWeight = includedOwnWeight(lead, section);
  MomentShear extremes;
  if (!combinedMomentShear(work.combined, lead.includeWeight == 1, loads.beamWeight, extremes)) {
    return false;
  }
  loads.Mmax = extremes.moment;
  loads.Vmax = extremes.shear;
  loads.Sxreq = classicRequiredSx(loads.Mmax, lead.Fy);
  CandidateRow row;
  row.Sx = section.Sx;
  // The order matters: loads that are not finite stop here before the section is checked, and
  // `checkSection` must run before `row.fv` and `row.FvAllow` are read below.
  if (!loadsAreFinite(loads) || !checkSection(row, section, loads, lead.Fy)) return false;
  const double bending = static_cast<double>(loads.Sxreq) / static_cast<double>(section.Sx);
  const double shear = static_cast<double>(row.fv) / static_cast<double>(row.FvAllow);
  checks.passes = section.Sx >= loads.Sxreq && !(row.fv > row.FvAllow);
  checks.governing = shear > bending ? 1 : 0;
  // A NaN shear stress would slip through the negated comparison above; it is turned away here. On
  // false the caller must ignore `checks`, already written by then.
  return std::isfinite(bending) && std::isfinite(shear);
}

// Every check of `method` on the superposed loads of work.scaled.
bool criteriaChecksOfSum(const DesignCriteria& criteria, const BeamRecord& section,
                         std::int16_t tableRow, const CheckMethod& method, CapacityWork& work,
                         FactorChecks& checks, std::string& why) {
  superposeRows(work.scaled, work.combined);
  SectionEvaluation evaluation;
  // The checked beam points into `work`, so it holds only until the next trial rescales the rows.
  if (!method(CheckedBeam{&work.scaled.front(), work.combined.applied}, criteria, tableRow, section,
              evaluation, why)) {
    return false;
  }
  checks = factorChecksOf(evaluation);
  return true;
}

}  // namespace

bool beamCapacity(const BeamToDesign& beam, const DesignCriteria& criteria, const BeamTable& table,
                  std::int16_t tableRow, CapacityWork& work, SectionCapacity& capacity,
                  std::string& message, const CheckMethod& method) {
  const BeamRecord& section = readBeamRecord(table, tableRow);
  if (designedBySource(beam, criteria) || beam.beam != nullptr) {
    return combinationCapacity(beam, criteria, tableRow, section, capacity, message, method);
  }
  const std::span<const Problem> rows = beam.rows;
  if (rows.size() == 1) {
    return sectionCapacity(rows.front(), criteria, tableRow, section, capacity, message, method);
  }
  // Cleared first, so that a failed load search leaves no old limits behind. If only the span
  // search fails, the load multiple is already set.
  capacity = {};
  const bool underCriteria = criteriaGiven(criteria);
  const auto searchOf = [&](bool loads, std::string_view at) -> ChecksAtFactor {
    // `loads` and `at` are copied because they are parameters of `searchOf`, gone once it returns,
    // while the search calls this function later.
    return [&, loads, at](double factor, FactorChecks& checks, std::string& fault) {
      scaleRows(rows, loads, factor, work);
      // Stands as the reason for the classic checks, which report none of their own.
      std::string why = "the checks come out not finite";
      const bool judged = underCriteria ? criteriaChecksOfSum(criteria, section, tableRow, method,
                                                              work, checks, why)
                                        : classicChecksOfSum(section, work, checks);
      if (judged) return true;
      fault = std::string(trimmedDesignation(section.section)) + ": no capacity at " +
              std::to_string(factor) + " times the " + std::string(at) + ": " + why;
      return false;
    };
  };
  FactorLimit found;
  if (!largestPassingFactor(searchOf(true, "loads"), true, found, message)) return false;
  capacity.loadMultiple = capacityLimitOf(found, 1);
  if (!largestPassingFactor(searchOf(false, "span"), false, found, message)) return false;
  // The load limit above is taken on a base of 1 and so stays a multiple; this one is taken on the
  // first row's unscaled length.
  capacity.longestSpan = capacityLimitOf(found, static_cast<double>(rows.front().l));
  return true;
}

}  // namespace torva
