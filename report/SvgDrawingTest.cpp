// The drawing of a design: a plain SVG 1.1 document with no script, text
// made safe for XML, and labelled extremes equal to the model's. (That the
// documents the program writes parse as XML is checked end to end, in
// tests/svg_run.sh.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/Steel.h"
#include "report/DiagramUnits.h"
#include "report/SvgDrawing.h"

namespace torva {
namespace {

constexpr SupportKind kPin = SupportKind::Pinned;
constexpr SupportKind kFixed = SupportKind::Fixed;

// Lengths and positions are in inches, forces in kips and moments in kip-inches, as the labels
// checked below show. The arguments follow the field order of BeamDefinition, because the return
// fills the struct by position; a field added or moved there changes what these braces mean.
BeamDefinition beamOf(double length, std::vector<BeamSupport> supports,
                      std::vector<PointLoad> points = {}, std::vector<PointMoment> moments = {},
                      std::vector<DistributedLoad> spread = {}) {
  return {length, std::move(supports), std::move(points), std::move(moments), std::move(spread)};
}

// Solves a beam the way the tests need it, without choosing a section: the name and Ix are fixed,
// so deflections can be worked by hand from Ix = 301 and kClassicE. The order matters: the own
// weight has to join the loads before solveBeam runs, and the extremes are taken from the finished
// solution.
ChosenBeam solved(BeamDefinition beam, double ownWeight = 0) {
  ChosenBeam chosen;
  chosen.section = "W 16 x 26";
  chosen.Ix = 301;
  chosen.ownWeight = ownWeight;
  chosen.classicDeflection = true;
  chosen.beam = std::move(beam);
  // The own weight is held twice: as a number in ownWeight, and as a uniform load over the full
  // length, placed last, so that the solution includes it. With zero no row is added, which keeps
  // the hand values of the tests free of it.
  if (ownWeight != 0) {
    chosen.beam.distributedLoads.push_back({0, chosen.beam.length, ownWeight, ownWeight});
  }
  std::string message;
  // EXPECT rather than ASSERT, since an ASSERT can only leave a function that returns void. If the
  // solution fails, the solver's message is reported and the test goes on.
  EXPECT_TRUE(solveBeam(chosen.beam, kClassicE * chosen.Ix, chosen.solution, message)) << message;
  chosen.extremes = beamExtremes(chosen.solution);
  return chosen;
}

// The case lines are the same for every load type, so a test that looks at the title depends only
// on the designation and the load type number. A metric of 1 asks for SI labels.
Problem problemOf(int loadType, const char* designation = "B-1", int metric = 0) {
  Problem problem;
  problem.loadType = static_cast<std::int16_t>(loadType);
  problem.designation = designation;
  problem.metric = static_cast<std::int16_t>(metric);
  problem.caseLine1 = "Load Case 24 - BEAM OVERHANGING ONE SUPPORT - 36 KSI";
  problem.caseLine3 = "UNIFORMLY DISTRIBUTED LOAD";
  return problem;
}

// The text of the element with `id`, or "(none)".
std::string textOf(const std::string& document, const std::string& id) {
  // The closing quote is part of the search, so "reaction-1" does not match the element
  // "reaction-1-moment".
  const std::size_t at = document.find("id=\"" + id + "\"");
  if (at == std::string::npos) return "(none)";
  // Reads from the end of the opening tag to the next "<". That is the whole text as long as the
  // element holds no child elements, and the entities in it are returned as written, not decoded.
  const std::size_t open = document.find('>', at) + 1;
  return document.substr(open, document.find('<', open) - open);
}

// The number after `prefix` in `text`.
double numberAfter(const std::string& text, const std::string& prefix) {
  // The first occurrence counts. The conversion stops at the first character that is not part of a
  // number, so a unit or a closing quote may follow directly. A missing prefix fails the test and
  // gives 0.
  const std::size_t at = text.find(prefix);
  EXPECT_NE(at, std::string::npos) << text;
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + prefix.size(), nullptr);
}

TEST(SvgDrawing, PlainSvgWithNothingActive) {
  const std::string document =
      svgDrawing(problemOf(1),
                 solved(beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}})), {});
  // A search backwards from position 0 can match only at the very start, so this checks the prefix
  // of the document.
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg "
                           "xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"",
                           0),
            0u);
  // The last 7 characters are the closing tag and its newline, so nothing may follow the root
  // element.
  EXPECT_EQ(document.substr(document.size() - 7), "</svg>\n");
  // "href" also catches the xlink:href form. The search covers the whole document, text included,
  // so these words must not occur in the case lines or labels used here.
  for (const char* active : {"<script", "onload", "onclick", "href", "<style", "<foreignObject"}) {
    EXPECT_EQ(document.find(active), std::string::npos) << active;
  }
}

