// The calculation package as one self-contained HTML5 document: the style
// sheet inline, each drawing an inline SVG, no script and no reference to
// any other file or address, so that it opens and prints as it is.
//
// Layout: for a schedule a summary page first (the schedule's name and a
// table of every beam: mark, section, governing check, utilisation,
// reactions), then a page per beam: its heading and load cases, the
// selected section and why, the loads with their sources and the
// combinations, every check made (demand, capacity, ratio, clause, whether
// it passes), the checks not made, the sections passed over, the
// reactions and the drawing. A beam not designed says why on its page.
//
// Print: each page begins a new sheet; on every sheet the header (company
// and engineer, title and date) and "Page n of m" stand in the top margin;
// rows, the selection and the drawing are never split across sheets, and
// nothing is wider than the printable width of Letter or A4. On the screen
// each page begins with the same header texts and its page number.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "report/CalculationPackage.h"

namespace torva {

// The document of `package`. Every text of the record is escaped as HTML
// (an invalid UTF-8 byte or a control character as "?"); each drawing's
// element ids are given the prefix "beam-N-" (N its page's beam, from 1),
// so that the ids of the document stay unique. On the screen each page
// says "Page n of m" among the document's pages (a schedule's summary is
// page 1); in print each sheet says which sheet it is of all of them.
// Each page shows the package's header, or a beam's page its own where it
// has one, on the screen and on every sheet it prints on (a named page of
// print for each header other than the package's).
//
// It is the pieces below in order: the head, the summary page of a
// schedule, a page per beam and the end; a run that writes its pages one
// by one joins them the same way (every page under the package's header:
// the head names no header of a beam's own).
std::string packageHtml(const CalculationPackage& package);

// Where a beam's page stands: the beam's number in the package (from 1),
// which makes its ids, and the page's number among the document's pages.
struct PagePlace {
  std::size_t beam = 1;
  std::size_t page = 1;
  std::size_t pages = 1;
};

// From "<!DOCTYPE html>" to the opening of the pages, with the style sheet
// and the header texts of every printed sheet.
std::string packageHtmlHead(const PackageHeader& header);

// The summary page of a schedule, page 1 of `pages`: its name and the
// table of `rows`, each a packageSummaryRow. It is packageSummaryStart,
// the rows and packageSummaryEnd, for a run that writes the rows one by one.
std::string packageSummaryPage(const PackageHeader& header, std::string_view scheduleName,
                               std::span<const std::string> rows, std::size_t pages);

std::string packageSummaryStart(const PackageHeader& header, std::string_view scheduleName,
                                std::size_t beams, std::size_t pages);
std::string packageSummaryEnd(const PackageHeader& header);

// The summary table's row of one beam: mark, section, governing check,
// utilisation and reactions, or why it was not designed.
std::string packageSummaryRow(const PackageBeam& beam);

// The page of one beam, from its record alone.
std::string packageBeamPage(const PackageHeader& header, const PackageBeam& beam,
                            const PagePlace& place);

// What closes the document after its pages.
std::string packageHtmlEnd();

// `text` as a CSS string literal, quotes included: a quote, a backslash
// and "<" (which could end the style element) as CSS escapes, a line end
// as \A, any other control character or invalid UTF-8 byte as "?".
std::string cssString(std::string_view text);

// The SVG document `svg` (report/SvgDrawing.h) for use inside HTML: without
// its XML declaration, each id="..." given `idPrefix`.
std::string inlineSvg(std::string_view svg, std::string_view idPrefix);

}  // namespace torva
