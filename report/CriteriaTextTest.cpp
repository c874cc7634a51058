/*
 * Checks the criteria texts by comparing whole strings, so wording, blanks and line breaks are all
 * held fixed. Most tests build a DesignCriteria and a Problem with named fields, leave the rest at
 * their defaults and run a table of cases through one function. Where only part of the block from
 * criteriaInForceLines matters, a test picks lines by index; a line added to the block or taken
 * out shifts those indexes. The expected texts are written out by hand rather than put together
 * with the code under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/CriteriaText.h"

namespace torva {
namespace {

// A number reads back as typed or as a plain decimal, never with an
// exponent; only one whose plain decimal takes more than 20 characters is
// written in the scientific form.
TEST(CriteriaText, NumbersOfTheOptions) {
  // The pairs 1e19 with 1e20 and 1e-18 with 1e-19 stand on both sides of the 20-character limit,
  // so a buffer one character longer or shorter fails here. The sum 0.1 + 0.2 needs all 17 of its
  // digits to read back as the same double and must not be rounded to 0.3.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {360, "360"},
      {0.625, "0.625"},
      {2.4, "2.4"},
      {457.2, "457.2"},
      {0, "0"},
      {200000, "200000"},  // not "2e+05"
      {1e6, "1000000"},
      {123456789012, "123456789012"},
      {0.0001, "0.0001"},
      {1e-7, "0.0000001"},  // as typed "0.0000001", or as typed "1e-7"
      {0.1 + 0.2, "0.30000000000000004"},
      {1e19, "10000000000000000000"},   // 20 characters
      {1e20, "1e+20"},                  // 21
      {1e-18, "0.000000000000000001"},  // 20
      {1e-19, "1e-19"},                 // 21
      {1e300, "1e+300"},
  };
  // The value is streamed into the message because the cases have no names of their own.
  for (const auto& c : cases) EXPECT_EQ(optionNumberText(c.value), c.text) << c.value;
  // Wherever the criteria stand.
  EXPECT_EQ(criteriaOptionsText({.liveLimit = 200000, .totalLimit = 100000}),
            "--live-limit 200000 --total-limit 100000");
  // Index 4 is the live line here: the title, bending, shear and a single web line come first, as
  // neither a spacing nor the web checks are set.
  EXPECT_EQ(criteriaInForceLines({.liveLimit = 200000}, Problem{})[4],
            "  live     span/200000 under the entered loads");
}

// Holds both the order of the options and which of them are left out. The order is that of the
// function's calls and not of the struct's fields: the live limit is set before the sources in the
// case with L,S, yet --live-sources is written first.
TEST(CriteriaText, TheOptionsInOrder) {
  struct Case {
    DesignCriteria criteria;
    const char* text;
  };
  // An empty text is expected both for no criteria and for a method spelled out as the default, so
  // giving a default leaves no trace. --rejected 0 is the opposite case: the value is optional,
  // and a zero that was given must not pass for one that was not.
  const Case cases[] = {
      {{}, ""},
      {{.liveLimit = 360, .liveShare = 0.625, .shapes = {Shape::W}},
       "--live-limit 360 --live-share 0.625 --shapes W"},
      {{.liveLimit = 360}, "--live-limit 360"},  // a share of 1 is the default
      {{.method = DesignMethod::Classic}, ""},   // the default method stands nowhere
      {{.method = DesignMethod::Aisc360}, "--check aisc360"},
      {{.method = DesignMethod::Aisc360, .unbraced = 8}, "--check aisc360 --unbraced 8"},
      {{.rejected = 0}, "--rejected 0"},
      {{.unbraced = 8, .tipBraced = true}, "--unbraced 8 --tip-braced"},
      // By LRFD, and a live limit on the roof's snow too; ASD and L alone
      // are the defaults.
      {{.method = DesignMethod::Aisc360, .basis = DesignBasis::Lrfd},
       "--check aisc360 --design lrfd"},
      {{.method = DesignMethod::Aisc360, .basis = DesignBasis::Asd}, "--check aisc360"},
      {{.liveLimit = 360, .liveSources = {false, true, false, true, false}},
       "--live-sources L,S --live-limit 360"},
      {{.liveLimit = 360, .liveSources = kLiveLoadAlone}, "--live-limit 360"},
      {{.liveLimit = 240.5,
        .totalLimit = 180,
        .liveShare = 0.5,
        .unbraced = 8,
        .cb = 1.75,
        .shapes = {Shape::MC, Shape::W},
        .maxDepth = 18,
        .minDepth = 8,
        .rejected = 3},
       "--live-limit 240.5 --total-limit 180 --live-share 0.5 --unbraced 8 --cb 1.75 "
       "--shapes MC,W --max-depth 18 --min-depth 8 --rejected 3"},
  };
  // The cases carry no trace message; the text in a failure tells which one it was.
  for (const Case& c : cases) {
    EXPECT_EQ(criteriaOptionsText(c.criteria), c.text);
  }
}

TEST(CriteriaText, HeaderLinesBrokenAtBlanks) {
  // No criteria means no lines at all, and not a bare "  Criteria: " with nothing after it.
  EXPECT_TRUE(criteriaHeaderLines({}).empty());
  EXPECT_EQ(criteriaHeaderLines({.liveLimit = 360}),
            std::vector<std::string>{"  Criteria: --live-limit 360"});
  // Chosen to fill the lines closely. The first two come to 78 characters each: "--cb" would take
  // the first to 83 and "--rejected" the second to 89, so both start a new line. The second break
  // shows that the indent is put back each time and not just once.
  const DesignCriteria all{.liveLimit = 240.5,
                           .totalLimit = 180,
                           .liveShare = 0.5,
                           .unbraced = 8,
                           .cb = 1.75,
                           .shapes = {Shape::W, Shape::M, Shape::S, Shape::C, Shape::MC},
                           .maxDepth = 457.25,
                           .minDepth = 203.2,
                           .rejected = 100};
  EXPECT_EQ(criteriaHeaderLines(all),
            (std::vector<std::string>{
                "  Criteria: --live-limit 240.5 --total-limit 180 --live-share 0.5 --unbraced 8",
                "            --cb 1.75 --shapes W,M,S,C,MC --max-depth 457.25 --min-depth 203.2",
                "            --rejected 100"}));
}

TEST(CriteriaText, TheCriteriaInForce) {
  const Problem english{.metric = 0, .includeWeight = 0};
  // The whole block for the classic method, title and closing lines included. It fixes the lines
  // that stand even when nothing was asked of them, such as the web not checked and the total not
  // limited.
  EXPECT_EQ(
      criteriaInForceLines({.liveLimit = 360, .liveShare = 0.625, .shapes = {Shape::W}}, english),
      (std::vector<std::string>{
          " CRITERIA IN FORCE",
          "  bending  fb <= Fb, compression flange braced throughout",
          "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))",
          "  web      local yielding and crippling not checked (--web-checks checks them)",
          "  live     span/360 under 0.625 of the entered loads",
          "  total    not limited",
          "  sections W",
          "  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice",
          "  the length of a cantilever or an overhang",
      }));
  // Metric with the own weight counted, the reverse of `english` in both fields, so the units and
  // the wording of the total limit change together.
  const Problem si{.metric = 1, .includeWeight = 1};
  const std::vector<std::string> lines = criteriaInForceLines({.liveLimit = 480,
                                                               .totalLimit = 240,
                                                               .unbraced = 2.4,
                                                               .shapes = {Shape::C, Shape::MC},
                                                               .maxDepth = 310},
                                                              si);
  // Leaves out the title before and the two closing lines after, which the comparison above
  // already covers. The spacing adds the Cb line, so shear stands at 3 here and not at 2.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 8),
            (std::vector<std::string>{
                "  bending  fb <= Fb, compression flange braced at supports and every 2.4 m",
                "           Cb from the moments of each unbraced length",
                "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))",
                "  web      local yielding and crippling not checked (--web-checks checks them)",
                "  live     span/480 under the entered loads",
                "  total    span/240 under the entered loads and the own weight",
                "  sections C, MC; depth at most 310 mm",
            }));
  // Both depth bounds make one range, with the smaller first although maxDepth is set first. The
  // given Cb replaces the sentence about the moments.
  const std::vector<std::string> given =
      criteriaInForceLines({.unbraced = 8, .cb = 1.3, .maxDepth = 18, .minDepth = 8}, english);
  EXPECT_EQ(given[1], "  bending  fb <= Fb, compression flange braced at supports and every 8 ft");
  EXPECT_EQ(given[2], "           Cb 1.3 on every unbraced length");
  // Sections stands at 7 because of the Cb line. In the next check there is no spacing and the
  // same line is at 6.
  EXPECT_EQ(given[7], "  sections every shape; depth 8 to 18 in");
  EXPECT_EQ(criteriaInForceLines({.minDepth = 8}, english)[6],
            "  sections every shape; depth at least 8 in");
}

// Under a bracing spacing, a beam with a free end says how it is braced,
// the line after the Cb's, by either method; a beam without one says
// nothing of it.
TEST(CriteriaText, TheCriteriaInForceSayHowAFreeEndIsBraced) {
  const std::string free =
      "           a free end is no brace: Cb 1.0 on the length that ends there";
  const std::string braced = "           free ends braced too (--tip-braced)";
  // `at` is where the free-end line falls or, for a beam that has none, where the next line must
  // follow directly. For the classic method that is 3, after the title, bending and Cb. AISC 360
  // puts a method line and two lines of bending rule before the bracing, which makes it 6. The
  // spacings are all shorter than their beams; otherwise the sentence on the beam's length would
  // come in between and move the line.
  const struct {
    const char* what;
    Problem problem;
    DesignCriteria criteria;
    std::size_t at;
    std::string line;
  } cases[] = {
      {"cantilever", {.loadType = 22, .l = 96, .P = 4}, {.unbraced = 4}, 3, free},
      {"cantilever, tip braced",
       {.loadType = 22, .l = 96, .P = 4},
       {.unbraced = 4, .tipBraced = true},
       3,
       braced},
      {"overhang", {.loadType = 26, .l = 192, .P = 2, .a = 96}, {.unbraced = 8}, 3, free},
      {"AISC 360, overhang",
       {.loadType = 26, .l = 192, .P = 2, .a = 96},
       {.method = DesignMethod::Aisc360, .unbraced = 8},
       6,
       free},
      {"simple span",
       {.loadType = 1, .l = 240, .w = 0.1f},
       {.unbraced = 8},
       3,
       "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"},
      {"guided end",
       {.loadType = 20, .l = 180, .w = 0.02f},
       {.unbraced = 8},
       3,
       "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"},
      {"overhang of 28, not asked",
       {.loadType = 28, .l = 240, .P = 2, .a = 60, .b = 180},
       {.unbraced = 8},
       3,
       "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"},
      {"cantilever braced throughout",
       {.loadType = 22, .l = 96, .P = 4},
       {.liveLimit = 360},
       2,
       "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"},
  };
  // The cases without a free end are checked through the shear line. Finding it at `at` proves
  // that no free-end line was put in before it, which a search for the missing text would show
  // less exactly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines = criteriaInForceLines(c.criteria, c.problem);
    // Stops the test before the index below could read past the end of a shorter block.
    ASSERT_GT(lines.size(), c.at);
    EXPECT_EQ(lines[c.at], c.line);
  }
}

// A bracing spacing no shorter than the beam braces the flange at the
// supports alone: the criteria in force say so under the bracing line,
// with the beam's length, so that 96 typed as inches on an 8 ft beam shows.
TEST(CriteriaText, ABracingSpacingNoShorterThanTheBeam) {
  // The ending most cases share. The cantilever with a braced tip writes its sentence in full,
  // because its ending is a different one.
  const std::string atSupports =
      " long, no longer than the spacing: the flange is braced at the supports alone";
  // Beam lengths are in inches, also in SI, while spacings are in ft or m as typed. The cases
  // close in on the length from both sides: on a beam of 96 in, 8 ft less a ten-millionth still
  // counts as the whole length, and 8 ft less two millionths does not. The overhang is 192 + 96 =
  // 288 in, or 24 ft, so a spacing of 20 ft falls inside it though it is longer than the 16 ft
  // between the supports.
  const struct {
    const char* what;
    Problem problem;
    DesignCriteria criteria;
    std::string text;  // empty: nothing said
  } cases[] = {
      {"96 ft on 8 ft", {.l = 96, .w = 0.1f}, {.unbraced = 96}, "the beam is 8 ft" + atSupports},
      {"as long as the beam",
       {.l = 96, .w = 0.1f},
       {.unbraced = 8},
       "the beam is 8 ft" + atSupports},
      {"just longer", {.l = 96, .w = 0.1f}, {.unbraced = 8.01}, "the beam is 8 ft" + atSupports},
      {"just shorter", {.l = 96, .w = 0.1f}, {.unbraced = 7.99}, ""},
      {"within a millionth",
       {.l = 96, .w = 0.1f},
       {.unbraced = 8 * (1 - 1e-7)},
       "the beam is 8 ft" + atSupports},
      {"a millionth and more short", {.l = 96, .w = 0.1f}, {.unbraced = 8 * (1 - 2e-6)}, ""},
      {"no spacing", {.l = 96, .w = 0.1f}, {.liveLimit = 360}, ""},
      {"no beam", {.l = 0}, {.unbraced = 8}, ""},
      {"length to two places",
       {.l = 250, .w = 0.1f},
       {.unbraced = 25},
       "the beam is 20.83 ft" + atSupports},
      // The whole beam, overhang too: 16 ft and 8 ft over.
      {"overhang", {.loadType = 26, .l = 192, .P = 2, .a = 96}, {.unbraced = 20}, ""},
      {"past the overhang",
       {.loadType = 26, .l = 192, .P = 2, .a = 96},
       {.unbraced = 24},
       "the beam is 24 ft" + atSupports},
      {"SI, as long as the beam",
       {.metric = 1, .l = static_cast<float>(6.1 / 0.0254), .w = 0.1f},
       {.unbraced = 6.1},
       "the beam is 6.1 m" + atSupports},
      // A braced tip is braced too.
      {"cantilever",
       {.loadType = 22, .l = 96, .P = 4},
       {.unbraced = 8},
       "the beam is 8 ft" + atSupports},
      {"cantilever, tip braced",
       {.loadType = 22, .l = 96, .P = 4},
       {.unbraced = 8, .tipBraced = true},
       "the beam is 8 ft long, no longer than the spacing: the flange is braced at the supports "
       "and free ends alone"},
      {"simple span, tip braced",
       {.l = 96, .w = 0.1f},
       {.unbraced = 8, .tipBraced = true},
       "the beam is 8 ft" + atSupports},
      {"SI, shorter",
       {.metric = 1, .l = static_cast<float>(6.1 / 0.0254), .w = 0.1f},
       {.unbraced = 6.09},
       ""},
  };
  // Calls the sentence's own function, so a failure here is one of rule or number. How the
  // sentence is broken into lines is checked after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bracingBeyondBeamText(c.criteria, c.problem), c.text);
  }

  // Under the bracing line, by either method, broken within 79 columns.
  const Problem eightFeet{.loadType = 1, .l = 96, .w = 0.1f};
  // The sentence breaks after "is": with the indent the line has 75 characters, and " braced"
  // would bring it to 82. The slice also shows the Cb line coming after the sentence and not
  // before it.
  const std::vector<std::string> classic = criteriaInForceLines({.unbraced = 96}, eightFeet);
  EXPECT_EQ(std::vector<std::string>(classic.begin() + 1, classic.begin() + 5),
            (std::vector<std::string>{
                "  bending  fb <= Fb, compression flange braced at supports and every 96 ft",
                "           the beam is 8 ft long, no longer than the spacing: the flange is",
                "           braced at the supports alone",
                "           Cb from the moments of each unbraced length",
            }));
  const std::vector<std::string> aisc =
      criteriaInForceLines({.method = DesignMethod::Aisc360, .unbraced = 96}, eightFeet);
  // Begins at 4, since the title, the method and two lines of bending rule come first. From there
  // the lines match the classic ones, except for the bracing line, which has no rule in front, and
  // the Cb formula.
  EXPECT_EQ(std::vector<std::string>(aisc.begin() + 4, aisc.begin() + 8),
            (std::vector<std::string>{
                "           compression flange braced at supports and every 96 ft",
                "           the beam is 8 ft long, no longer than the spacing: the flange is",
                "           braced at the supports alone",
                "           Cb = 12.5 Mmax/(2.5 Mmax + 3 MA + 4 MB + 3 MC) on each length",
            }));
  // With 4 ft on 8 ft the sentence is absent, and the Cb line follows the bracing line at once.
  const std::vector<std::string> shorter = criteriaInForceLines({.unbraced = 4}, eightFeet);
  EXPECT_EQ(shorter[2], "           Cb from the moments of each unbraced length");
}

// A beam of the user's choice states its own bracing in place of the
// criteria's, cut at blanks under the rule, with the Cb of its lengths when
// it is braced at points.
TEST(CriteriaText, TheBracingOfABeamOfTheUsersChoice) {
  const Problem english{.metric = 0, .includeWeight = 0};
  // Long enough to need a break under either method. The second field says that the flange is
  // braced at points, and that is what brings out the Cb line.
  const StatedBracing layout{
      "both flanges braced at the supports and at x = 72.00, 144.00, 216.00, 360.00, 432.00 "
      "in.; free ends not braced",
      true};
  // No points, so no Cb line is expected, although one of its cases sets a spacing in the
  // criteria.
  const StatedBracing throughout{"the compression flange braced throughout", false};
  // The cases hold pointers to the two objects above, which must therefore outlive the table. Each
  // `lines` ends with the line that follows the bracing, so an extra line from the criteria would
  // show. The same text breaks at different words: the classic lead has 21 characters, so its
  // first line is full at 74 with "72.00,", while the AISC lead has 11 and still takes "144.00,",
  // reaching 72.
  const struct {
    const char* what;
    DesignCriteria criteria;
    const StatedBracing* bracing;
    std::size_t at;
    std::vector<std::string> lines;
  } cases[] = {
      {"classic, a layout",
       {.totalLimit = 240},
       &layout,
       1,
       {"  bending  fb <= Fb, both flanges braced at the supports and at x = 72.00,",
        "           144.00, 216.00, 360.00, 432.00 in.; free ends not braced",
        "           Cb from the moments of each unbraced length",
        "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"}},
      {"classic, braced throughout, the spacing in the beam's words",
       {.totalLimit = 240, .unbraced = 8},
       &throughout,
       1,
       {"  bending  fb <= Fb, the compression flange braced throughout",
        "  shear    fv <= Fv = 0.40 Fy, less for a slender web (h/tw > 380/sqrt(Fy))"}},
      {"AISC 360, a layout",
       {.method = DesignMethod::Aisc360},
       &layout,
       4,
       {"           both flanges braced at the supports and at x = 72.00, 144.00,",
        "           216.00, 360.00, 432.00 in.; free ends not braced",
        "           Cb = 12.5 Mmax/(2.5 Mmax + 3 MA + 4 MB + 3 MC) on each length",
        "  shear    Va <= Vn/Ov (Ov = Omega_v = 1.50 or 1.67), Vn = 0.6 Fy d tw Cv1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines =
        criteriaInForceLines(c.criteria, english, false, c.bracing);
    // Needed before the slice below: forming an iterator past the end would be undefined and not a
    // plain failure.
    ASSERT_GE(lines.size(), c.at + c.lines.size());
    EXPECT_EQ(std::vector<std::string>(
                  lines.begin() + static_cast<std::ptrdiff_t>(c.at),
                  lines.begin() + static_cast<std::ptrdiff_t>(c.at + c.lines.size())),
              c.lines);
  }
}

TEST(CriteriaText, TheCriteriaInForceUnderAisc360) {
  const Problem english{.metric = 0, .includeWeight = 0};
  // The whole block for AISC 360 with its defaults. The basis is not set, so the strength design
  // must come out as ASD. The web is checked without being asked for, unlike in the classic block,
  // and the two lines on sections outside the check stand directly after the sections.
  EXPECT_EQ(criteriaInForceLines({.method = DesignMethod::Aisc360, .shapes = {Shape::W}}, english),
            (std::vector<std::string>{
                " CRITERIA IN FORCE",
                "  method   AISC 360-16 allowable strength design (--check aisc360)",
                "  bending  Ma <= Mn/Ob (Ob = Omega_b = 1.67); Mn the least of yielding,",
                "           lateral-torsional buckling and flange local buckling",
                "           compression flange braced throughout",
                "  shear    Va <= Vn/Ov (Ov = Omega_v = 1.50 or 1.67), Vn = 0.6 Fy d tw Cv1",
                "  web      local yielding (J10-2, J10-3; O 1.50) and crippling (J10-4,",
                "           J10-5a, J10-5b; O 2.00) at every reaction and point load,",
                "           bearing k of each section at the supports, none under the loads",
                "  live     not limited",
                "  total    not limited",
                "  sections W",
                "           a slender flange or a web with h/tw > 3.76 sqrt(E/Fy) is outside",
                "           this check: such a section is never chosen",
                "  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice",
                "  the length of a cantilever or an overhang",
            }));
  // Metric, so the spacing is shown in metres; the formula for Cb stays the same in both units.
  const Problem si{.metric = 1, .includeWeight = 0};
  const std::vector<std::string> braced =
      criteriaInForceLines({.method = DesignMethod::Aisc360, .unbraced = 2.4}, si);
  EXPECT_EQ(braced[4], "           compression flange braced at supports and every 2.4 m");
  EXPECT_EQ(braced[5], "           Cb = 12.5 Mmax/(2.5 Mmax + 3 MA + 4 MB + 3 MC) on each length");
  // Compares just the label, as the rule itself is checked above. What counts is that shear
  // follows the Cb line with nothing between them.
  EXPECT_EQ(braced[6].substr(0, 11), "  shear    ");
  const std::vector<std::string> given =
      criteriaInForceLines({.method = DesignMethod::Aisc360, .unbraced = 8, .cb = 1.3}, english);
  EXPECT_EQ(given[4], "           compression flange braced at supports and every 8 ft");
  EXPECT_EQ(given[5], "           Cb 1.3 on every unbraced length");
  // The one check of the width over a whole block, for a case with a spacing and a given Cb. The
  // other tests hold it indirectly, through their expected texts.
  for (const std::string& line : given) EXPECT_LE(line.size(), 79u) << line;
}

// The web under reactions and point loads: its rules and the bearing
// lengths as typed (in, or mm in SI), or that it is not checked.
TEST(CriteriaText, TheWebInForceOrNot) {
  const Problem english{.metric = 0, .includeWeight = 0};
  const Problem si{.metric = 1, .includeWeight = 0};
  // Cuts the web lines out by their label, so these checks do not depend on how many lines come
  // before. Collecting starts at "  web " and ends at the first line without the eleven-blank
  // indent, which is the live line.
  const auto webLines = [](const std::vector<std::string>& lines) {
    std::vector<std::string> web;
    bool in = false;
    for (const std::string& line : lines) {
      if (line.starts_with("  web ")) in = true;
      // The label line itself lacks the indent; the test for an empty `web` lets it through, and
      // the rule applies from the second line on.
      if (in && !web.empty() && !line.starts_with("           ")) break;
      if (in) web.push_back(line);
    }
    return web;
  };
  // The classic method has to be asked for its web checks. One bearing length is given and the
  // other is not, so both forms show in one line: "100 mm" at the supports and "none" under the
  // loads.
  EXPECT_EQ(webLines(criteriaInForceLines({.webChecks = true, .bearing = 100}, si)),
            (std::vector<std::string>{
                "  web      local yielding R/(tw (lb + 5k)) <= 0.66 Fy, 2.5k within d of an",
                "           end, and crippling K1-4 and K1-5 at every reaction and point load,",
                "           bearing 100 mm at the supports, none under the loads",
            }));
  // The bearing is the third web line, after two lines of rule. Both lengths are given here, and
  // 3.5 keeps its decimal.
  EXPECT_EQ(webLines(criteriaInForceLines(
                {.method = DesignMethod::Aisc360, .bearing = 3.5, .loadBearing = 6}, english))[2],
            "           bearing 3.5 in at the supports, 6 in under the loads");
  // Refusing the checks leaves a single line, without rule or bearing, and it names
  // --no-web-checks because AISC 360 checks the web by default.
  EXPECT_EQ(webLines(criteriaInForceLines({.method = DesignMethod::Aisc360, .webChecks = false},
                                          english)),
            std::vector<std::string>{
                "  web      local yielding and crippling not checked (--no-web-checks)"});
}

// By LRFD the method and its strengths; by source the sources each limit
// judges, unfactored, and the envelope the strength checks take.
TEST(CriteriaText, TheCriteriaInForceByLrfdAndBySource) {
  const Problem weighed{.metric = 0, .includeWeight = 1};
  // The live sources are flags by position, and the second and third give "L, Lr". The limits say
  // "unfactored" although the strengths are by LRFD, and the loads line names LRFD with section
  // 2.3.1. The bracing and web lines are those of a design not by source.
  EXPECT_EQ(criteriaInForceLines({.method = DesignMethod::Aisc360,
                                  .basis = DesignBasis::Lrfd,
                                  .liveLimit = 360,
                                  .totalLimit = 240,
                                  .liveSources = {false, true, true, false, false}},
                                 weighed, true),
            (std::vector<std::string>{
                " CRITERIA IN FORCE",
                "  method   AISC 360-16 load and resistance factor design (--check aisc360",
                "           --design lrfd)",
                "  bending  Mu <= phiMn (phi_b = 0.90); Mn the least of yielding,",
                "           lateral-torsional buckling and flange local buckling",
                "           compression flange braced throughout",
                "  shear    Vu <= phiVn (phi_v = 1.00 or 0.90), Vn = 0.6 Fy d tw Cv1",
                "  web      local yielding (J10-2, J10-3; phi 1.00) and crippling (J10-4,",
                "           J10-5a, J10-5b; phi 0.75) at every reaction and point load,",
                "           bearing k of each section at the supports, none under the loads",
                "  live     span/360 under the L, Lr loads, unfactored",
                "  total    span/240 under every load and the own weight, unfactored",
                "  sections every shape",
                "           a slender flange or a web with h/tw > 3.76 sqrt(E/Fy) is outside",
                "           this check: such a section is never chosen",
                "  loads    by source; bending and shear on the envelope of the LRFD",
                "           combinations of ASCE 7-22 2.3.1, wind and earthquake not",
                "           considered",
                "  M, V and deflections of the exact beam; E = 29000 Ksi, span/N on twice",
                "  the length of a cantilever or an overhang",
            }));
  // By source under the classic method the combinations are the ASD ones of section 2.4.1. With no
  // weight counted the total limit says "every load" without naming it. The live limit is unset
  // and still takes its line at 4, which puts the total at 5 and the loads at 7.
  const std::vector<std::string> classic =
      criteriaInForceLines({.totalLimit = 240}, Problem{}, true);
  EXPECT_EQ(classic[5], "  total    span/240 under every load, unfactored");
  EXPECT_EQ(classic[7], "  loads    by source; bending and shear on the envelope of the ASD");
  EXPECT_EQ(classic[8], "           combinations of ASCE 7-22 2.4.1, wind and earthquake not");

  // The three names the method can have. Empty criteria must give the classic one, and AISC 360
  // without a basis the allowable strength design.
  EXPECT_EQ(criteriaMethodText({}), "classic allowable stress");
  EXPECT_EQ(criteriaMethodText({.method = DesignMethod::Aisc360}),
            "AISC 360-16 allowable strength design");
  EXPECT_EQ(criteriaMethodText({.method = DesignMethod::Aisc360, .basis = DesignBasis::Lrfd}),
            "AISC 360-16 load and resistance factor design");
}

}  // namespace
}  // namespace torva
