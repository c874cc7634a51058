// The beam of the user's choice in its report: the block that describes
// it, its case lines, and the range of its reactions under pattern live
// load against hand values (two equal spans of 240 in, 0.1 kip/in of L
// over both: R1 from -0.0625 w l = -1.50 with the right span alone loaded
// to 0.4375 w l = 10.50 with the left span alone, R2 from 0 to 1.25 w l =
// 30.00 with both).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/BeamBlock.h"
#include "report/CaseLines.h"

namespace torva {
namespace {

using enum SupportKind;
using enum LoadShape;

// Three pins make two equal spans of 240 in, and the four loads cover each shape once. Every test
// in this file starts from a fresh copy and changes only what it needs.
LoadedBeam twoSpans() {
  LoadedBeam beam;
  beam.length = 480;
  beam.supports = {{0, Pinned}, {240, Pinned}, {480, Pinned}};
  // The uniform live load has to stay first: two tests below call resize(1) to keep it alone.
  beam.loads = {{Uniform, 0, 480, 0.1, 0.1, {LoadSource::L, 1}},
                {Point, 120, 0, 10, 0, {}},
                {Linear, 240, 480, 0, 0.05, {LoadSource::D, 1}},
                {Moment, 480, 0, -50, 0, {LoadSource::S, 1}}};
  return beam;
}

TEST(BeamBlock, TheBeamItsLoadsBracingAndPatterns) {
  const Problem lead{.Fy = 50};
  const std::vector<std::string> expected = {
      "  THE BEAM - 480.00 in. long, 2 spans",
      "    supports  pin@0.00 pin@240.00 pin@480.00 (x in.)",
      "    loads     w 0.1000 K/in. from x = 0.00 to 480.00 in. - L",
      "              P 10.00 Kips at x = 120.00 in. - no source",
      "              w 0.0000 to 0.0500 K/in. from x = 240.00 to 480.00 in. - D",
      "              M -50.00 K-in. at x = 480.00 in. (clockwise positive) - S",
      "    bracing   the top flange braced throughout; where the moment hogs over an",
      "              interior support the bottom flange is in compression and braced",
      "              at the supports alone (free ends not braced), as nothing else is",
      "              said to brace it",
      "    patterns  the L of each span and overhang applied part by part, the extreme",
      "              of every subset of them; each check names the pattern that",
      "              governs it",
  };
  // The whole vector is compared, so a change of wording, indent or line break in the block fails
  // here. The point load has an empty source and must read "no source" rather than be left out.
  EXPECT_EQ(beamBlock(twoSpans(), lead, {.liveLimit = 360}, true), expected);

  LoadedBeam braced = twoSpans();
  braced.braces = std::vector<double>{60, 120};
  // The spacing is stated in feet and the layout in inches. 5.00 ft is 60 in, so the point at 60
  // falls on the spacing as well, and the sentence still gives both as entered.
  EXPECT_EQ(bracingText(braced, lead, {.unbraced = 5, .tipBraced = true}),
            "both flanges braced at the supports, every 5.00 ft from the left support and at x "
            "= 60.00, 120.00 in.; free ends braced too");
  // An empty layout is not the same as none: it says that nothing but the supports braces the
  // beam, while the beam without a layout above reads as braced throughout.
  braced.braces = std::vector<double>{};
  EXPECT_EQ(bracingText(braced, lead, {.liveLimit = 360}),
            "both flanges braced at the supports; free ends not braced");
  const std::vector<std::string> classic = beamBlock(twoSpans(), lead, {}, false);
  // Index 6 is the first bracing line: one heading, one line of supports and four of loads come
  // before it.
  EXPECT_EQ(classic[6], "    bracing   the classic design lists Lc of each section and checks no");
  EXPECT_EQ(classic.back(), "              the live loads the source L to apply them span by span");
}

TEST(BeamBlock, TheCaseLinesOfABeam) {
  LoadedBeam beam = twoSpans();
  // The last argument chooses the unit words, 0 for KSI and IN., 1 for MPa and M. The lengths are
  // printed as they stand, without conversion.
  BeamCaseLines lines = caseLinesOfBeam(beam, 50, 0);
  EXPECT_EQ(lines.line1, "Load Case beam - 2 SPANS - 50 KSI");
  EXPECT_EQ(lines.line2, "SUPPORTS PIN@0 PIN@240 PIN@480");
  EXPECT_EQ(lines.line3, "4 LOADS, LENGTH 480 IN.");
  // Supports at 1 and 4 on a length of 5 leave an overhang of 1 at each end of a single span. With
  // one load left, the singular "1 LOAD" is tested too.
  beam.supports = {{1, Pinned}, {4, Fixed}};
  beam.length = 5;
  beam.loads.resize(1);
  lines = caseLinesOfBeam(beam, 345, 1);
  EXPECT_EQ(lines.line1, "Load Case beam - 1 SPAN, OVERHANGS BOTH ENDS - 345 MPa");
  EXPECT_EQ(lines.line2, "SUPPORTS PIN@1 FIXED@4");
  EXPECT_EQ(lines.line3, "1 LOAD, LENGTH 5 M");
  beam.supports = {{0, Fixed}};
  EXPECT_EQ(caseLinesOfBeam(beam, 345, 1).line1, "Load Case beam - CANTILEVER - 345 MPa");
}

TEST(BeamBlock, TheReactionsUnderPatternLiveLoad) {
  LoadedBeam beam = twoSpans();
  // Only the uniform live load stays, and the weight passed below is 0, so the ranges come from
  // the patterns alone. With both spans loaded R1 would be 0.375 w l = 9.00, inside its range of
  // -1.50 to 10.50. The 0.00 of R2 is the case with no part loaded.
  beam.loads.resize(1);
  LoadEnvelope envelope;
  std::string message;
  ASSERT_TRUE(buildLoadEnvelope(beam, DesignBasis::Asd, {false, true}, envelope, message));
  const std::vector<std::string> expected = {
      "  REACTIONS UNDER PATTERN LIVE LOAD, all loads at their full value, up positive",
      "    support   kind        x in.              force Kips            moment K-in.",
      "    R1        pinned       0.00          -1.50 to 10.50                    none",
      "    R2        pinned     240.00           0.00 to 30.00                    none",
      "    R3        pinned     480.00          -1.50 to 10.50                    none",
  };
  EXPECT_EQ(patternReactionLines(envelope, Problem{}, 0), expected);
}

}  // namespace
}  // namespace torva
