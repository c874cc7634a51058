/*
 * Checks pageBreaks against a table of bodies, each with the lines already used on the first page,
 * the header length of later pages and the expected indices of page-opening lines. The bodies are
 * built by count, with chosen lines emptied or blanked, since the function looks at a line only to
 * see whether it is blank. Nothing is printed or written to disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportPages.h"

namespace torva {
namespace {

// A body of `count` lines of text, the lines at `blanks` empty (or, at
// `blanksOnly`, of blanks alone).
std::vector<std::string> body(int count, std::vector<int> blanks = {},
                              std::vector<int> blanksOnly = {}) {
  std::vector<std::string> lines(static_cast<std::size_t>(count), "  W 21 x 44  text");
  // Positions count from 0 and must be below `count`, as the indexing is unchecked.
  for (int i : blanks) lines[static_cast<std::size_t>(i)] = "";
  for (int i : blanksOnly) lines[static_cast<std::size_t>(i)] = "  ";
  return lines;
}

struct Case {
  const char* what;
  std::vector<std::string> lines;
  int used;
  int headerLines;
  std::vector<std::size_t> breaks;
};

TEST(ReportPages, WhereTheSheetsBreak) {
  // With 12 lines used, 48 remain, so the search for a blank line runs from index 47 down to 24. A
  // blank at 24 gives a break at 25; one at 23 is not reached and the page fills to 48. In the
  // last case the first page has no room and later pages are raised to one line, giving 0, 1, 2.
  const Case cases[] = {
      {"the first page just full", body(48), 12, 12, {}},
      {"one line more", body(49), 12, 12, {48}},
      {"the empty body", body(0), 60, 12, {}},
      {"three pages of 48", body(48 * 3), 12, 12, {48, 96}},
      {"one more line begins a fourth", body(48 * 3 + 1), 12, 12, {48, 96, 144}},
      {"after an empty line in the page's second half", body(60, {30}), 12, 12, {31}},
      {"at the first line of the second half", body(60, {24}), 12, 12, {25}},
      {"not before it: the page is full", body(60, {23}), 12, 12, {48}},
      {"a line of blanks counts as empty", body(60, {}, {40}), 12, 12, {41}},
      {"the last empty line that fits", body(60, {30, 47, 48}), 12, 12, {48}},
      {"an empty line just beyond the page", body(60, {48}), 12, 12, {48}},
      {"later pages by their own header", body(100, {}), 0, 20, {60}},
      {"a sheet already full breaks first", body(5), 60, 12, {0}},
      {"a sheet over full too", body(5), 75, 12, {0}},
      {"one line left on the sheet", body(5), 59, 12, {1}},
      {"a header of a whole sheet still leaves a line", body(3), 60, 70, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pageBreaks(c.lines, c.used, c.headerLines), c.breaks) << c.what;
  }
}

}  // namespace
}  // namespace torva
