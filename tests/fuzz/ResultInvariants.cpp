/*
 * Judges a finished design pass by walking its candidate list and stopping at the first rule that
 * is broken. The count is tested first because the walk over the shown rows indexes the list by
 * it. The caller's row doubles as the loop counter, so an early return leaves the failing row in
 * it.
 */
#include "tests/fuzz/ResultInvariants.h"

#include <cmath>

#include "report/ShownRow.h"

namespace torva {

bool loadsInTheirPlaces(const Problem& problem) {
  const float quantities[] = {problem.l,  problem.w,  problem.w1, problem.w2, problem.W,
                              problem.P,  problem.P1, problem.P2, problem.M,  problem.M1,
                              problem.M2, problem.a,  problem.b,  problem.c};
  for (const float q : quantities) {
    // Written as a negated comparison so that NaN is turned away too; q < 0 would let it pass.
    if (!(q >= 0.0f)) return false;
  }
  return problem.a + problem.b + problem.c <= problem.l && problem.Fy > 0.0f;
}

const char* findResultFault(const Problem& problem, const SelectionState& selection,
                            const CandidateList& candidates, bool bothUnits, int& row) {
  const int shown = candidates.shownCount;
  row = shown;
  if (shown < 0 || shown > kMaxCandidates) return "candidate count out of range";
  const bool positiveLoads = loadsInTheirPlaces(problem);
  for (row = 1; row <= shown; ++row) {
    const CandidateRow& r = candidates.rows[static_cast<std::size_t>(row)];
    const float values[] = {r.Sx, r.Sxreq, r.fv, r.FvAllow, r.Lc, r.deflection, r.FyReq, r.M, r.V};
    for (const float value : values) {
      if (!std::isfinite(value)) return "a value of a shown row is not finite";
    }
    if (positiveLoads && r.Sxreq < 0.0f) return "a negative Sx req on a shown row";
  }
  // Both ends count: firstRow 3 and economyRow 7 make a group of 5, held in list rows 1 to 5.
  const int group = selection.economyRow - selection.firstRow + 1;
  const int filled = group < kMaxCandidates ? group : kMaxCandidates;
  for (row = 1; row <= filled; ++row) {
    const CandidateRow& r = candidates.rows[static_cast<std::size_t>(row)];
    // With 3 shown of 5, row 3 must meet its requirement and rows 4 and 5 must miss theirs; rows 1
    // and 2 are not compared.
    if (row == shown && r.Sx < r.Sxreq) return "the last shown row is below its own Sx req";
    if (row > shown && r.Sx >= r.Sxreq) return "a row that meets its own Sx req is not shown";
  }
  // Row 0 marks a fault that belongs to the results as a whole.
  row = 0;
  if (!resultsCanBeShown(problem, candidates)) return "results that cannot be shown";
  if (bothUnits) {
    Problem other = problem;
    other.metric = problem.metric == 1 ? 0 : 1;
    if (!resultsCanBeShown(other, candidates)) return "results that cannot be shown in other units";
  }
  return nullptr;
}

}  // namespace torva
