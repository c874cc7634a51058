// A schedule read whole: what is no schedule, blank rows, and the rows
// grouped into beams.
#include <gtest/gtest.h>

#include <string>

#include "schedule/Schedule.h"

namespace torva {
namespace {

TEST(Schedule, AScheduleThatIsNoSchedule) {
  const struct {
    std::string_view text;
    const char* fault;
  } cases[] = {
      {"",
       "s.csv: has no header row - a schedule begins with a row naming its columns, such as "
       "mark,type,l,w"},
      {"\r\n,,,\r\n",
       "s.csv: has no header row - a schedule begins with a row naming its columns, "
       "such as mark,type,l,w"},
      {"\n\nmark,type\n",
       "s.csv: line 3: the header has no column l - every schedule names mark, type and l (or "
       "length, for beams of type beam alone)"},
  };
  for (const auto& c : cases) {
    Schedule schedule;
    std::string fault;
    EXPECT_FALSE(readSchedule(c.text, "s.csv", {}, schedule, fault));
    EXPECT_EQ(fault, c.fault);
  }
}

// Blank rows are passed over before the header and after it; the rows of
// a mark are one beam, and a faulty row stays in the rows with its fault.
TEST(Schedule, RowsAndBeams) {
  Schedule schedule;
  std::string fault;
  ASSERT_TRUE(
      readSchedule("\r\n,,\nmark,type,l,w,Fy\nA,1,240,0.1,36\n,,,,\nB,1,240,x,36\n"
                   "A,1,240,0.2,36\n",
                   "s.csv", {}, schedule, fault))
      << fault;
  ASSERT_EQ(schedule.rows.size(), 3u);
  EXPECT_EQ(schedule.rows[0].line, 4);
  EXPECT_EQ(schedule.rows[1].line, 6);
  EXPECT_TRUE(schedule.rows[1].faulty);
  EXPECT_EQ(schedule.rows[2].problem.w, 0.2f);
  ASSERT_EQ(schedule.beams.beams.size(), 2u);
  EXPECT_EQ(schedule.beams.beams[0].count, 2u);
  EXPECT_FALSE(schedule.beams.beams[0].faulty);
  EXPECT_TRUE(schedule.beams.beams[1].faulty);
}

// A file a spreadsheet saved with ";" between fields and "," as the
// decimal mark is read so: quoted fields may hold a ";", and a number a
// comma or a point. A header of one field with a ";" in it is the sign;
// one that names a column the program does not know says which.
TEST(Schedule, SemicolonsBetweenFieldsAndDecimalCommas) {
  Schedule schedule;
  std::string fault;
  ASSERT_TRUE(
      readSchedule("mark;type;l;w;Fy;unbraced;note\r\nA;1;240;0,1;36;2,5;\"x; y\"\r\n"
                   "B;1;240;0.1;36,5;;\r\n",
                   "s.csv", {}, schedule, fault))
      << fault;
  ASSERT_EQ(schedule.rows.size(), 2u);
  EXPECT_FALSE(schedule.rows[0].faulty) << rowFaultText(schedule.rows[0].fault);
  EXPECT_EQ(schedule.rows[0].problem.w, 0.1f);
  EXPECT_EQ(schedule.rows[0].criteria.unbraced, 2.5);
  EXPECT_EQ(schedule.rows[1].problem.w, 0.1f);
  EXPECT_EQ(schedule.rows[1].problem.Fy, 36.5f);
  EXPECT_FALSE(readSchedule("mark;type;l;span\r\n", "s.csv", {}, schedule, fault));
  EXPECT_TRUE(fault.starts_with("s.csv: line 1: the header names no column \"span\" - ")) << fault;
  // In a file of commas a comma is no decimal mark.
  ASSERT_TRUE(readSchedule("mark,type,l,w,Fy\nA,1,240,\"0,1\",36\n", "s.csv", {}, schedule, fault));
  EXPECT_TRUE(schedule.rows[0].faulty);
}

}  // namespace
}  // namespace torva