TEST(SvgDrawing, LabelledExtremesAreTheModels) {
  struct Case {
    const char* name;
    BeamDefinition beam;
    int metric;
    std::vector<std::pair<const char*, const char*>> labels;  // id, text; "(none)" when absent
  } cases[] = {
      {"simple span, hand values",
       beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       0,
       {{"shear-max", "max 12.00 Kips at x = 0.00 in."},
        {"shear-min", "min -12.00 Kips at x = 240.00 in."},
        {"moment-max", "max 720.00 K-in. sagging at x = 120.00 in."},
        {"moment-min", "(none)"},
        {"deflection-max", "max 0.478 in. down at x = 120.00 in."},
        {"deflection-min", "(none)"}}},
      {"overhang of load type 24, hand values",
       beamOf(300, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 300, 0.1, 0.1}}),
       0,
       {{"shear-max", "max 11.25 Kips at x = 0.00 in."},
        {"shear-min", "min -12.75 Kips at x = 240.00 in."},
        {"moment-max", "max 632.81 K-in. sagging at x = 112.50 in."},
        {"moment-min", "min -180.00 K-in. hogging at x = 240.00 in."}}},
      {"fixed ends in SI",
       beamOf(240, {{0, kFixed}, {240, kFixed}}, {{80, 10}}),
       1,
       {{"moment-min", "min -40.18 kN-m hogging at x = 0.000 m"},
        {"shear-max", "max 32.95 kN at x = 0.000 m"}}},
  };
  for (const Case& c : cases) {
    const std::string document = svgDrawing(problemOf(1, "B-1", c.metric), solved(c.beam), {});
    // Only the listed ids are compared, so a case may leave out labels it has no value for;
    // "(none)" has to be listed to assert that a label is absent.
    for (const auto& [id, text] : c.labels) EXPECT_EQ(textOf(document, id), text) << c.name;
  }
}

TEST(SvgDrawing, LabelsFollowTheModelForEveryKindOfBeam) {
  // Against the model itself: value and place of every labelled extreme.
  const BeamDefinition beams[] = {
      beamOf(480, {{0, kPin}, {240, kPin}, {480, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
      beamOf(120, {{120, kFixed}}, {{0, 10}}),
      beamOf(240, {{0, SupportKind::Guided}, {240, kFixed}}, {}, {}, {{0, 240, 0.1, 0.1}}),
      beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}, {{0, -300}, {240, 100}}),
      beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 120, 0, 0.2}, {120, 240, 0.2, 0}}),
  };
  // Inch and kip units, so the printed numbers can be held against the model's values without
  // conversion.
  const DiagramUnits units = diagramUnits(false);
  for (const BeamDefinition& beam : beams) {
    // 26 lb/ft is 26 / 12000 = 0.00217 kip/in. With it every beam here carries a distributed load,
    // even those defined with point loads alone.
    const ChosenBeam chosen = solved(beam, 26.0 / 12000);
    const std::string document = svgDrawing(problemOf(1), chosen, {});
    // The pairs and measures are references into chosen and units, which both outlive the loop
    // over this table.
    const struct {
      const char* id;
      const ExtremePair& pair;
      const Measure& measure;
    } quantities[] = {{"shear", chosen.extremes.shear, units.force},
                      {"moment", chosen.extremes.moment, units.moment},
                      {"deflection", chosen.extremes.deflection, units.deflection}};
    for (const auto& q : quantities) {
      for (const auto& [which, extreme] :
           {std::pair{"max", q.pair.max}, std::pair{"min", q.pair.min}}) {
        const std::string text = textOf(document, std::string(q.id) + "-" + which);
        // The small margin treats rounding noise around zero as no extreme. A cantilever loaded
        // downwards, for instance, has no sagging moment, and a residue of the solution must not
        // call for a label.
        const bool shown =
            std::string(which) == "max" ? extreme.value > 1e-9 : extreme.value < -1e-9;
        if (!shown) {
          EXPECT_EQ(text, "(none)");
          continue;
        }
        // Half a unit of the last printed decimal, the most that rounding can move a value: with 2
        // decimals, 0.005.
        const double half = 0.5 / std::pow(10, q.measure.decimals);
        EXPECT_NEAR(numberAfter(text, std::string(which) + " "), extreme.value, half) << text;
        EXPECT_NEAR(numberAfter(text, "at x = "), extreme.x, 0.005) << text;
      }
    }
  }
}

