// What the screen and the printed report show of a design
// (selection/BeamDesign.h), whichever search made it: the classic results
// table and page, or under criteria the table of passing sections and the
// design checks, passed-over sections and criteria the report adds.
#pragma once

#include <optional>
#include <string>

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

// What the report of the design adds to the classic page: nothing for the
// classic search; under `criteria` the options in the page header, the
// design checks of the sections listed, the lighter ones passed over and
// the criteria in force (CriteriaReport.h), with the `rivals` of the
// chosen section among the sections passed over when given.
ReportExtras designReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                const BeamDesign& design, const RivalChoices* rivals = nullptr);

// The same for the design of `beam` on `tables`, as the dialogue's and the
// schedule's reports print it: under criteria the chosen section held
// against its rivals (designRivals).
ReportExtras designReportExtras(const BeamToDesign& beam, const DesignTables& tables,
                                const DesignCriteria& criteria, const BeamDesign& design);

// The rivals the choice of a design of `beam` under criteria is held
// against (selection/RivalChoices.h). None for the classic search, for a
// design that chose no section, and when a rival cannot be judged: it is
// left out, as the design judged every section it chose among.
std::optional<RivalChoices> designRivals(const BeamToDesign& beam, const DesignTables& tables,
                                         const DesignCriteria& criteria, const BeamDesign& design);

// The sentence that names the checks of the capacity block
// (CapacityBlock.h): kClassicCapacityChecks, or criteriaCapacityChecks.
std::string designCapacityChecks(const Problem& problem, const DesignCriteria& criteria,
                                 const BeamDesign& design);

// What the drawing's title block says of the design (SvgDrawing.h) for
// the section listed first: the check that governs it and its utilisation
// (classic: the larger of Sx req / Sx, bending, and fv / Fv, shear,
// bending on a tie; under criteria the governing check of its
// evaluation), and the criteria: the classic design's checks, or the
// method and the options in force. Without a listed section, no verdict.
DrawingVerdict designDrawingVerdict(const DesignCriteria& criteria, const BeamDesign& design);

}  // namespace torva
