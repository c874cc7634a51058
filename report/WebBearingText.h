// The web checks at the reactions and loads (checks/WebBearing.h) as the
// screen and the printed report write them. In English units: positions
// along the beam in ft from its left end, bearing lengths in in, forces in
// Kips; in SI m, mm and kN. Omega is written O, phi "phi"; the 1989 rules'
// allowable load "Rall".
//
// The lines of the chosen section in the design-checks block, from column
// 17 (the label) and 26 (the values), a force in three lines:
//
//                 web      R1 at   0.00 ft  R   50.00 Kips  needs lb   7.88 in
//                            J10-3  yielding   Rn/O   28.94 Kips  ratio 1.728
//                            J10-5a crippling  Rn/O   27.94 Kips  ratio 1.789
//                          load at   3.00 ft  R  100.00 Kips  needs lb   9.33 in
//                          ...
//
// A force that needs a longer bearing than the beam offers says
// "stiffeners needed" in place of its length. A beam checked under load
// cases shows each force in the case where it is largest
// (selection/WebCriteria.h) and names that case on a line after the force's
// first:
//
//                          R1   at   0.00 ft  R  105.00 Kips  needs lb  12.83 in
//                            under D + 0.75L + 0.75S
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "checks/WebBearing.h"
#include "selection/WebCriteria.h"

namespace torva {

// "R1", "R2", ... for a reaction; "load" for a point load.
std::string webForceName(const BeamWebForce& force);

// "yielding" or "crippling": the limit of the larger ratio at the force
// (yielding on a tie).
std::string_view webLimitText(const WebBearingCheck& check);

// "yielding" or "crippling": the limit that needs the longer bearing
// (yielding on a tie), the one whose need a warning states.
std::string_view webNeedingLimitText(const WebBearingCheck& check);

// The web check as a governing check names it: "web yielding" or "web
// crippling", of the force that governs; "web" without forces.
std::string webGoverningText(const BeamWebChecks& checks);

// The design-checks lines of every force, as above; "no reaction or
// point load" on the first line when there is none.
std::vector<std::string> webForceLines(const BeamWebChecks& checks, WebRules rules, bool metric);

// The line of a section other than the chosen one: the force that
// governs, its limit and ratio, and the bearing it needs, and under load
// cases a second line naming its case, as above:
//                 web      R1 crippling J10-5a, ratio 0.512, needs lb 1.23 in
std::vector<std::string> webSummaryLines(const BeamWebChecks& checks, bool metric);

// The force that fails of the largest ratio (the first on a tie); null
// when every force passes.
const BeamWebForce* webFailure(const BeamWebChecks& checks);

// The failure of the web of a passed-over section, for its first line:
// "web crippling R 100.00 > Rn/O 51.60 Kips, utilisation 1.938" (phiRn by
// LRFD, Rall by the 1989 rules; kN in SI), under load cases with the case
// of the force after the limit ("web yielding under D + L R 100.00 > ...");
// a force that fails only for a bearing shorter than k: "web bearing
// shorter than k". Empty when the web passes.
std::string webFailureText(const BeamWebChecks& checks, WebRules rules, bool metric);

// Where a force stands: "R1, 0.00 ft", "the load, 3.00 ft" (m in SI).
std::string webForcePlace(const BeamWebForce& force, bool metric);

// A bearing length: "0.83 in", "21.1 mm".
std::string webBearingText(double inches, bool metric);

// The rule of a limit as a calculation names it: "AISC 360-16 J10-3 web
// local yielding", "AISC 360-16 J10-5a web crippling", "1989 ASD K1-2 web
// yielding", "1989 ASD K1-5 web crippling".
std::string webRuleText(const WebLimit& limit, bool yielding);

// Where a force stands and what bearing it needs, for the reasons a
// section was passed over: "at R1, 0.00 ft: needs a bearing of 7.88 in";
// "at the load, 3.00 ft: no bearing suffices without stiffeners"; a
// reaction on less than k: "at R1, 0.00 ft: the bearing is shorter than k
// = 0.83 in".
std::string webPlaceText(const BeamWebForce& force, bool metric);

// The warning of a classic design whose section `section` (its
// designation, trailing blanks left off) fails at a force, for the force
// of the largest ratio among those that fail, naming the limit that needs
// the longer bearing (webNeedingLimitText) and the bearing it needs:
//   "W 18 x 35: WEB CRIPPLING AT LOAD 3.00 FT - NEEDS 9.51 IN. BEARING"
//   "W 18 x 35: WEB YIELDING AT R1 - NEEDS 2.93 IN. BEARING"
//   "W 18 x 35: WEB CRIPPLING AT R2 - NEEDS STIFFENERS"
// In SI the position in m and the bearing in mm ("AT LOAD 0.914 M -
// NEEDS 241.6 MM BEARING"). Under load cases the force's case follows its
// place: "W 21 x 44: WEB CRIPPLING AT LOAD 3.00 FT UNDER D + L - NEEDS
// 5.11 IN. BEARING". Empty when every force passes.
std::string webWarningLine(std::string_view section, const BeamWebChecks& checks, bool metric);

// The same line for every force that fails, in the order of the forces.
std::vector<std::string> webWarningLines(std::string_view section, const BeamWebChecks& checks,
                                         bool metric);

// What a classic design says of the web of its first section
// (selection/WebCriteria.h): on the screen (`every` false) the warning of
// the force of the largest ratio, in the report (`every` true) one for
// each force that fails; nothing when the web passes. A warning longer
// than `width` is cut by webWarningCut, its later lines two columns in.
// Where it was not checked, one line says so and why:
//   "WEB YIELDING AND CRIPPLING NOT CHECKED - NO PROPERTIES TABLE"
//   "WEB YIELDING AND CRIPPLING NOT CHECKED - THE BEAM CANNOT BE SOLVED"
//   "WEB YIELDING AND CRIPPLING NOT CHECKED: --no-web-checks"
std::vector<std::string> classicWebLines(const ClassicWebWarning& warning, bool metric, bool every,
                                         std::size_t width = 79);

// A warning line as an output of `width` columns shows it: after `first`
// when it fits, otherwise broken before its " - NEEDS ..." (and at blanks,
// should a part still be too long), each later line after `later`:
//   "W 21 x 44: WEB CRIPPLING AT R1 UNDER D + 0.75L + 0.75S"
//   "  - NEEDS 21.57 IN. BEARING"
std::vector<std::string> webWarningCut(std::string_view warning, std::string_view first,
                                       std::string_view later, std::size_t width);

// Why the web of a design was not checked, for a schedule's CSV and the
// key of its table: "no properties table", "--no-web-checks", "classic
// criteria without --web-checks"; empty where it was
// checked, by the search or by the warning of a classic design (`classic`,
// null under criteria) whatever it found, and where the beam cannot be
// solved for it (which its warning lines say).
std::string webNotCheckedText(const ClassicWebWarning* classic, const DesignCriteria& criteria);

// The same lines as the printed report has them, every force that fails:
// from column 3, within 79 columns.
std::vector<std::string> classicWebReportLines(const ClassicWebWarning& warning, bool metric);

}  // namespace torva