// The y extent of the first polygon filled with `fill`; -1 when none is.
double bandHeight(const std::string& document, const std::string& fill) {
  // Finds the fill first and then looks back for the points, so it relies on the points attribute
  // standing before fill in the same element. The 8 is the length of the text searched for, which
  // leaves the position at the first coordinate.
  const std::size_t at = document.find("fill=\"" + fill + "\"");
  if (at == std::string::npos) return -1;
  const std::size_t open = document.rfind("points=\"", at) + 8;
  const std::string points = document.substr(open, document.find('"', open) - open);
  double least = 1e9, most = -1e9;
  // The list reads "x,y x,y ...": each step takes the number after the comma and moves on past the
  // next blank, and the last pair, with no blank after it, ends the loop.
  for (std::size_t p = 0; p < points.size();) {
    const std::size_t comma = points.find(',', p);
    const double y = std::strtod(points.c_str() + comma + 1, nullptr);
    least = std::min(least, y);
    most = std::max(most, y);
    p = points.find(' ', comma);
    if (p == std::string::npos) break;
    ++p;
  }
  return most - least;
}

// The height attribute of the document.
double heightOf(const std::string& document) { return numberAfter(document, "height=\""); }

TEST(SvgDrawing, LoadsAreDrawnAndLabelledAndTheOwnWeightAsWhatItIs) {
  const std::string document =
      svgDrawing(problemOf(33),
                 solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}, {{0, -300}, {240, 100}}),
                        26.0 / 12000),
                 {});
  // The ">" and "<" around each text make it match a whole element's content. The signs of the
  // moments show the convention: -300 is drawn as anticlockwise and 100 as clockwise.
  for (const char* text :
       {">P = 10.00 Kips<", ">M = 300.00 K-in. anticlockwise<", ">M = 100.00 K-in. clockwise<",
        " fill=\"#6b6b6b\">own weight of W 16 x 26: 0.0022 K/in.<",
        ">Drawn on the beam model: Ix = 301.00 in^4, E = 30,000 ksi, own weight 0.0022 "
        "K/in. included<"}) {
    EXPECT_NE(document.find(text), std::string::npos) << text;
  }
  // The own weight in grey, never in the colour of the loads of the design:
  // a thin band alone, to the scale of the design's spread loads beside them.
  const struct {
    const char* name;
    std::vector<DistributedLoad> spread;
    // Expected heights in px, with -1 for no such band. The largest load gets 24 px and the others
    // are in proportion: beside 0.001 kip/in the own weight of 0.00217 is the largest, and the
    // load gets 24 x 0.001 / 0.00217 = 11.08. Beside 0.1 the proportion would be 0.52 px, but the
    // own weight is still drawn 3 px high so that it can be seen.
    double ownBand, loadBand;
  } cases[] = {
      {"own weight alone", {}, 6, -1},
      {"beside 0.1 kip/in", {{0, 240, 0.1, 0.1}}, 3, 24},
      {"beside 0.001 kip/in", {{0, 240, 0.001, 0.001}}, 24, 11.08},
  };
  for (const auto& c : cases) {
    const std::string drawn = svgDrawing(
        problemOf(1), solved(beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, c.spread), 26.0 / 12000),
        {});
    EXPECT_NEAR(bandHeight(drawn, "#e4e4e4"), c.ownBand, 0.01) << c.name;
    EXPECT_NEAR(bandHeight(drawn, "#d6e2f5"), c.loadBand, 0.01) << c.name;
  }
}

