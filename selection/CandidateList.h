// The candidate list: the group of sections from the economy row down to
// the first adequate row, each analysed with its own weight and checked.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torva {

inline constexpr int kMaxCandidates = 20;

struct SelectionState {
  std::int16_t firstRow = 0;    // first table row of the current group
  std::int16_t economyRow = 0;  // table row of the selected beam
  bool weightSettled = true;    // false when the weight iteration ran out of passes
};

struct CandidateRow {
  char flag = ' ';  // table flag; "C" when the section is not compact
  std::array<char, 13> section{};
  float Sx = 0;           // in^3
  float Sxreq = 0;        // in^3, with this beam's own weight
  float fv = 0;           // ksi
  float FvAllow = 0;      // ksi
  std::string_view note;  // "" or "Shear Critical"
  float Lc = 0;           // ft
  float deflection = 0;   // one thousandth of the deflection in inches
  float FyReq = 0;        // ksi
  float M = 0;            // kip-in
  float V = 0;            // kip
  // For loads by source: the load combination M and V are of, as indices
  // into the strength cases of the design (BeamDesign::combinations).
  std::uint16_t momentCase = 0;
  std::uint16_t shearCase = 0;
  // A design by LRFD: M and V are the factored Mu and Vu, and Sxreq is the
  // plastic modulus they need, Zx req = Mu / (phi_b Fy) with phi_b 0.90,
  // which the outputs head "Zx req" (by ASD and the classic method the
  // elastic M / (0.66 Fy), "Sx req").
  bool factored = false;
};

struct CandidateList {
  std::array<CandidateRow, kMaxCandidates + 1> rows{};  // rows 1..20 (no row 0)
  std::int16_t shownCount = 0;
};

}  // namespace torva
