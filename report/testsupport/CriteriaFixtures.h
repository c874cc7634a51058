// A checked section for the tests of the criteria layouts, built directly
// from the values each column shows. The defaults are those of W 21 x 44
// on the textbook beam (35 ft, 0.1 kip/in, Fy 50, live span/360 on 0.625
// of the load): see selection/ClassicCriteriaTest.cpp.
#pragma once

#include "selection/CriteriaSelection.h"

namespace torva {

struct CheckedRow {
  char flag = '*';
  const char* section = "W 21 x 44";
  float Sx = 81.6f;
  double fb = 27.02206, Fb = 33, M = 2205, Sxreq = 66.81818;
  ClassicBending rule = ClassicBending::Compact;
  double Lb = 0, Lc = 56.5217, Cb = 1;  // in
  double fv = 2.898551, Fv = 20, V = 21;
  double live = 1.035835, liveN = 360, liveLength = 420;  // live < 0: not limited
  double total = -1, totalN = 0, totalLength = 0;         // total < 0: not limited
};

inline void setCheck(CheckResult& check, CheckUnit unit, double demand, double capacity) {
  check.asked = true;
  check.unit = unit;
  check.demand = demand;
  check.capacity = capacity;
  check.utilisation = demand / capacity;
  check.passes = demand <= capacity;
}

inline CriteriaRow criteriaRow(const CheckedRow& v) {
  CriteriaRow row;
  row.section = sectionField(v.section);
  row.classic.flag = v.flag;
  row.classic.section = row.section;
  row.classic.Sx = v.Sx;
  SectionEvaluation& e = row.evaluation;
  setCheck(checkOf(e, CheckKind::Bending), CheckUnit::Stress, v.fb, v.Fb);
  e.bending = {v.Lb, v.Lc, v.Cb, v.rule, v.M, v.Sxreq};
  setCheck(checkOf(e, CheckKind::Shear), CheckUnit::Stress, v.fv, v.Fv);
  e.V = v.V;
  if (v.live >= 0) {
    CheckResult& live = checkOf(e, CheckKind::LiveDeflection);
    setCheck(live, CheckUnit::Deflection, v.live, v.liveLength / v.liveN);
    live.N = v.liveN;
    live.limitLength = v.liveLength;
  }
  if (v.total >= 0) {
    CheckResult& total = checkOf(e, CheckKind::TotalDeflection);
    setCheck(total, CheckUnit::Deflection, v.total, v.totalLength / v.totalN);
    total.N = v.totalN;
    total.limitLength = v.totalLength;
  }
  settleEvaluation(e);
  return row;
}

}  // namespace torva
