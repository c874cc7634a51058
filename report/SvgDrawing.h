// The drawing of a design as a plain SVG 1.1 document, 800 px wide and at
// most 800 px tall, so that a browser window of 800 px shows it whole: a
// title block with the designation, the case lines, the chosen section
// with the check that governs it and its utilisation, the criteria in force
// and the beam model drawn; the beam to scale with its supports, its loads
// (the own weight, when it counts, as a grey band of its own: never as a
// load of the design), the support reactions as arrows with their values,
// and the distances between them; and below it the shear, the bending
// moment and the deflection along the beam, each with its extremes marked
// and labelled in the units of the problem. Under pattern live load
// (chosen.patterned) each diagram is the envelope, its greatest and least
// curve each filled to the axis, each extreme labelled with the pattern
// that gives it, and a line of the title block says so. Only presentation attributes,
// no style sheet, no script and no external reference, so that a browser
// or a word processor opens it as it is.
//
// Each labelled extreme is a text element with id "shear-max", "shear-min",
// "moment-max", "moment-min", "deflection-max" or "deflection-min" and
// class "extreme", reading for example "max 720.00 K-in. sagging at x =
// 120.00 in." (the moment's sense in words, and the deflection's, down or
// up); a maximum is labelled when it is above zero, a minimum when below.
// Each reaction's text has id "reaction-1", "reaction-2", ... in order of
// x and class "reaction" ("R1 11.25 Kips up"; a fixed or guided support's
// moment in a second text, id "reaction-1-moment", "337.50 K-in. hogging").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/Problem.h"
#include "report/ChosenBeam.h"

namespace torva {

// What the title block says of the design besides the beam: the check
// that governs the chosen section and its utilisation, and the criteria.
struct DrawingVerdict {
  std::string governs;             // "bending", "live deflection", ...; empty: not said
  double utilisation = 0;          // demand over capacity of that check
  std::string criteria;            // "classic design: bending at 0.66 Fy, web shear at 0.4 Fy", ...
  bool deflectionChecked = false;  // a deflection limit was checked on the beam model
  // A beam of several load rows (a schedule's): the lines that stand for
  // the problem's case lines. Empty: the problem's.
  std::vector<std::string> caseLines{};
};

// The document for `chosen`, the solved beam of `problem`, under `verdict`
// (the title block's texts).
std::string svgDrawing(const Problem& problem, const ChosenBeam& chosen,
                       const DrawingVerdict& verdict);

// A case line as the drawing writes it: a dash run onto the word before
// it gets its blank ("TWO EQUAL SPANS- 50 KSI" reads "TWO EQUAL SPANS - 50
// KSI"); the screen and the report keep the classic line.
std::string drawnCaseLine(std::string_view line);

// `text` as XML character data: &, <, >, " and ' as entities; a byte that
// is not part of valid UTF-8, and a control character (other than tab),
// which XML does not allow, as "?".
std::string xmlText(std::string_view text);

}  // namespace torva
