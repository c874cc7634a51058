// The printed report under design criteria: the classic page with the
// passing sections shown on the screen in its table (their classic
// columns), then the design checks of each of them, the lighter sections
// passed over and the criteria in force; the options stand in the page
// header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "analysis/Problem.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "report/PrintedReport.h"
#include "selection/CriteriaSelection.h"
#include "selection/RivalChoices.h"

namespace torva {

// Rows first .. first + count - 1 of `rows.passing` (as many as there
// are, at most kMaxCandidates) as the classic table lists them.
CandidateList criteriaCandidates(const CriteriaRows& rows, std::size_t first, std::size_t count);

// The summary of the choice, the lightest passing section, and an empty
// line:
//
//  SELECTED  W 21 x 44: live deflection governs, utilisation 0.888
//            classic allowable stress, --live-limit 360 --live-share 0.625
//
// the governing check as the design checks name it, the method ("AISC
// 360-16 allowable strength design" under --check aisc360) and the
// options, broken at blanks within 79 columns.
std::vector<std::string> selectedLines(const DesignCriteria& criteria, const CriteriaRows& rows);

// The header lines (criteriaHeaderLines) and the body: the modulus of the
// classic table's dx (kClassicDxNote, when its first row shows one); the
// summary of the choice (selectedLines); the heading of the design checks
// with their modulus (kDesignChecksHeading) and the block of each of those
// rows, each followed by an empty line; the lighter sections passed over
// (rejectedCount of them, and the `rivals` when given) and an empty line;
// the criteria in force.
ReportExtras criteriaReportExtras(const Problem& problem, const DesignCriteria& criteria,
                                  const CriteriaRows& rows, std::size_t first, std::size_t count,
                                  const RivalChoices* rivals = nullptr);

// printReport with those rows, the lines `after` it (the reactions and
// diagrams block) and the extras: the same question, page rule and
// printer faults.
void printCriteriaReport(Console& console, Printer& printer, const Problem& problem,
                         const DesignCriteria& criteria, const CriteriaRows& rows,
                         std::size_t first, std::size_t count, std::int16_t promptRow,
                         PageState& pages, std::span<const std::string> after = {},
                         const RivalChoices* rivals = nullptr);

}  // namespace torva
