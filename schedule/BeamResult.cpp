#include "schedule/BeamResult.h"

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
                          bool deflectionKnown, BeamResult& result) {
  for (int i = 1; i <= candidates.shownCount && i <= kMaxCandidates; ++i) {
    const CandidateRow& row = candidates.rows[static_cast<std::size_t>(i)];
    if (!(row.Sx >= row.Sxreq)) continue;
    result.designed = true;
    result.chosen = row;
    const float bending = row.Sxreq / row.Sx;
    const float shear = row.fv / row.FvAllow;
    result.governing = shear > bending ? Governing::Shear : Governing::Bending;
    result.utilisation = shear > bending ? shear : bending;
    result.deflectionKnown = deflectionKnown;
    // The deflection is held in thousandths of an inch.
    const double inches = static_cast<double>(row.deflection) * 1000.0;
    result.spanRatio = deflectionKnown ? static_cast<double>(problem.l) / inches : 0.0;
    return;
  }
  beamNotDesigned(result, "no section of the table meets its own Sx req - check the loads");
}

void beamNotDesigned(BeamResult& result, std::string reason) {
  result.designed = false;
  result.fault.line = result.lead != nullptr ? result.lead->line : 0;
  result.fault.subject = "beam " + (result.lead != nullptr ? result.lead->problem.designation : "");
  result.fault.reason = std::move(reason);
}

}  // namespace torva
