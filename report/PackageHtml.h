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
// each page begins with the same header texts.
#pragma once

#include <string>
#include <string_view>

#include "report/CalculationPackage.h"

namespace torva {

// The document of `package`. Every text of the record is escaped as HTML
// (an invalid UTF-8 byte or a control character as "?"); each drawing's
// element ids are given the prefix "beam-N-" (N its page's beam, from 1),
// so that the ids of the document stay unique.
std::string packageHtml(const CalculationPackage& package);

// `text` as a CSS string literal, quotes included: a quote, a backslash
// and "<" (which could end the style element) as CSS escapes, a line end
// as \A, any other control character or invalid UTF-8 byte as "?".
std::string cssString(std::string_view text);

// The SVG document `svg` (report/SvgDrawing.h) for use inside HTML: without
// its XML declaration, each id="..." given `idPrefix`.
std::string inlineSvg(std::string_view svg, std::string_view idPrefix);

}  // namespace torva