// The reactions by hand: a simple span under 0.1 kip/in; the fixed ends of
// load type 17, P a b^2 / l^2 = 337.5 and P a^2 b / l^2 = 112.5 kip-in with
// 10 kips at 60 of 240 in; two spans with the load on one, the far end
// pulled down by w l / 16; a guided end, w l^2 / 6 sagging, against a fixed
// one, w l and w l^2 / 3 hogging.
TEST(SvgDrawing, ReactionsAreDrawnWithTheirValues) {
  const struct {
    const char* name;
    BeamDefinition beam;
    // A guided end takes a moment and no vertical force, so its moment stands in the main
    // "reaction-1" text and the separate moment text is absent. Statics checks the numbers: two
    // spans, 10.5 + 15 - 1.5 = 24 kips, the whole load; guided end, 240 + 480 = 720 kip-in = w l^2
    // / 2.
    std::vector<std::pair<const char*, const char*>> labels;
  } cases[] = {
      {"simple span",
       beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       {{"reaction-1", "R1 12.00 Kips up"},
        {"reaction-2", "R2 12.00 Kips up"},
        {"reaction-1-moment", "(none)"}}},
      {"fixed ends",
       beamOf(240, {{0, kFixed}, {240, kFixed}}, {{60, 10}}),
       {{"reaction-1", "R1 8.44 Kips up"},
        {"reaction-1-moment", "337.50 K-in. hogging"},
        {"reaction-2", "R2 1.56 Kips up"},
        {"reaction-2-moment", "112.50 K-in. hogging"}}},
      {"two spans",
       beamOf(480, {{0, kPin}, {240, kPin}, {480, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       {{"reaction-1", "R1 10.50 Kips up"},
        {"reaction-2", "R2 15.00 Kips up"},
        {"reaction-3", "R3 1.50 Kips down"}}},
      {"guided end",
       beamOf(120, {{0, SupportKind::Guided}, {120, kFixed}}, {}, {}, {{0, 120, 0.1, 0.1}}),
       {{"reaction-1", "R1 240.00 K-in. sagging"},
        {"reaction-1-moment", "(none)"},
        {"reaction-2", "R2 12.00 Kips up"},
        {"reaction-2-moment", "480.00 K-in. hogging"}}},
  };
  for (const auto& c : cases) {
    const std::string document = svgDrawing(problemOf(1), solved(c.beam), {});
    for (const auto& [id, text] : c.labels) EXPECT_EQ(textOf(document, id), text) << c.name;
    // An arrow, shaft and head, under each support that takes a force.
    const auto arrows =
        std::count_if(c.beam.supports.begin(), c.beam.supports.end(),
                      [](const BeamSupport& s) { return s.kind != SupportKind::Guided; });
    long drawn = 0;
    // Counts the uses of the reaction colour as a stroke; stepping on by one character after each
    // match keeps the search from finding the same one again.
    for (std::size_t at = 0; (at = document.find("stroke=\"#a8321e\"", at)) != std::string::npos;
         ++at) {
      ++drawn;
    }
    // Two strokes for each arrow. The count is exact, so nothing else, the mark of a support
    // moment included, may be stroked in this colour.
    EXPECT_EQ(drawn, 2 * arrows) << c.name;
  }
}

// The title block: the section chosen, what governs it and by how much, and
// the criteria, wrapped within the page; the deflection said as what it is.
TEST(SvgDrawing, TheTitleBlockNamesTheVerdict) {
  const ChosenBeam chosen =
      solved(beamOf(300, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 300, 0.1, 0.1}}));
  // The utilisation is given with five decimals so that the expected 0.918 also checks the
  // rounding to three.
  const DrawingVerdict classic{"bending", 0.91793, "the classic design", false};
  std::string document = svgDrawing(problemOf(24), chosen, classic);
  EXPECT_EQ(textOf(document, "chosen"),
            "Chosen section W 16 x 26: bending governs, utilisation 0.918");
  EXPECT_EQ(textOf(document, "criteria"), "Criteria: the classic design");
  // An empty verdict leaves only the section's name, without a dangling "governs" or a utilisation
  // of 0, and no criteria element at all.
  EXPECT_EQ(textOf(svgDrawing(problemOf(24), chosen, {}), "chosen"), "Chosen section W 16 x 26");
  EXPECT_EQ(textOf(svgDrawing(problemOf(24), chosen, {}), "criteria"), "(none)");

  const std::string options =
      "AISC 360-16 allowable strength design, --check aisc360 --live-limit 360 --total-limit 240 "
      "--live-share 0.625 --unbraced 11.6667 --cb 1.1 --shapes W,M,S --max-depth 24";
  document = svgDrawing(problemOf(24), chosen, {"live deflection", 0.888, options, true});
  // Only the first line of wrapped criteria carries the id, so textOf returns that line alone and
  // the continuation is looked for by its text. The break falls between words, and an option stays
  // with its value here.
  EXPECT_EQ(textOf(document, "criteria"),
            "Criteria: AISC 360-16 allowable strength design, --check aisc360 --live-limit 360 "
            "--total-limit 240");
  EXPECT_NE(document.find(">--live-share 0.625 --unbraced 11.6667 --cb 1.1 --shapes W,M,S "
                          "--max-depth 24<"),
            std::string::npos);

  // The four combinations of the two flags. The curve is drawn with E = 30,000 ksi while the
  // limits are checked at 29,000, so the note has to name the second value whenever a limit was
  // checked.
  const struct {
    bool classicDeflection, checked;
    const char* note;
  } deflections[] = {
      {true, false, "(none)"},
      {true, true, "limits checked at E = 29,000 ksi"},
      {false, false, "from the beam model: the classic table gives none"},
      {false, true, "beam model; limits checked at E = 29,000 ksi"},
  };
  for (const auto& c : deflections) {
    ChosenBeam one = chosen;
    one.classicDeflection = c.classicDeflection;
    document = svgDrawing(problemOf(24), one, {"bending", 0.9, "", c.checked});
    EXPECT_NE(document.find(">Deflection (in.), total load, E = 30,000 ksi, down positive<"),
              std::string::npos);
    EXPECT_EQ(textOf(document, "deflection-note"), c.note);
  }
}

TEST(SvgDrawing, CaseLinesAndDesignationsAsTheTitleWritesThem) {
  const struct {
    const char* line;
    // A blank is put in only when a dash ends a word and another word follows. A dash at the end
    // of the line, or one inside a word as in "A-1", stays as it is.
    const char* drawn;
  } lines[] = {
      {"Load Case 29 - CONTINUOUS BEAM - TWO EQUAL SPANS- 50 KSI",
       "Load Case 29 - CONTINUOUS BEAM - TWO EQUAL SPANS - 50 KSI"},
      {"Load Case 1 - SIMPLE BEAM - 36 KSI", "Load Case 1 - SIMPLE BEAM - 36 KSI"},
      {"SPANS-", "SPANS-"},
      {"A-1 -", "A-1 -"},
  };
  for (const auto& c : lines) EXPECT_EQ(drawnCaseLine(c.line), c.drawn) << c.line;

  const ChosenBeam chosen = solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}));
  // Forty characters is the longest designation written whole; a longer one keeps 39 and ends in
  // "~", so that it is still 40 wide.
  const std::string forty(40, 'W');
  // Each umlaut takes two bytes, so this is 43 bytes long. The cut has to count characters, not
  // bytes: the first umlaut and 38 letters remain, and no character is split.
  const std::string umlauts = "Ü" + std::string(39, 'x') + "Ü";  // 41 characters
  const struct {
    std::string designation, title;
  } marks[] = {
      {forty, "Beam " + forty + " - load type 1"},
      {forty + "W", "Beam " + std::string(39, 'W') + "~ - load type 1"},
      {umlauts, "Beam Ü" + std::string(38, 'x') + "~ - load type 1"},
  };
  for (const auto& c : marks) {
    const std::string document = svgDrawing(problemOf(1, c.designation.c_str()), chosen, {});
    EXPECT_NE(document.find(">" + c.title + "<"), std::string::npos) << c.designation;
  }
}

