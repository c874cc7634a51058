// Where a printed report breaks into pages. A report that carries more than
// the classic page (the design checks and criteria, the capacity block, the
// reactions and diagrams) runs to far more lines than a sheet holds, so it
// is printed on sheets of at most kPageLines lines, each beginning with the
// page header as the first one does. A classic report is one stream of
// lines, as it always was.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace torva {

// Lines of a printed sheet, its page header included: 60 of the 66 lines of
// a Letter sheet at 6 lines to the inch (and of the 70 of an A4 sheet), the
// rest left to the printer's margins.
inline constexpr int kPageLines = 60;

// Where the body `lines` of a report break into pages: the index of each
// line that begins a new page, rising. The first page already holds `used`
// lines (its page header, or what the printer's sheet held before a report
// printed without one) and each later page holds a header of
// `headerLines`. A page holds at most kPageLines lines, and always at least
// one body line. It ends after its last empty (or blank) line when that
// lies in the page's second half, so that a block of lines is not cut in
// two; otherwise it is full. A first page already full breaks before the
// first line. Empty when the body fits on the first page.
std::vector<std::size_t> pageBreaks(std::span<const std::string> lines, int used, int headerLines);

}  // namespace torva
