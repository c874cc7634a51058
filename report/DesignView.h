// What the screen and the printed report show of a design
// (selection/BeamDesign.h), whichever search made it: the classic results
// table and page, or under criteria the table of passing sections and the
// design checks, passed-over sections and criteria the report adds.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/LoadSource.h"
#include "analysis/Problem.h"
#include "console/Console.h"
#include "report/PrintedReport.h"
#include "report/SvgDrawing.h"
#include "selection/BeamDesign.h"
#include "selection/DesignCriteria.h"
#include "selection/RivalChoices.h"

namespace torva {

// True when every value the table and the report show of the design is
// finite in the problem's units (report/ShownRow.h): of each section the
// classic search lists, of every passing section under criteria. A value
// can be finite as worked out and still overflow on its way out.
bool designCanBeShown(const Problem& problem, const BeamDesign& design);

// The table of the sections listed, from the cursor on: the classic
// results table (ResultsTable.h), which begins where the cursor stands, or
// the table of the page of passing sections (CriteriaTable.h), which
// begins on a line of its own.
void showDesignTable(Console& console, const Problem& problem, const BeamDesign& design);

// Under the table of a classic design, from the cursor on: the web line of
// its first section, centred, when it fails or was not checked
// (report/WebBearingText.h); nothing otherwise, and nothing under criteria.
void showWebWarning(Console& console, const Problem& problem, const BeamDesign& design);

// What the report of the design adds to the classic page: for the classic
// search the web lines of its first section as warnings, when it fails or
// was not checked; under `criteria` the options in the page header, the
// design checks of the sections listed, the lighter ones passed over and
// the criteria in force (CriteriaReport.h), with the `rivals` of the
// chosen section among the sections passed over when given.
//
// A beam designed by source (`sources`, one a row of the beam, as
// BeamToDesign holds them) says so in place of the remark of superposed
// loads (kBySourceRemark), and its body begins with the source of each row
// ("Sources of the loads above, in turn: D, L, S"). The classic search then
// adds its load combinations and, for each section listed, the
// combinations its M and its V are of:
//
//    Sources of the loads above, in turn: D, L, S
//    ASD combinations of ASCE 7-22 2.4.1, wind and earthquake not considered:
//      D, D + L, D + S, D + 0.75L + 0.75S
//    M under D + 0.75L + 0.75S, V under D + 0.75L + 0.75S
//
// (a listed section whose combinations differ from the first's on a line
// of its own: "W 18 x 46: M under D + L, V under D + L").
ReportExtras designReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                const BeamDesign& design, const RivalChoices* rivals = nullptr,
                                std::span<const std::optional<LoadSource>> sources = {});

// The remark of a beam designed by source, where the classic page says its
// loads are superposed.
inline constexpr std::string_view kBySourceRemark =
    "Loads by source: M and V the largest of the combinations, dx of all loads";

// The same for the design of `beam` on `tables`, as the dialogue's and the
// schedule's reports print it: under criteria the chosen section held
// against its rivals (designRivals). A beam of the user's choice adds,
// first after its loads, the beam, its reactions and sketch on the section
// of table row `chosenRow` (0: the first listed) and, with pattern live
// load, the range of each reaction (report/BeamBlock.h), each of its loads
// naming its own source.
ReportExtras designReportExtras(const BeamToDesign& beam, const DesignTables& tables,
                                const DesignCriteria& criteria, const BeamDesign& design,
                                std::int16_t chosenRow = 0);

// The rivals the choice of a design of `beam` under criteria is held
// against (selection/RivalChoices.h). None for the classic search, for a
// design that chose no section, and when a rival cannot be judged: it is
// left out, as the design judged every section it chose among.
std::optional<RivalChoices> designRivals(const BeamToDesign& beam, const DesignTables& tables,
                                         const DesignCriteria& criteria, const BeamDesign& design);

// The sentence that names the checks of the capacity block
// (CapacityBlock.h): kClassicCapacityChecks, or criteriaCapacityChecks;
// for a design by source with what the multiple scales and the envelope
// the checks take ("... The loads of every source are multiplied together,
// each check on the envelope of the ASD combinations.").
std::string designCapacityChecks(const Problem& problem, const DesignCriteria& criteria,
                                 const BeamDesign& design);

// What the drawing's title block says of the design (SvgDrawing.h) for
// the section listed first: the check that governs it and its utilisation
// (classic: the larger of Sx req / Sx, bending, and fv / Fv, shear,
// bending on a tie; under criteria the governing check of its
// evaluation), and the criteria: the classic design's checks, or the
// method and the options in force, then "; " and bracingBeyondBeamText
// (CriteriaText.h) of `problem` (the beam's first row) where it says
// something. Without a listed section, no verdict.
DrawingVerdict designDrawingVerdict(const DesignCriteria& criteria, const BeamDesign& design,
                                    const Problem& problem);

// The classic verdict of the candidate `row` of `design`: the larger of
// Sx req / Sx (bending) and fv / Fv (shear), bending on a tie, named with
// the combination it governs under by source ("bending under D + L"), and
// the classic criteria.
DrawingVerdict classicVerdict(const BeamDesign& design, const CandidateRow& row);

// The criteria a drawing of the classic design names.
inline constexpr std::string_view kClassicDrawingCriteria =
    "the classic design, bending at 0.66 Fy and web shear at 0.4 Fy (less for a slender web)";

// The case lines of the drawing's title block for a beam of several rows
// (DrawingVerdict::caseLines): the first row's support and Fy, then the
// load of each row, "Loads superposed: 1 UNIFORMLY DISTRIBUTED LOAD + 7
// CONCENTRATED LOAD AT CENTER". None for one row, whose drawing takes its
// own case lines.
std::vector<std::string> superposedCaseLines(std::span<const Problem> rows);

}  // namespace torva