// The drawing fits a window of 800 px with the most a beam carries: three
// levels of spread loads, point loads and a moment, reactions at three
// supports; and a beam of one load keeps its plots at their full height.
TEST(SvgDrawing, TheDrawingFitsAWindowOf800Px) {
  // The three spread loads all overlap between 200 and 300 in., so no two of them can share a
  // level. Together with the own weight, the fixed end's moment and a full verdict, this makes the
  // drawing need its greatest height.
  const ChosenBeam busy =
      solved(beamOf(480, {{0, kFixed}, {240, kPin}, {480, kPin}}, {{60, 10}, {300, 5}}, {{480, 50}},
                    {{0, 300, 0.1, 0.1}, {100, 400, 0.05, 0.2}, {200, 480, 0.3, 0.1}}),
             26.0 / 12000);
  EXPECT_LE(heightOf(svgDrawing(problemOf(29), busy, {"bending", 0.9, "x", false})), 800);
  const ChosenBeam simple = solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}));
  const std::string document = svgDrawing(problemOf(7), simple, {"bending", 0.9, "x", false});
  EXPECT_LE(heightOf(document), 800);
  // The lower bound keeps the limit of 800 from being met by simply shrinking the plots of every
  // beam.
  EXPECT_GE(heightOf(document), 740);
}

