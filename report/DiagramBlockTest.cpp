// The reactions and diagrams block: its exact form for a simple beam, the
// plots against the model's extremes, the senses in words, SI units and
// values too wide for their fields. The beams are built here as the model
// takes them; the load types' own beams are tested in ChosenBeamTest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/Steel.h"
#include "report/DiagramBlock.h"
#include "report/DiagramUnits.h"

namespace torva {
namespace {

using Lines = std::vector<std::string>;

constexpr SupportKind kPin = SupportKind::Pinned;
constexpr SupportKind kFixed = SupportKind::Fixed;
constexpr SupportKind kGuided = SupportKind::Guided;

// A beam as the model takes it.
BeamDefinition beamOf(double length, std::vector<BeamSupport> supports,
                      std::vector<PointLoad> points = {}, std::vector<PointMoment> moments = {},
                      std::vector<DistributedLoad> spread = {}) {
  // The braces fill BeamDefinition by position, so this order of length, supports, point loads,
  // moments and spread loads has to follow the order of its fields.
  return {length, std::move(supports), std::move(points), std::move(moments), std::move(spread)};
}

// Builds the ChosenBeam that the tests hand to diagramBlock. The default Ix of 301 and the section
// name are the ones that the expected headings spell out, and the expected deflections depend on
// that Ix too.
ChosenBeam solved(BeamDefinition beam, double Ix = 301, bool classicDeflection = true) {
  ChosenBeam chosen;
  chosen.section = "W 16 x 26";
  chosen.Ix = Ix;
  chosen.classicDeflection = classicDeflection;
  chosen.beam = std::move(beam);
  std::string message;
  // EXPECT is used because gtest's ASSERT macros need a function that returns void. The stiffness
  // is E times Ix, so the deflections scale with the Ix given while the reactions of these beams
  // of uniform section do not. The solution must be filled before beamExtremes reads it on the
  // next step.
  EXPECT_TRUE(solveBeam(chosen.beam, kClassicE * Ix, chosen.solution, message)) << message;
  chosen.extremes = beamExtremes(chosen.solution);
  return chosen;
}

// Simple span of 240 in under 0.1 kip/in.
BeamDefinition simpleSpan(double w = 0.1) {
  // With the default w the load is 24 kips, so each support takes 12 and the midspan moment is 0.1
  // x 240 x 240 / 8 = 720 K-in. A negative w makes the load push upward, which the uplift cases
  // use.
  return beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 240, w, w}});
}

Problem english() { return Problem{}; }
Problem si() {
  Problem problem;
  problem.metric = 1;
  return problem;
}

// Pins the whole layout, blanks included. A column stands for 240 / 60 = 4 in. and covers half of
// that on each side. In the shear plot column 4 spans 14 to 18 in., where V = 12 - 0.1x reaches
// 10.6, over the middle (10.5) of the top row's 9 to 12; column 5 reaches only 10.2, hence five
// stars. The moment rows are 90 K-in. high, and the 17 stars of the top one are the columns that
// reach 675 or more.
TEST(DiagramBlock, SimpleSpanUnderUniformLoadInFull) {
  const Lines expected = {
      "REACTIONS AND DIAGRAMS - W 16 x 26",
      "  E = 30,000 ksi, Ix = 301.00 in^4, own weight not included",
      "",
      "    support   kind            x in.   force Kips      moment K-in.",
      "    R1        pinned           0.00        12.00 up",
      "    R2        pinned         240.00        12.00 up",
      "    Loads 24.00 Kips down in all; reactions 24.00 Kips up in all",
      "",
      "  BEAM AND LOADS to scale, one column = 4.00 in.",
      "         loads  =============================================================",
      "          beam  ^-----------------------------------------------------------^",
      "         x in.  0.00                                                   240.00",
      "    marks: ^ pinned  # fixed  G guided  v point load  m moment  = spread load",
      "",
      "  SHEAR V (Kips)",
      "         12.00 |*****",
      "               |************",
      "               |********************",
      "               |***************************",
      "             0 +^-----------------------------------------------------------^",
      "               |                                  ***************************",
      "               |                                         ********************",
      "               |                                                 ************",
      "        -12.00 |                                                        *****",
      "    max      12.00 Kips at x = 0.00 in.",
      "    min     -12.00 Kips at x = 240.00 in.",
      "",
      "  BENDING MOMENT M (K-in.), sagging positive",
      "        720.00 |                      *****************",
      "               |                 ***************************",
      "               |             ***********************************",
      "               |          *****************************************",
      "               |       ***********************************************",
      "               |     ***************************************************",
      "               |   *******************************************************",
      "               | ***********************************************************",
      "             0 +^-----------------------------------------------------------^",
      "    max     720.00 K-in. sagging at x = 120.00 in.",
      "",
      "  DEFLECTION (in.), total load, E = 30,000 ksi, down drawn downward",
      "             0 +^-----------------------------------------------------------^",
      "               | ***********************************************************",
      "               |    *****************************************************",
      "               |      *************************************************",
      "               |         *******************************************",
      "               |           ***************************************",
      "               |              *********************************",
      "               |                  *************************",
      "         0.478 |                       ***************",
      "    max      0.478 in. down at x = 120.00 in.",
  };
  // Comparing the two vectors as a whole also catches a missing, added or moved line, which the
  // line-by-line searches of the later tests would let pass.
  EXPECT_EQ(diagramBlock(english(), solved(simpleSpan())), expected);
}

