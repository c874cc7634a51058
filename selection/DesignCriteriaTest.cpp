// The criteria record: shape names, the shape of a designation, which
// options make a design under criteria, lengths in inches, and the filters.
#include <gtest/gtest.h>

#include "selection/DesignCriteria.h"

namespace torva {
namespace {

TEST(DesignCriteria, ShapeNamesAndTheShapeOfADesignation) {
  struct Case {
    const char* text;
    bool known;
    Shape shape;
  };
  // Each name must read back as its own shape, so two shapes sharing a name would fail here.
  for (const Shape shape : kAllShapes) {
    Shape read{};
    EXPECT_TRUE(parseShape(shapeName(shape), read));
    EXPECT_EQ(read, shape);
  }
  // Either case is accepted, but the length must match exactly: "WW" and "W " are refused although
  // both begin with a known name.
  const Case names[] = {{"W", true, Shape::W},   {"w", true, Shape::W},   {"M", true, Shape::M},
                        {"S", true, Shape::S},   {"C", true, Shape::C},   {"MC", true, Shape::MC},
                        {"mc", true, Shape::MC}, {"Mc", true, Shape::MC}, {"HP", false, {}},
                        {"", false, {}},         {"WW", false, {}},       {"W ", false, {}}};
  for (const Case& c : names) {
    SCOPED_TRACE(c.text);
    Shape shape{};
    EXPECT_EQ(parseShape(c.text, shape), c.known);
    // A failed read leaves the initial value, which equals Shape::W, so the shape is compared only
    // where one is expected.
    if (c.known) {
      EXPECT_EQ(shape, c.shape);
    }
  }
  // Trailing blanks must not matter, since the letters end at the first blank. "W12X26" fails
  // because everything before its first blank is taken as the letters, and "w 12 x 26" because
  // designations, unlike typed shape names, are matched in capitals only.
  const Case designations[] = {
      {"W 21 x 44    ", true, Shape::W}, {"MC 13 x 31.8 ", true, Shape::MC},
      {"M 12.5 x 11.6", true, Shape::M}, {"C 10 x 15.3  ", true, Shape::C},
      {"S 12 x 35    ", true, Shape::S}, {"HP 14 x 73   ", false, {}},
      {"W12X26       ", false, {}},      {"w 12 x 26    ", false, {}},
      {"             ", false, {}}};
  for (const Case& c : designations) {
    SCOPED_TRACE(c.text);
    Shape shape{};
    EXPECT_EQ(sectionShape(c.text, shape), c.known);
    if (c.known) {
      EXPECT_EQ(shape, c.shape);
    }
  }
}

// Each record sets one field and leaves the others at their defaults, so a field dropped from the
// test in criteriaGiven shows up on its own line.
TEST(DesignCriteria, AnyOptionMakesADesignUnderCriteria) {
  EXPECT_FALSE(criteriaGiven({}));
  EXPECT_FALSE(criteriaGiven({.method = DesignMethod::Classic}));
  EXPECT_TRUE(criteriaGiven({.method = DesignMethod::Aisc360}));
  EXPECT_TRUE(criteriaGiven({.liveLimit = 360}));
  EXPECT_TRUE(criteriaGiven({.totalLimit = 240}));
  EXPECT_TRUE(criteriaGiven({.unbraced = 8}));
  EXPECT_TRUE(criteriaGiven({.cb = 1.2}));
  EXPECT_TRUE(criteriaGiven({.shapes = {Shape::S}}));
  EXPECT_TRUE(criteriaGiven({.maxDepth = 18}));
  EXPECT_TRUE(criteriaGiven({.minDepth = 8}));
  // Zero is a given value here, not the same as no value.
  EXPECT_TRUE(criteriaGiven({.rejected = 0}));
  // The default is written as a plain 5, so changing kDefaultRejected must be a deliberate change
  // here too.
  EXPECT_EQ(rejectedCount({.liveLimit = 360}), 5);
  EXPECT_EQ(rejectedCount({.rejected = 0}), 0);
  EXPECT_EQ(rejectedCount({.rejected = 12}), 12);
}

TEST(DesignCriteria, LengthsInInches) {
  const Problem english{.metric = 0}, si{.metric = 1};
  // No spacing gives no value rather than 0, which keeps a flange braced throughout apart from a
  // length.
  EXPECT_FALSE(unbracedInches({}, english));
  EXPECT_DOUBLE_EQ(*unbracedInches({.unbraced = 8}, english), 96.0);
  // The SI figures are chosen to come out whole: 2.54 m / 0.0254 = 100 in, and 457.2 mm / 25.4 =
  // 18 in.
  EXPECT_DOUBLE_EQ(*unbracedInches({.unbraced = 2.54}, si), 100.0);
  EXPECT_DOUBLE_EQ(depthInches(18, english), 18.0);
  EXPECT_DOUBLE_EQ(depthInches(457.2, si), 18.0);
}

TEST(DesignCriteria, EachFilter) {
  // The depths 17.9, 13 and 13.6 in lie far enough apart for one limit to separate the sections,
  // and the HP designation names none of the known shapes.
  const BeamRecord w18{' ', sectionField("W 18 x 40"), 17.9f, 6.02f, 0.525f, 0.315f, 612, 68.4f};
  const BeamRecord mc13{' ', sectionField("MC 13 x 31.8"), 13, 4.41f, 0.61f, 0.375f, 239, 36.7f};
  const BeamRecord hp{' ', sectionField("HP 14 x 73"), 13.6f, 14.6f, 0.505f, 0.505f, 729, 107};
  struct Case {
    const char* what;
    DesignCriteria criteria;
    std::int16_t metric;
    bool w18, mc13, hp;
  };
  // The rows on the limit rest on the tolerance, while 17.89 and 13.01 show that it stays narrow:
  // 13.01 less a millionth is 13.009987, still above 13. The same 454.66 appears under both unit
  // systems, as 17.9 in when metric is 1 and as a depth no section reaches when it is 0.
  const Case cases[] = {
      {"no filter", {}, 0, true, true, true},
      {"W", {.shapes = {Shape::W}}, 0, true, false, false},
      {"C and MC", {.shapes = {Shape::C, Shape::MC}}, 0, false, true, false},
      {"M is not MC", {.shapes = {Shape::M}}, 0, false, false, false},
      {"at most 17.9 in: on the limit", {.maxDepth = 17.9}, 0, true, true, true},
      {"at most 17.89 in", {.maxDepth = 17.89}, 0, false, true, true},
      {"at least 17.9 in: on the limit", {.minDepth = 17.9}, 0, true, false, false},
      {"at least 13 in", {.minDepth = 13}, 0, true, true, true},
      {"at least 13.01 in", {.minDepth = 13.01}, 0, true, false, true},
      {"at most 454.66 mm (17.9 in)", {.maxDepth = 454.66}, 1, true, true, true},
      {"at least 454.66 mm", {.minDepth = 454.66}, 1, true, false, false},
      {"at least 454.66 read as inches", {.minDepth = 454.66}, 0, false, false, false},
      {"between 13 and 14 in", {.maxDepth = 14, .minDepth = 13}, 0, false, true, true},
      {"W between 13 and 18 in",
       {.shapes = {Shape::W}, .maxDepth = 18, .minDepth = 13},
       0,
       true,
       false,
       false},
  };
  // Every case is run on all three sections, so a filter that lets too much through fails as
  // surely as one that refuses too much.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Problem problem{.metric = c.metric};
    EXPECT_EQ(sectionAllowed(c.criteria, problem, w18), c.w18);
    EXPECT_EQ(sectionAllowed(c.criteria, problem, mc13), c.mc13);
    EXPECT_EQ(sectionAllowed(c.criteria, problem, hp), c.hp);
  }
}

}  // namespace
}  // namespace torva