TEST(SvgDrawing, DesignationIsEscaped) {
  const std::string document =
      svgDrawing(problemOf(1, "B<1> & \"R\"\x01"),
                 solved(beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}})), {});
  // The whole title is compared, so an ampersand escaped twice would fail as well. The control
  // character at the end becomes "?".
  EXPECT_NE(document.find(">Beam B&lt;1&gt; &amp; &quot;R&quot;? - load type 1<"),
            std::string::npos);
}

TEST(SvgDrawing, XmlTextKeepsValidUtf8Only) {
  struct Case {
    // Each rejected byte gives its own "?", so the text keeps its length in bytes there: the
    // overlong pair gives two, the surrogate three, and the code past U+10FFFF four. A sequence
    // cut off by the end of the text is replaced in the same way, without reading past it. A
    // newline and the delete character become "?" too; tab is kept.
    std::string text, xml;
  } cases[] = {
      {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {"tab\there", "tab\there"},
      {"bell\x07 del\x7f nl\n", "bell? del? nl?"},
      {"Tr\xc3\xa4ger \xe2\x80\x93 \xf0\x9f\x94\xa9",
       "Tr\xc3\xa4ger \xe2\x80\x93 \xf0\x9f\x94\xa9"},
      {"cut \xc3", "cut ?"},
      {"lone \xa4 byte", "lone ? byte"},
      {"overlong \xc0\xaf \xe0\x80\xaf", "overlong ?? ???"},
      {"surrogate \xed\xa0\x80", "surrogate ???"},
      {"past U+10FFFF \xf4\x90\x80\x80", "past U+10FFFF ????"},
      {"\xe2\x80", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlText(c.text), c.xml) << c.text;
}

}  // namespace
}  // namespace torva