// The lines of one plot: from its title to the line before the next blank.
Lines plotOf(const Lines& block, const std::string& title) {
  // The title needs only its first word, since a line matches when it starts with two blanks and
  // that text. Blank lines before the title are passed over because nothing has been found yet. A
  // title that is not there gives an empty result, which parsePlot turns into a plot with axis -1.
  Lines plot;
  bool in = false;
  for (const std::string& line : block) {
    if (line.rfind("  " + title, 0) == 0) in = true;
    if (in && line.empty()) break;
    if (in) plot.push_back(line);
  }
  return plot;
}

// The rows of a plot (label, axis character, cells) and its extreme lines.
struct Plot {
  // The two lists run in parallel, one entry per row from the top down. Rows before index axis lie
  // above the axis and rows after it below; -1 means that no axis row was found.
  std::vector<std::string> labels, cells;
  int axis = -1;
  std::string max, min;
};

Plot parsePlot(const Lines& plot) {
  Plot parsed;
  for (const std::string& line : plot) {
    // A row has a 14-character label, a blank, the axis character at index 15 and then the cells,
    // so cell 0 sits at index 16. Titles and extreme lines have neither mark at index 15 and fall
    // through.
    if (line.size() > 16 && (line[15] == '|' || line[15] == '+')) {
      // Taken before the push, so the count of rows so far is the index that the axis row is about
      // to get.
      if (line[15] == '+') parsed.axis = static_cast<int>(parsed.cells.size());
      // Drops the padding in front of the label: "        -12.00" becomes "-12.00". In a row
      // without a label the search gives npos, and erasing that many characters leaves an empty
      // string.
      parsed.labels.push_back(
          line.substr(0, 14).erase(0, line.substr(0, 14).find_first_not_of(' ')));
      parsed.cells.push_back(line.substr(16));
    } else if (line.rfind("    max ", 0) == 0) {
      parsed.max = line;
    } else if (line.rfind("    min ", 0) == 0) {
      parsed.min = line;
    }
  }
  return parsed;
}

struct PlotCase {
  const char* name;
  BeamDefinition beam;
};

// Beams whose plots have parts above and below the axis, jumps, supports
// inside the beam and extremes away from the supports.
const PlotCase kPlotCases[] = {
    {"simple span", simpleSpan()},
    {"overhang", beamOf(300, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 300, 0.1, 0.1}})},
    // The hogging moment over the support (0.45 K-in.) and the lift of the
    // tip (0.019 in.) are small beside the sagging moment and the sag: each
    // still gets a row of its plot.
    {"short overhang", beamOf(243, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 243, 0.1, 0.1}})},
    {"fixed ends, point load", beamOf(240, {{0, kFixed}, {240, kFixed}}, {{80, 10}})},
    {"two spans, one loaded",
     beamOf(480, {{0, kPin}, {240, kPin}, {480, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}})},
    {"cantilever", beamOf(120, {{120, kFixed}}, {{0, 10}})},
    {"guided end", beamOf(240, {{0, kGuided}, {240, kFixed}}, {}, {}, {{0, 240, 0.1, 0.1}})},
    {"end moments", beamOf(240, {{0, kPin}, {240, kPin}}, {{120, 10}}, {{0, -300}, {240, 100}})},
    {"uplift", simpleSpan(-0.1)},
};

