#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedTable.h"
#include "schedule/BeamCapacity.h"

namespace torva {
namespace {

std::int16_t rowOf(std::string_view designation) {
  const BeamTable& table = shippedTable();
  for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
    if (trimmedDesignation(readBeamRecord(table, r).section) == designation) return r;
  }
  ADD_FAILURE() << designation << " is not in the table";
  return 1;
}

SectionCapacity capacityOf(const std::vector<Problem>& rows, std::string_view section,
                           const DesignCriteria& criteria = {}) {
  CapacityWork work;
  SectionCapacity capacity;
  std::string message;
  EXPECT_TRUE(
      beamCapacity({rows}, criteria, shippedTable(), rowOf(section), work, capacity, message))
      << message;
  return capacity;
}

Problem uniform(float w, bool weight = false) {
  Problem p{.loadType = 1, .Fy = 36, .l = 240, .w = w};
  p.includeWeight = weight ? 1 : 0;
  return p;
}

Problem pointAtCentre(float P, bool weight = false) {
  Problem p{.loadType = 7, .Fy = 36, .l = 240, .P = P};
  p.includeWeight = weight ? 1 : 0;
  return p;
}

// Worked by hand, bending governing throughout. The capacity in bending is
// Sx x 0.66 Fy. The README's example, W 16 x 26 (Sx 38.4) under 0.1 kip/in
// on 240 in: 912.384 / 720 = 1.2672, and w l^2 / 8 = 912.384 at
// l = 270.168 in. The beam of two rows, 0.1 kip/in and 10 kips at the
// centre on W 18 x 35 (Sx 57.6, 1368.576 kip-in): both loads scaled
// together, 1368.576 / (720 + 600) = 1.0368; the span from
// 0.0125 l^2 + 2.5 l = 1368.576, l = 245.6676 in. With its own weight
// (35 / 12000 kip/in, 21.0 kip-in on 240 in, never multiplied):
// (1368.576 - 21.0) / 1320 = 1.020891, and (0.1 + 0.0029167) l^2 / 8 +
// 2.5 l = 1368.576 at l = 243.1639 in.
TEST(BeamCapacity, TheLoadsOfEveryRowAreScaledTogether) {
  const struct {
    const char* name;
    std::vector<Problem> rows;
    const char* section;
    double multiple;
    double span;
  } cases[] = {
      {"one row", {uniform(0.1f)}, "W 16 x 26", 1.2672, 270.168},
      {"two rows", {uniform(0.1f), pointAtCentre(10)}, "W 18 x 35", 1.0368, 245.66759},
      {"two rows, own weight",
       {uniform(0.1f, true), pointAtCentre(10, true)},
       "W 18 x 35",
       1.0208909,
       243.16394},
      {"two rows, in either order",
       {pointAtCentre(10), uniform(0.1f)},
       "W 18 x 35",
       1.0368,
       245.66759},
  };
  for (const auto& c : cases) {
    const SectionCapacity capacity = capacityOf(c.rows, c.section);
    EXPECT_EQ(capacity.loadMultiple.reach, CapacityReach::Limited) << c.name;
    EXPECT_EQ(capacity.loadMultiple.governing, CheckKind::Bending) << c.name;
    EXPECT_NEAR(capacity.loadMultiple.value, c.multiple, 2e-7 * c.multiple) << c.name;
    EXPECT_EQ(capacity.longestSpan.reach, CapacityReach::Limited) << c.name;
    EXPECT_EQ(capacity.longestSpan.governing, CheckKind::Bending) << c.name;
    EXPECT_NEAR(capacity.longestSpan.value, c.span, 2e-7 * c.span) << c.name;
  }
}

// A load split over two rows carries what the whole load carries in one
// row, under the classic checks and under criteria, with the own weight or
// without: the beam of one row is the dialogue's capacity, the beam of two
// the search on the sum.
TEST(BeamCapacity, ALoadSplitOverTwoRowsCarriesWhatItCarriesInOne) {
  DesignCriteria live;
  live.liveLimit = 360;
  live.liveShare = 0.625;
  DesignCriteria braced;
  braced.unbraced = 10;
  const struct {
    const char* name;
    DesignCriteria criteria;
    bool weight;
    const char* section;
  } cases[] = {
      {"classic", {}, false, "W 16 x 26"},
      {"classic, own weight", {}, true, "W 16 x 31"},
      {"live deflection", live, false, "W 18 x 35"},
      {"live deflection, own weight", live, true, "W 18 x 35"},
      {"unbraced 10 ft, own weight", braced, true, "W 16 x 40"},
  };
  for (const auto& c : cases) {
    const SectionCapacity one = capacityOf({uniform(0.1f, c.weight)}, c.section, c.criteria);
    const SectionCapacity two =
        capacityOf({uniform(0.04f, c.weight), uniform(0.06f, c.weight)}, c.section, c.criteria);
    EXPECT_EQ(two.loadMultiple.reach, one.loadMultiple.reach) << c.name;
    EXPECT_EQ(two.loadMultiple.governing, one.loadMultiple.governing) << c.name;
    EXPECT_NEAR(two.loadMultiple.value, one.loadMultiple.value, 1e-6 * one.loadMultiple.value)
        << c.name;
    EXPECT_EQ(two.longestSpan.governing, one.longestSpan.governing) << c.name;
    EXPECT_NEAR(two.longestSpan.value, one.longestSpan.value, 1e-6 * one.longestSpan.value)
        << c.name;
  }
}

// Shear governs a short, heavily loaded beam: two point loads of 50 kips
// at the centre of 12 in on W 8 x 10 (d 7.89, tw 0.17 in, Sx 7.81) give
// V = 50 kips against 0.4 x 36 x 7.89 x 0.17 = 19.31472 kips, so the sum
// carries 19.31472 / 50 = 0.386294 times the loads (bending: 185.57 / 300 =
// 0.619). On 2400 in the section's own weight alone, 10 / 12000 kip/in,
// gives 600 kip-in: no multiple at all, bending failing.
TEST(BeamCapacity, ShearGovernsAShortBeamAndTheOwnWeightAloneMayBeTooMuch) {
  Problem point = pointAtCentre(50);
  point.l = 12;
  const SectionCapacity shortBeam = capacityOf({point, point}, "W 8 x 10");
  EXPECT_EQ(shortBeam.loadMultiple.reach, CapacityReach::Limited);
  EXPECT_EQ(shortBeam.loadMultiple.governing, CheckKind::Shear);
  EXPECT_NEAR(shortBeam.loadMultiple.value, 19.31472 / 50, 1e-6);

  Problem light = uniform(0.0001f, true);
  light.l = 2400;
  Problem lightPoint = pointAtCentre(0.01f, true);
  lightPoint.l = 2400;
  const SectionCapacity longBeam = capacityOf({light, lightPoint}, "W 8 x 10");
  EXPECT_EQ(longBeam.loadMultiple.reach, CapacityReach::None);
  EXPECT_EQ(longBeam.loadMultiple.governing, CheckKind::Bending);
  EXPECT_EQ(longBeam.loadMultiple.value, 0);
}

}  // namespace
}  // namespace torva
