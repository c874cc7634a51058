// A calculation package built by hand for the tests of its layout: three
// beams of a floor (one under criteria, one classic of two load rows, one
// not designed), with the drawing of a solved simple beam.
#pragma once

#include <string>

#include "report/CalculationPackage.h"
#include "report/ChosenBeam.h"
#include "report/SvgDrawing.h"

namespace torva {

// The drawing of 0.1 kip/in on a 420 in simple span carried by W 21 x 44.
inline std::string sampleDrawing() {
  // Solved by the program itself, unlike the hand-written text of the package. A failed solve
  // gives an empty string, so the package then simply holds no drawing.
  Problem problem;
  problem.designation = "T-2";
  problem.loadType = 1;
  problem.l = 420;
  problem.w = 0.1f;
  problem.caseLine1 = "Load Case 1 - SIMPLE BEAM - 50 KSI";
  problem.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
  BeamRecord section;
  section.section = sectionField("W 21 x 44");
  section.Ix = 843;
  ChosenBeam chosen;
  std::string message;
  if (!solveChosenBeam(problem, section, chosen, message)) return "";
  return svgDrawing(problem, chosen, {});
}

// `schedule` sets only the flag: the schedule's name and the three beams are the same either way.
// The figures are literal strings that nothing recomputes, so a changed load must be carried by
// hand through checks, reactions and utilisation.
inline CalculationPackage samplePackage(bool schedule) {
  CalculationPackage package;
  package.header = {"Brix Engineering", "J. Doe", "Floor 2 framing", "2024-06-01",
                    "beam table /usr/share/torva/BEAMTAB.DAT, check value 1A2B3C4D"};
  package.schedule = schedule;
  package.scheduleName = "floor2.csv";

  PackageBeam t2;
  t2.mark = "T-2";
  t2.caseLines = {"Load Case 1 - SIMPLE BEAM - 50 KSI", "UNIFORMLY DISTRIBUTED LOAD"};
  t2.section = "W 21 x 44";
  // The largest of the three ratios in the checks below: 0.819, 0.145 and 0.888.
  t2.governing = "live deflection";
  t2.utilisation = "0.888";
  t2.method = "classic allowable stress";
  t2.criteria = {"bending  fb <= Fb, compression flange braced throughout",
                 "live     span/360 under 0.625 of the entered loads", "sections W"};
  // The second reason repeats the first entry of `passedOver` (W 18 x 40, span/294); the two must
  // change together.
  t2.why = {"the lightest W shape that passes every check",
            "W 18 x 40, the strength checks' choice, deflects span/294 under the live load"};
  t2.loads = {{"span l", "420 in", ""}, {"w", "0.1 kip/in", "as entered"}};
  // M = 0.1 * 420^2 / 8 = 2205 kip-in, on Sx 81.6 fb = 27.02 ksi, and 27.02 / 33 = 0.819. The
  // deflection 1.036 in against 420 / 360 = 1.167 in gives 0.888.
  t2.checks = {
      {"bending", "fb 27.02 ksi", "Fb 33.00 ksi", "0.819", true,
       "classic allowable stress: 0.66 Fy, compact section"},
      {"shear", "fv 2.90 ksi", "Fv 20.00 ksi", "0.145", true, "classic allowable stress: 0.40 Fy"},
      {"live deflection", "1.036 in (span/405)", "1.167 in (span/360)", "0.888", true,
       "live-load limit span/360, E = 29,000 ksi"},
  };
  t2.checksNotMade = {{"total deflection", "no limit given"},
                      {"web local yielding and crippling", "not among this method's checks"}};
  t2.passedOver = {
      {"W 18 x 40", "the strength checks' choice", "live deflection", "span/294 < span/360",
       "1.223"},
      {"W 14 x 43", "lighter", "bending", "fb 35.22 > Fb 33.00 ksi", "1.067"},
  };
  // Half of 0.1 * 420 = 42 kips at each end.
  t2.reactions = {{"R1", "pinned", "0.00 in", "21.00 kips up", ""},
                  {"R2", "pinned", "420.00 in", "21.00 kips up", ""}};
  t2.drawing = sampleDrawing();

  // Two load rows on one 240 in span, so `caseLines` holds two pairs of lines. The reasons, the
  // checks not made, the passed-over sections and the drawing stay unset.
  PackageBeam b2;
  b2.mark = "B-2";
  b2.caseLines = {"Load Case 1 - SIMPLE BEAM - 36 KSI", "UNIFORMLY DISTRIBUTED LOAD",
                  "Load Case 7 - SIMPLE BEAM - 36 KSI", "CONCENTRATED LOAD AT CENTER"};
  b2.section = "W 18 x 35";
  b2.governing = "bending";
  b2.utilisation = "0.96";
  b2.method = "classic allowable stress";
  b2.loads = {{"w", "0.1 kip/in", "as entered"}, {"P", "10 kips at 120 in", "as entered"}};
  // M = 0.1 * 240^2 / 8 + 10 * 240 / 4 = 1320 kip-in, over 0.66 * 36 = 23.76 ksi gives 55.56 in3;
  // 55.56 / 57.60 = 0.965, which `utilisation` above holds to two decimals.
  b2.checks = {{"bending", "Sx req 55.56 in3", "Sx 57.60 in3", "0.965", true,
                "classic allowable stress: 0.66 Fy"}};
  // 12 kips from w and 5 from P at each end.
  b2.reactions = {{"R1", "pinned", "0.00 in", "17.00 kips up", ""},
                  {"R2", "pinned", "240.00 in", "17.00 kips up", ""}};

  PackageBeam x1;
  x1.mark = "X-1";
  // With no section chosen, only the reason and the loads are filled in; section, checks and
  // reactions stay unset.
  x1.designed = false;
  x1.notDesigned = "no section of the table is strong enough (Sx req 303030.30 in3)";
  x1.loads = {{"w", "10 kip/in", "as entered"}};

  package.beams = {t2, b2, x1};
  return package;
}

}  // namespace torva