// Runs each beam of kPlotCases through all three plots and compares the drawing with the extremes
// of the model, not with stored text. A new beam in the table is therefore checked without any
// expected lines.
TEST(DiagramBlock, PlotsReachTheModelsExtremesWhereTheyOccur) {
  const DiagramUnits units = diagramUnits(false);
  struct Quantity {
    const char* title;
    const Measure& measure;
    // Deflection is positive downward but drawn downward too, so its sign of -1 makes the model's
    // minimum the highest point of the plot and its maximum the lowest.
    double sign;  // drawn up
    const ExtremePair& (*pick)(const BeamExtremes&);
  } quantities[] = {
      {"SHEAR", units.force, 1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.shear; }},
      {"BENDING", units.moment, 1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.moment; }},
      {"DEFLECTION", units.deflection, -1,
       [](const BeamExtremes& e) -> const ExtremePair& { return e.deflection; }},
  };
  for (const PlotCase& c : kPlotCases) {
    const ChosenBeam chosen = solved(c.beam);
    const Lines block = diagramBlock(english(), chosen);
    for (const std::string& line : block) EXPECT_LE(line.size(), 79u) << c.name << ": " << line;
    for (const Quantity& q : quantities) {
      // Adds the beam and the plot to each failure message below, which would otherwise not tell
      // which of the combinations failed.
      SCOPED_TRACE(std::string(c.name) + ", " + q.title);
      const Plot plot = parsePlot(plotOf(block, q.title));
      ASSERT_GE(plot.axis, 0);
      const ExtremePair& model = q.pick(chosen.extremes);
      // The extreme drawn highest labels the top row and the lowest the
      // bottom row; each fills the column of its x in that row.
      const Extreme& high = q.sign > 0 ? model.max : model.min;
      const Extreme& low = q.sign > 0 ? model.min : model.max;
      // The same scale as the plot's, 0 to 60 over the length, rounded to the nearest column. A
      // point load at 80 in. on a 240 in. beam falls on 80 / 240 x 60 = column 20.
      const int column = static_cast<int>(std::lround(high.x / chosen.solution.length * 60));
      // An axis at index 0 means that nothing is drawn above it; the front row would then be the
      // axis itself, with the label 0.
      if (plot.axis > 0) {
        EXPECT_EQ(plot.labels.front(), measureText(q.measure, high.value));
        EXPECT_EQ(plot.cells.front()[static_cast<std::size_t>(column)], '*');
      }
      // A part of either sign is drawn, however small beside the other.
      const double largest = std::max(std::fabs(high.value), std::fabs(low.value));
      // The cutoff is relative, so that rounding residue of the solver does not count as a part of
      // the curve. In the short overhang 0.45 K-in. beside about 720 is a ratio near 0.0006, well
      // over 1e-6, and must get its row. With no load both sides are 0 and no row is expected.
      EXPECT_EQ(plot.axis > 0, q.sign * high.value > 1e-6 * largest);
      EXPECT_EQ(plot.axis + 1 < static_cast<int>(plot.cells.size()),
                q.sign * low.value < -1e-6 * largest);
      const int lowColumn = static_cast<int>(std::lround(low.x / chosen.solution.length * 60));
      // True when rows follow the axis. For the deflection of the simple span the bottom row must
      // read 0.478 and be filled at column 30, the middle of the beam.
      if (plot.axis + 1 < static_cast<int>(plot.cells.size())) {
        EXPECT_EQ(plot.labels.back(), measureText(q.measure, low.value));
        EXPECT_EQ(plot.cells.back()[static_cast<std::size_t>(lowColumn)], '*');
      }
      // The lines below the plot give the same values and where they are.
      const std::string at = " at x = ";
      // An extreme of zero is not looked for, since a plot may leave its line out: the moment of
      // the simple span has a max line and no min line.
      if (model.max.value > 1e-9) {
        // The blanks on both sides keep 12.00 from matching inside a longer number such as 112.00.
        EXPECT_NE(plot.max.find(" " + measureText(q.measure, model.max.value) + " "),
                  std::string::npos)
            << plot.max;
        EXPECT_NE(plot.max.find(at + measureText(units.length, model.max.x, true)),
                  std::string::npos)
            << plot.max;
      }
      if (model.min.value < -1e-9) {
        EXPECT_NE(plot.min.find(" " + measureText(q.measure, model.min.value) + " "),
                  std::string::npos)
            << plot.min;
        EXPECT_NE(plot.min.find(at + measureText(units.length, model.min.x, true)),
                  std::string::npos)
            << plot.min;
      }
      // Every axis marks the supports.
      for (const BeamSupport& support : c.beam.supports) {
        // The support at 240 in. of the 300 in. overhang beam belongs at column 48. Any of the
        // three support marks is accepted here, so a wrong kind of mark would go unnoticed.
        const auto at_ = static_cast<std::size_t>(std::lround(support.x / c.beam.length * 60));
        EXPECT_NE(std::string("^#G").find(plot.cells[static_cast<std::size_t>(plot.axis)][at_]),
                  std::string::npos);
      }
    }
  }
}

