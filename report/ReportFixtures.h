// Candidate rows for the report's tests, built directly.
#pragma once

#include <string_view>

#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace torva {

// Rows are filled by position, so the member order is part of every table that uses this; two
// neighbouring floats swapped would still compile.
struct RowValues {
  char flag;
  const char* section;
  float Sx, Sxreq, fv, FvAllow;
  std::string_view note;
  float Lc, deflection, FyReq, M, V;
};

inline CandidateRow candidateRow(const RowValues& v) {
  CandidateRow r;
  r.flag = v.flag;
  r.section = sectionField(v.section);
  r.Sx = v.Sx;
  r.Sxreq = v.Sxreq;
  r.fv = v.fv;
  r.FvAllow = v.FvAllow;
  r.note = v.note;
  r.Lc = v.Lc;
  r.deflection = v.deflection;
  r.FyReq = v.FyReq;
  r.M = v.M;
  r.V = v.V;
  return r;
}

template <std::size_t N>
CandidateList candidateList(const RowValues (&rows)[N]) {
  static_assert(N <= kMaxCandidates);
  CandidateList list;
  // Candidates are stored from index 1: rows[0] goes to list.rows[1] and the last to list.rows[N],
  // while list.rows[0] keeps its initial value.
  for (std::size_t i = 0; i < N; ++i) list.rows[i + 1] = candidateRow(rows[i]);
  list.shownCount = static_cast<std::int16_t>(N);
  return list;
}

}  // namespace torva
