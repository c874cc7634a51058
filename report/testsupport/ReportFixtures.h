// Candidate rows for the report's tests, built directly: a row of values
// in the order of the table's columns.
#pragma once

#include <string_view>

#include "selection/CandidateList.h"
#include "table/BeamTable.h"

namespace torva {

struct RowValues {
  char flag;
  const char* section;
  float Sx, Sxreq, fv, FvAllow;
  std::string_view note;
  float Lc, deflection, FyReq, M, V;
};

inline CandidateRow candidateRow(const RowValues& v) {
  return {.flag = v.flag,
          .section = sectionField(v.section),
          .Sx = v.Sx,
          .Sxreq = v.Sxreq,
          .fv = v.fv,
          .FvAllow = v.FvAllow,
          .note = v.note,
          .Lc = v.Lc,
          .deflection = v.deflection,
          .FyReq = v.FyReq,
          .M = v.M,
          .V = v.V};
}

template <std::size_t N>
CandidateList candidateList(const RowValues (&rows)[N]) {
  static_assert(N <= kMaxCandidates);
  CandidateList list;
  for (std::size_t i = 0; i < N; ++i) list.rows[i + 1] = candidateRow(rows[i]);
  list.shownCount = static_cast<std::int16_t>(N);
  return list;
}

}  // namespace torva
