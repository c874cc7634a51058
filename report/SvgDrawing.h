// The drawing of a design as a plain SVG 1.1 document: a heading with the
// designation, case lines and section; the beam to scale with its supports,
// its loads (the own weight among them when it counts) and the distances
// between them; and below it the shear, the bending moment and the
// deflection along the beam, each with its extremes marked and labelled in
// the units of the problem. Only presentation attributes, no style sheet,
// no script and no external reference, so that a browser or a word
// processor opens it as it is.
//
// Each labelled extreme is a text element with id "shear-max", "shear-min",
// "moment-max", "moment-min", "deflection-max" or "deflection-min" and
// class "extreme", reading for example "max 720.00 K-in. sagging at x =
// 120.00 in." (the moment's sense in words, and the deflection's, down or
// up); a maximum is labelled when it is above zero, a minimum when below.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Problem.h"
#include "report/ChosenBeam.h"

namespace torva {

// The document for `chosen`, the solved beam of `problem`.
std::string svgDrawing(const Problem& problem, const ChosenBeam& chosen);

// `text` as XML character data: &, <, >, " and ' as entities; a byte that
// is not part of valid UTF-8, and a control character (other than tab),
// which XML does not allow, as "?".
std::string xmlText(std::string_view text);

}  // namespace torva
