#include "selection/SectionChecks.h"

#include <cmath>

namespace torva {

namespace {

constexpr float kShearFraction = 0.4f;
constexpr float kOverAllowableBending = 1.5151515f;  // 1 / 0.66
constexpr float kLengthByFlangeWidth = 76.0f;
constexpr float kLengthByFlangeArea = 20000.0f;
constexpr float kInchesPerFoot = 12.0f;
constexpr float kFlangeLimit = 130.0f;  // bf / 2tf <= 65 / sqrt(Fy)
constexpr float kWebLimit = 640.0f;     // d / tw <= 640 / sqrt(Fy), no axial load

bool isChannel(const std::array<char, 13>& section) {
  return (section[0] == 'C' && section[1] == ' ') || (section[0] == 'M' && section[1] == 'C');
}

}  // namespace

bool checkSection(CandidateRow& row, const BeamRecord& record, const DesignLoads& loads, float Fy) {
  row.fv = loads.Vmax / (record.tw * record.d);
  row.FvAllow = Fy * kShearFraction;
  row.note = "";
  if (row.fv > row.FvAllow) {
    row.note = kShearCritical;
  }
  row.FyReq = (loads.Mmax / row.Sx) * kOverAllowableBending;

  const float lc1 = (record.bf / std::sqrt(Fy)) * kLengthByFlangeWidth;
  float lc = ((record.bf / (Fy * record.d)) * record.tf) * kLengthByFlangeArea;
  if (!isChannel(record.section) && lc > lc1) {
    lc = lc1;
  }
  row.Lc = lc / kInchesPerFoot;

  return std::isfinite(row.fv) && std::isfinite(row.FvAllow) && std::isfinite(row.FyReq) &&
         std::isfinite(lc1) && std::isfinite(row.Lc);
}

bool checkCompactness(CandidateRow& row, const BeamRecord& record, float Fy) {
  const float flange = (record.tf / record.bf) * kFlangeLimit;
  const float web = (record.tw / record.d) * kWebLimit;
  const float cf = flange * flange;
  const float cw = web * web;
  if (cf < Fy || cw < Fy) {
    row.flag = 'C';
  }
  return std::isfinite(cf) && std::isfinite(cw);
}

}  // namespace torva
