// The printed report of the current candidate list.
#pragma once

#include <cstdint>

#include "analysis/Problem.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "selection/CandidateList.h"

namespace torva {

// Page numbering and the form-feed rule, which run on across problems.
struct PageState {
  std::int16_t pageNumber = 1;
  std::int16_t printedBefore = 0;
};

// Asks "Start a new page ? (Y/N) " on screen row `promptRow`, prints the
// page header on Y, then the report body, to `printer`.
void printReport(Console& console, Printer& printer, const Problem& problem,
                 const CandidateList& candidates, std::int16_t promptRow, PageState& pages);

}  // namespace torva
