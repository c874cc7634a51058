// A beam's page of the calculation package (report/CalculationPackage.h),
// filled from the beam and its design (selection/BeamDesign.h): the texts
// of every number in the units of the problem, as the printed report
// writes them, so that the page and TORVA.PRN agree.
//
// The chosen section: under criteria the lightest passing one; in the
// classic search the first listed row that meets its own Sx req, the
// economy section, as a schedule chooses it.
//
// The checks made, each with its demand, capacity, ratio and rule:
//   classic search     bending (Sx req = M / 0.66 Fy against Sx), shear
//                      (fv = V / d tw against 0.40 Fy), and the compactness
//                      that 0.66 Fy takes for granted (the largest Fy of a
//                      compact flange and web against Fy); the bracing Lc
//                      asks for, a deflection limit and the web at the
//                      forces are named as not made
//   criteria, classic  bending (fb against the Fb of the unbraced length
//                      that governs), shear, each deflection limit given;
//                      a flange braced throughout (of a beam of the
//                      user's choice, as its bracing says) and a limit
//                      not given are named as not made
//   AISC 360-16        flexure (Ma against Mn/Omega_b, or Mu against phi_b
//                      Mn by LRFD) with its clause (F2.1 yielding, F2.2
//                      lateral-torsional buckling, F3.2 flange local
//                      buckling), shear (G2.1), the deflection limits
// each strength check naming the load combination that governs it when
// the beam is designed by its loads' sources.
//
// The loads of every row the load type asks, with their sources (of a
// beam of the user's choice its length, its supports and each load where
// it acts); the own weight; the combinations with the chosen section's M and V in each. The
// sections passed over and why (the lighter ones, the strength checks'
// and the classic choice under criteria; the rest of the group in the
// classic search). The support reactions and the drawing of the chosen
// beam with its own weight (report/ChosenBeam.h, report/SvgDrawing.h).
#pragma once

#include <string>

#include "analysis/Problem.h"
#include "report/CalculationPackage.h"
#include "selection/BeamDesign.h"
#include "selection/DesignCriteria.h"

namespace torva {

// The page of `beam` (its rows in internal units; the first row's
// designation and case lines) designed as `design` on `tables` under
// `criteria`. Under criteria the rivals of the choice join the sections
// passed over (report/DesignView.h, designRivals). A design that chose no
// section gives a page that says why (designFaultText) with the loads
// alone.
PackageBeam packageBeam(const BeamToDesign& beam, const BeamDesign& design,
                        const DesignTables& tables, const DesignCriteria& criteria);

// Why a design chose no section, as the dialogue's messages say it:
// "no section of the table is strong enough (Sx req 303030.30 in3)", "no
// section of the table passes every check", or the design's fault.
std::string designFaultText(const BeamDesign& design);

// The header texts as the dialogue asked them, from the problem's report
// lines ("  Company: " and "  Title  : " taken off).
PackageHeader packageHeaderOf(const Problem& problem);

}  // namespace torva
