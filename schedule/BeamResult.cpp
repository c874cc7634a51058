/*
 * Turns what a search found into the record that a schedule's outputs show. The classic path walks
 * the candidate list itself, while the criteria path is handed its section; both fill the same
 * chosen row, utilisation, governing name and deflection ratio. Deflections are held divided by
 * 1000, so they are multiplied back to inches before a span is divided by them. The record's lead
 * row must be set beforehand if a failure is to name its beam.
 */
#include "schedule/BeamResult.h"

#include "checks/DeflectionLimit.h"

namespace torva {

std::string_view governingText(Governing governing) {
  switch (governing) {
    case Governing::Bending:
      return "bending";
    case Governing::Shear:
      return "shear";
  }
  return "";
}

void chooseFromCandidates(const Problem& problem, const CandidateList& candidates,
                          bool deflectionKnown, BeamResult& result,
                          std::span<const std::string> combinations) {
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    const CandidateRow& row = candidates.rows[static_cast<std::size_t>(i)];
    // Written as a negation so that a row with a NaN in Sx or Sxreq is passed over too; a plain
    // less-than test would let it through.
    if (!(row.Sx >= row.Sxreq)) continue;
    result.designed = true;
    result.underCriteria = false;
    result.chosen = row;
    result.listed = i;
    // Demand over capacity, so Sxreq 36 against Sx 38.4 gives 0.9375, on the same scale as the
    // shear ratio.
    const float bending = row.Sxreq / row.Sx;
    const float shear = row.fv / row.FvAllow;
    result.governs = governingText(shear > bending ? Governing::Shear : Governing::Bending);
    result.utilisation = shear > bending ? shear : bending;
    const std::size_t governing = shear > bending ? row.shearCase : row.momentCase;
    // Without combination names the bound check fails for every index and the text stays empty.
    result.combination = governing < combinations.size() ? combinations[governing] : "";
    result.deflectionKnown = deflectionKnown;
    result.singleDeflection = true;
    // The deflection is held in thousandths of an inch.
    const double inches = static_cast<double>(row.deflection) * 1000.0;
    // A deflection of 0.5 in is held as 0.0005, comes back as 0.5, and under a span of 240 in
    // gives a ratio of 480.
    result.spanRatio = deflectionKnown ? spanRatio(static_cast<double>(problem.l), inches) : 0.0;
    result.classicDeflection = row.deflection;
    result.classicSpanRatio = result.spanRatio;
    result.classicDeflectionKnown = deflectionKnown;
    return;
  }
  beamNotDesigned(result, "no section of the table meets its own Sx req - check the loads");
}

void chooseUnderCriteria(const Problem& problem, const CriteriaRow& first, bool deflectionKnown,
                         BeamResult& result) {
  const SectionEvaluation& e = first.evaluation;
  result.designed = true;
  result.underCriteria = true;
  result.listed = 1;
  result.evaluation = e;
  CandidateRow& row = result.chosen;
  // Copied whole first, so that columns not overwritten below keep their classic values. The
  // classic deflection is saved next, before a limit's deflection can replace it in the row.
  row = first.classic;
  result.classicDeflection = row.deflection;
  result.classicSpanRatio =
      deflectionKnown
          ? spanRatio(static_cast<double>(problem.l), static_cast<double>(row.deflection) * 1000.0)
          : 0.0;
  result.classicDeflectionKnown = deflectionKnown;
  row.M = static_cast<float>(e.bending.M);
  row.V = static_cast<float>(e.V);
  // A bending check in moments (the AISC 360 method, Ma against Mn / Omega)
  // has no Sx req of its own: the classic one, M / (0.66 Fy), stands.
  if (checkOf(e, CheckKind::Bending).unit != CheckUnit::Moment) {
    row.Sxreq = static_cast<float>(e.bending.Sxreq);
  }
  row.fv = static_cast<float>(checkOf(e, CheckKind::Shear).demand);
  row.FvAllow = static_cast<float>(checkOf(e, CheckKind::Shear).capacity);
  result.utilisation = static_cast<float>(e.utilisation);
  result.governs = checkName(e.governing);
  result.combination = checkOf(e, e.governing).combination;
  const CheckResult& total = checkOf(e, CheckKind::TotalDeflection);
  const CheckResult& live = checkOf(e, CheckKind::LiveDeflection);
  // The total-load limit wins when both were asked, even if the live-load one is closer to its
  // capacity.
  const CheckResult* limit = total.asked ? &total : live.asked ? &live : nullptr;
  if (limit != nullptr) {
    // Held in thousandths of an inch, as the candidate rows hold it.
    row.deflection = static_cast<float>(limit->demand / 1000.0);
    result.deflectionKnown = true;
    result.spanRatio = spanRatio(limit->limitLength, limit->demand);
    result.singleDeflection = false;
  } else {
    result.deflectionKnown = deflectionKnown;
    result.singleDeflection = true;
    // The row still holds the classic deflection here, since only the other branch overwrites it.
    const double inches = static_cast<double>(row.deflection) * 1000.0;
    result.spanRatio = deflectionKnown ? spanRatio(static_cast<double>(problem.l), inches) : 0.0;
  }
}

void beamNotDesigned(BeamResult& result, std::string reason) {
  result.designed = false;
  result.fault.line = result.lead != nullptr ? result.lead->line : 0;
  result.fault.subject = "beam " + (result.lead != nullptr ? result.lead->problem.designation : "");
  result.fault.reason = std::move(reason);
}

}  // namespace torva