// Compares whole lines, so the padding and the end of a line count as well as its words.
bool holds(const Lines& block, const std::string& line) {
  for (const std::string& l : block) {
    if (l == line) return true;
  }
  return false;
}

// The figures follow from statics and the usual beam formulas. Cantilever: 10 kips x 120 in. =
// 1200 K-in. Two spans with 24 kips on the first: 7/16, 10/16 and -1/16 of the load give 10.50,
// 15.00 and 1.50 down. Guided end: wL^2 = 5760, of which a sixth, 960, sags at the guided end and
// a third, 1920, hogs at the fixed one.
TEST(DiagramBlock, SensesInWordsFreeEndsAndSupportMoments) {
  struct Case {
    const char* name;
    BeamDefinition beam;
    Lines lines;  // each must stand in the block as it is
  } cases[] = {
      {"cantilever: a support moment, no reaction at the free end",
       beamOf(120, {{120, kFixed}}, {{0, 10}}),
       {"    free end                   0.00         none",
        "    R1        fixed          120.00        10.00 up        1200.00 hogging",
        "    min   -1200.00 K-in. hogging at x = 120.00 in.",
        "    max      0.638 in. down at x = 0.00 in."}},
      {"two spans: the far end pulls down",
       beamOf(480, {{0, kPin}, {240, kPin}, {480, kPin}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       {"    R1        pinned           0.00        10.50 up",
        "    R2        pinned         240.00        15.00 up",
        "    R3        pinned         480.00         1.50 down"}},
      {"guided end: a moment and no force",
       beamOf(240, {{0, kGuided}, {240, kFixed}}, {}, {}, {{0, 240, 0.1, 0.1}}),
       {"    R1        guided           0.00                         960.00 sagging",
        "    R2        fixed          240.00        24.00 up        1920.00 hogging",
        "    max      1.531 in. down at x = 0.00 in."}},
      {"a load upward: reactions down, deflection up",
       simpleSpan(-0.1),
       {"    R1        pinned           0.00        12.00 down",
        "    Loads 24.00 Kips up in all; reactions 24.00 Kips down in all",
        "    min    -720.00 K-in. hogging at x = 120.00 in.",
        "    min     -0.478 in. up at x = 120.00 in."}},
      {"no load: zero plots",
       simpleSpan(0),
       {"    R1        pinned           0.00         0.00",
        "    Loads 0.00 Kips in all; reactions 0.00 Kips in all", "    zero along the whole beam"}},
  };
  for (const Case& c : cases) {
    const Lines block = diagramBlock(english(), solved(c.beam));
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(holds(block, line)) << c.name << ": no line [" << line << "]";
    }
  }
}

TEST(DiagramBlock, TheOwnWeightIsNotDrawnOverTheLoads) {
  // The second spread load, 0.002 over the full span, plays the own weight and is solved with the
  // rest. The first covers only half of the beam so that the two can be told apart in the sketch.
  ChosenBeam chosen = solved(
      beamOf(240, {{0, kPin}, {240, kPin}}, {}, {}, {{0, 120, 0.1, 0.1}, {0, 240, 0.002, 0.002}}));
  // Has to equal the intensity of the second load above, which is the one that the sketch is
  // expected to leave out.
  chosen.ownWeight = 0.002;
  const Lines block = diagramBlock(english(), chosen);
  // The load to 120 in. ends at column 30, which makes 31 marks counting column 0. Were the own
  // weight drawn, the marks would fill all 61 columns.
  for (const std::string& line : {
           std::string("  BEAM AND LOADS to scale, one column = 4.00 in. (own weight not drawn)"),
           "         loads  " + std::string(31, '='),
       }) {
    EXPECT_TRUE(holds(block, line)) << "no line [" << line << "]";
  }
}

// The beam is still given in kips and inches; only the texts change. 12 kips show as 53.38 kN, 240
// in. as 6.096 m and a 4 in. column as 0.102 m, while E stays in ksi. Passing false for
// classicDeflection calls for the extra line under the deflection title.
TEST(DiagramBlock, SiUnitsAndTheModelsOwnDeflection) {
  const Lines block = diagramBlock(si(), solved(simpleSpan(), 301, false));
  for (const char* line : {
           "    support   kind              x m     force kN       moment kN-m",
           "    R1        pinned          0.000        53.38 up",
           "    R2        pinned          6.096        53.38 up",
           "    Loads 106.76 kN down in all; reactions 106.76 kN up in all",
           "  BEAM AND LOADS to scale, one column = 0.102 m",
           "  SHEAR V (kN)",
           "    max      81.36 kN-m sagging at x = 3.048 m",
           "  DEFLECTION (mm), total load, E = 30,000 ksi, down drawn downward",
           "  from the beam model: the classic table gives no deflection for this load type",
           "    max     12.151 mm down at x = 3.048 m",
       }) {
    EXPECT_TRUE(holds(block, line)) << "no line [" << line << "]";
  }
}

TEST(DiagramBlock, ValuesTooWideStayWithinTheLine) {
  // The load of 1e12 kip/in gives reactions of 1.2e14 kips and the tiny Ix a deflection of 1.44e18
  // in. In fixed form these would take more than 12 characters, so the exponent form is expected
  // in the columns.
  ChosenBeam chosen = solved(simpleSpan(1e12), 1e-3);
  // Ninety letters without a blank leave nowhere to break, so the name is expected as 79 letters
  // and the remaining 11.
  chosen.section = std::string(90, 'W');
  const Lines block = diagramBlock(english(), chosen);
  for (const std::string& line : block) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_TRUE(holds(block, "    R1        pinned           0.00   1.2000e+14 up"));
  EXPECT_TRUE(holds(block, "    max 7.2000e+15 K-in. sagging at x = 120.00 in."));
  EXPECT_TRUE(holds(block, "    max 1.4400e+18 in. down at x = 120.00 in."));
  // The heading wraps at its last blank, then at the edge.
  EXPECT_EQ(block[0], "REACTIONS AND DIAGRAMS -");
  EXPECT_EQ(block[1], std::string(79, 'W'));
  EXPECT_EQ(block[2], std::string(11, 'W'));
}

TEST(DiagramBlock, FaultSaysWhyInLinesThatFit) {
  const std::string reason =
      "the beam model cannot solve this beam: the point load at x = 300 lies outside the beam "
      "(0 to 240); place it on the beam";
  const Lines lines = diagramBlockFault(reason);
  // ASSERT stops the test here on a wrong count, because the checks below index all three lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "REACTIONS AND DIAGRAMS");
  // With its indent of two this line is exactly 79 characters long, so it also tests that a line
  // may use the full width.
  EXPECT_EQ(lines[1],
            "  the beam model cannot solve this beam: the point load at x = 300 lies outside");
  EXPECT_EQ(lines[2], "  the beam (0 to 240); place it on the beam");
}

}  // namespace
}  // namespace torva
