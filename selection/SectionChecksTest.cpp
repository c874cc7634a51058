/*
 * Feeds hand-built beam records through checkSection and checkCompactness and compares the row
 * they fill. Each table entry gets a fresh CandidateRow, with Sx or the flag stored first, because
 * the checks read the one and may keep the other. Paired entries sit on a limit and one float step
 * past it, which pins down the strict comparisons. The other tests cover slender webs, a stale
 * note and yield strengths with no finite result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "selection/SectionChecks.h"

namespace torva {
namespace {

// The name matters as well as the dimensions, since it decides whether Lc follows the channel
// rule. hOverTw is not set here; a test that needs it stores it afterwards.
BeamRecord section(const char* name, float d, float bf, float tf, float tw) {
  BeamRecord record;
  record.section = sectionField(name);
  record.d = d;
  record.bf = bf;
  record.tf = tf;
  record.tw = tw;
  return record;
}

float above(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }

// Inputs come first, then the expected row. Lengths are in inches, Mmax in inch-kips, Vmax in kips
// and stresses in ksi, but Lc is in feet.
struct SectionCase {
  const char* what;
  const char* name;
  float d, bf, tf, tw, Sx, Mmax, Vmax, Fy;
  float fv, FvAllow;
  std::string_view note;
  float FyReq, Lc;
};

// First entry: fv = 20 / (0.25 x 12) = 6.667, FyReq = 720 / 20 / 0.66 = 54.545, and Lc is the
// smaller of 76 x 6.5 / 6 = 82.33 in and 120.37 in, so 6.861 ft. Negative loads keep their sign,
// so -16.67 never exceeds 14.4. The channel takes 62.98 in, or 5.248 ft, though its first length
// is only 32.93 in.
const SectionCase kSectionCases[] = {
    {"light shear", "W 12 x 22", 12, 6.5f, 0.4f, 0.25f, 20, 720, 20, 36, 6.6667f, 14.4f, "",
     54.545f, 6.861f},
    {"heavy shear", "W 12 x 22", 12, 6.5f, 0.4f, 0.25f, 20, 720, 50, 36, 16.6667f, 14.4f,
     "Shear Critical", 54.545f, 6.861f},
    {"shear at the allowable", "W 12 x 22", 12, 6.5f, 0.4f, 0.25f, 20, 720, 48, 40, 16, 16, "",
     54.545f, 6.5090f},
    {"shear just above", "W 12 x 22", 12, 6.5f, 0.4f, 0.25f, 20, 720, above(48), 40, 16, 16,
     "Shear Critical", 54.545f, 6.5090f},
    {"negative shear and moment", "W 12 x 22", 12, 6.5f, 0.4f, 0.25f, 20, -720, -50, 36, -16.6667f,
     14.4f, "", -54.545f, 6.861f},
    {"channel keeps the second length", "C 10 x 15.3", 10, 2.6f, 0.436f, 0.24f, 13.5f, 0, 0, 36, 0,
     14.4f, "", 0, 5.248f},
    {"miscellaneous channel", "MC 10 x 8.4", 10, 2.6f, 0.436f, 0.24f, 13.5f, 0, 0, 36, 0, 14.4f, "",
     0, 5.248f},
    {"C and a digit is no channel", "C10 x 15.3", 10, 2.6f, 0.436f, 0.24f, 13.5f, 0, 0, 36, 0,
     14.4f, "", 0, 2.744f},
    {"wide flange, same dimensions", "W 10 x 15", 10, 2.6f, 0.436f, 0.24f, 13.5f, 0, 0, 36, 0,
     14.4f, "", 0, 2.744f},
};

TEST(CheckSection, ShearYieldAndUnbracedLength) {
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.what);
    CandidateRow row;
    row.Sx = c.Sx;
    DesignLoads loads;
    loads.Mmax = c.Mmax;
    loads.Vmax = c.Vmax;
    EXPECT_TRUE(checkSection(row, section(c.name, c.d, c.bf, c.tf, c.tw), loads, c.Fy));
    EXPECT_NEAR(row.fv, c.fv, 5e-4);
    EXPECT_FLOAT_EQ(row.FvAllow, c.FvAllow);
    EXPECT_EQ(row.note, c.note);
    EXPECT_NEAR(row.FyReq, c.FyReq, 5e-4);
    EXPECT_NEAR(row.Lc, c.Lc, 5e-4);
  }
}

// A slender web lowers Fv (checks/ClassicShear.h) and so the shear a
// section carries: M 12.5 x 11.6 (d 12.5, tf 0.211, tw 0.155) with the
// properties table's h/tw 74.8, or without one (12.5 - 0.422) / 0.155 =
// 77.92. 27.5 kips is fv 14.19 ksi, 28 kips 14.45 ksi; both were under
// 0.40 x 50 = 20.
TEST(CheckSection, ASlenderWebCarriesLessShear) {
  // At 36 ksi, 27.5 kips gives 14.19 against 12.19 and fails, while 20 kips gives 10.32 against
  // 11.70 and passes.
  const struct {
    const char* what;
    float hOverTw, Vmax, Fy;
    float FvAllow;
    std::string_view note;
  } cases[] = {
      {"the table's h/tw, within", 74.8f, 27.5f, 50, 14.361830f, ""},
      {"the table's h/tw, beyond", 74.8f, 28, 50, 14.361830f, "Shear Critical"},
      {"no table: h = d - 2 tf", 0, 27.5f, 50, 13.693967f, "Shear Critical"},
      {"36 ksi", 74.8f, 27.5f, 36, 12.186417f, "Shear Critical"},
      {"36 ksi, no table", 0, 20, 36, 11.698073f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CandidateRow row;
    // Must not be zero: FyReq would be infinite and the check would return false.
    row.Sx = 12.8f;
    DesignLoads loads;
    loads.Mmax = 100;
    loads.Vmax = c.Vmax;
    BeamRecord record = section("M 12.5 x 11.6", 12.5f, 3.5f, 0.211f, 0.155f);
    record.hOverTw = c.hOverTw;
    EXPECT_TRUE(checkSection(row, record, loads, c.Fy));
    EXPECT_NEAR(row.FvAllow, c.FvAllow, 2e-5f * c.FvAllow);
    EXPECT_EQ(row.note, c.note);
  }
}

TEST(CheckSection, ReplacesAnEarlierNote) {
  CandidateRow row;
  row.Sx = 20;
  // A leftover from an earlier check; fv is 6.67 against 14.4 here, so the note has to be cleared.
  row.note = kShearCritical;
  DesignLoads loads;
  loads.Vmax = 20;
  checkSection(row, section("W 12 x 22", 12, 6.5f, 0.4f, 0.25f), loads, 36);
  EXPECT_EQ(row.note, "");
}

// fv and FyReq do not depend on Fy and stay finite, so the failure has to come from the values
// that do.
TEST(CheckSection, ZeroOrNegativeYieldIsNotFinite) {
  for (const float Fy : {0.0f, -36.0f}) {
    SCOPED_TRACE(Fy);
    CandidateRow row;
    row.Sx = 20;
    DesignLoads loads;
    loads.Mmax = 720;
    loads.Vmax = 20;
    EXPECT_FALSE(checkSection(row, section("W 12 x 22", 12, 6.5f, 0.4f, 0.25f), loads, Fy));
  }
}

struct CompactCase {
  const char* what;
  float d, bf, tf, tw, Fy;
  char flag, expected;
};

// With tf 1.0 the flange limit is (130 / 6.5)^2 = 400, so only the web decides at 177 and 178 ksi.
// The slender flange and the slender web each have a limit of 25, below 36.
const CompactCase kCompactCases[] = {
    // Web limit (0.25 / 12 * 640)^2 = 177.78: compact at 36 ksi.
    {"compact economy row keeps its star", 12, 6.5f, 0.4f, 0.25f, 36, '*', '*'},
    {"thicker web", 12, 6.5f, 0.4f, 0.35f, 36, ' ', ' '},
    {"web just inside its limit", 12, 6.5f, 1.0f, 0.25f, 177, ' ', ' '},
    {"web just outside its limit", 12, 6.5f, 1.0f, 0.25f, 178, ' ', 'C'},
    {"slender flange", 12, 6.5f, 0.25f, 0.25f, 36, '*', 'C'},
    {"slender web", 32, 6.5f, 0.4f, 0.25f, 36, ' ', 'C'},
    // Flange limit (0.5 / 8 * 130)^2 = 66.015625 and web limit
    // (0.5 / 32 * 640)^2 = 100, both exact.
    {"flange limit equal to Fy", 12, 8, 0.5f, 0.25f, 66.015625f, ' ', ' '},
    {"flange limit just below Fy", 12, 8, 0.5f, 0.25f, above(66.015625f), ' ', 'C'},
    {"web limit equal to Fy", 32, 4, 0.5f, 0.5f, 100, '*', '*'},
    {"web limit just below Fy", 32, 4, 0.5f, 0.5f, above(100), '*', 'C'},
};

TEST(CheckCompactness, FlangeAndWebLimits) {
  for (const CompactCase& c : kCompactCases) {
    SCOPED_TRACE(c.what);
    CandidateRow row;
    row.flag = c.flag;
    // True even for rows that end up with 'C': the result tells whether the limits are finite, not
    // whether the section is compact.
    EXPECT_TRUE(checkCompactness(row, section("W 12 x 22", c.d, c.bf, c.tf, c.tw), c.Fy));
    EXPECT_EQ(row.flag, c.expected);
  }
}

}  // namespace
}  // namespace torva
