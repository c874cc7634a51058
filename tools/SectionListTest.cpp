/*
 * Checks the three steps from section list to table order one by one: designationOf on single
 * labels, putInTableOrder on made-up rows, and readSectionList on lists written to a temporary
 * file. The expected messages of designationOf have no file or line; in the file tests the same
 * kind of message appears behind the path and the line number. Messages are compared whole, so
 * their wording is fixed here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/SectionList.h"

namespace torva {
namespace {

// The type decides where the depth begins: "MC13X31.8" also starts with "M", but with type "MC"
// the depth is 13.
TEST(Designation, ShapeLettersDepthAndPublishedWeight) {
  const struct {
    const char *type, *label, *weight, *designation;
  } cases[] = {
      {"W", "W12X26", "26", "W 12 x 26"},
      {"M", "M12.5X12.4", "12.4", "M 12.5 x 12.4"},  // 13 characters, the most there is room for
      {"MC", "MC13X31.8", "31.8", "MC 13 x 31.8"},
      {"C", "C15X50", "50", "C 15 x 50"},
      {"S", "S3X5.7", "5.7", "S 3 x 5.7"},
  };
  for (const auto& c : cases) {
    std::string designation;
    std::string message;
    EXPECT_TRUE(designationOf(c.type, c.label, c.weight, designation, message)) << message;
    EXPECT_EQ(designation, c.designation);
  }
}

// Covers each way designationOf can fail. One digit more than "M 12.5 x 12.4" makes 14 characters,
// and "W12" and "WX12" reach the same message by different routes, no X and no depth.
TEST(Designation, RefusesWhatDoesNotFitTheForm) {
  const struct {
    const char *type, *label, *weight, *message;
  } cases[] = {
      {"M", "M12.5X12.45", "12.45",
       "designation \"M 12.5 x 12.45\" is 14 characters long, more than the 13 of a table record"},
      {"W", "M12X10", "10", "label \"M12X10\" does not start with its shape letters \"W\""},
      {"W", "W12", "12", "label \"W12\" has no depth and \"X\" after its shape letters"},
      {"W", "WX12", "12", "label \"WX12\" has no depth and \"X\" after its shape letters"},
      {"W", "W12X26", "27", "label \"W12X26\" names another weight than 27 lb/ft"},
  };
  for (const auto& c : cases) {
    std::string designation;
    std::string message;
    EXPECT_FALSE(designationOf(c.type, c.label, c.weight, designation, message));
    EXPECT_EQ(message, c.message);
  }
}

BeamRecord named(std::string_view section, float Sx) {
  BeamRecord row;
  // A flag that putInTableOrder writes in neither case, so a row it passed over would show as "?"
  // in the result.
  row.flag = '?';
  row.section = sectionField(section);
  row.Sx = Sx;
  return row;
}

// Sx 10 is shared by A, B and G: B and G weigh 30 and go first in their given order, then A with
// 20. From the end, F (40), E (25), A (20) and C (15) are each lighter than all that follow; G and
// B are not, having A after them.
TEST(TableOrder, RisingSxHeavierFirstAndStrictlyLighterFlagged) {
  std::vector<BeamRecord> rows = {
      named("A x 20", 10), named("B x 30", 10), named("G x 30", 10), named("C x 15", 5),
      named("D x 25", 20), named("E x 25", 30), named("F x 40", 40),
  };
  putInTableOrder(rows);
  std::string order;
  // Two characters a row, the flag and the first letter of the section, so one string shows both
  // order and flags.
  for (const BeamRecord& row : rows) order += std::string(1, row.flag) + row.section[0];
  // D weighs what E does, so it is not lighter than every row after it.
  EXPECT_EQ(order, "*C B G*A D*E*F");
}

// Each list goes to one file named by the process id, so test processes running side by side do
// not share it. TearDown removes it whether or not the test passed.
class SectionListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() /
            ("torva_sections_" + std::to_string(getpid()) + ".csv"))
               .string();
  }
  void TearDown() override { std::filesystem::remove(path); }
  // The stream is closed, and the text written out, before write returns. Binary mode keeps the
  // line ends exactly as the test gives them.
  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  std::string path;
};

constexpr const char* kHeader = "Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx\n";

// Mixes "\r\n" and "\n" line ends and puts an empty line between two rows; none of this may change
// a value or add a row.
TEST_F(SectionListFile, ReadsSectionsAsPublished) {
  write(std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,0.23,204,33.4\r\n" +
        "S,S3X5.7,5.7,3,2.33,0.26,0.17,2.52,1.68\n\n" +
        "\"MC\",\"MC13X31.8\",\"31.8\",13,4.41,0.61,0.375,239,36.7\r\n");
  std::vector<BeamRecord> rows;
  std::string message;
  // Stops the test on failure, as the count check below does, so that rows is not indexed when it
  // is too short.
  ASSERT_TRUE(readSectionList(path, rows, message)) << message;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(sectionText(rows[0].section), "W 12 x 26    ");
  // Reading leaves the flag blank; putInTableOrder sets it.
  EXPECT_EQ(rows[0].flag, ' ');
  EXPECT_EQ(rows[0].d, 12.2f);
  EXPECT_EQ(rows[0].bf, 6.49f);
  EXPECT_EQ(rows[0].tf, 0.38f);
  EXPECT_EQ(rows[0].tw, 0.23f);
  EXPECT_EQ(rows[0].Ix, 204.0f);
  EXPECT_EQ(rows[0].Sx, 33.4f);
  EXPECT_EQ(sectionText(rows[1].section), "S 3 x 5.7    ");
  // Quoted fields, as a spreadsheet may save them.
  EXPECT_EQ(sectionText(rows[2].section), "MC 13 x 31.8 ");
  // The last field before "\r\n": had the carriage return stayed in it, the number would have been
  // refused.
  EXPECT_EQ(rows[2].Sx, 36.7f);
}

TEST_F(SectionListFile, RefusesABadListNamingTheLine) {
  std::string thousand = kHeader;
  for (int i = 0; i < 1000; ++i) thousand += "W,W12X26,26,12.2,6.49,0.38,0.23,204,33.4\n";
  const std::string header = "the header must read Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx";
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"", "line 1: " + header},
      {"Type,Label,W,d,bf,tf,tw,Ix,Sx\n", "line 1: " + header},
      {std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,0.23,204\n", "line 2: 8 fields, not 9"},
      {std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,0.23,204,33.4,1\n",
       "line 2: 10 fields, not 9"},
      {std::string(kHeader) + "W,W12X26,26,abc,6.49,0.38,0.23,204,33.4\n",
       "line 2: d \"abc\" is not a positive number"},
      {std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,-0.23,204,33.4\n",
       "line 2: tw \"-0.23\" is not a positive number"},
      {std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,0.23,204,0\n",
       "line 2: Sx \"0\" is not a positive number"},
      {std::string(kHeader) + "W,W12X26,26,12.2,6.49,0.38,0.23,204 ,33.4\n",
       "line 2: Ix \"204 \" is not a positive number"},
      {std::string(kHeader) + "W,W12X,,12.2,6.49,0.38,0.23,204,33.4\n",
       "line 2: W \"\" is not a positive number"},
      {std::string(kHeader) + "\nM,M12.5X12.45,12.45,12.5,3.75,0.228,0.155,89.3,14.3\n",
       "line 3: designation \"M 12.5 x 12.45\" is 14 characters long, more than the 13 of a "
       "table record"},
      {thousand, "line 1001: more than 999 sections, the most a table holds"},
      {std::string(kHeader) + "W,\"W12X26,26,12.2,6.49,0.38,0.23,204,33.4\n",
       "line 2: field 2: a quoted field is not closed before the end of the file - close it "
       "with a quote"},
      {std::string(kHeader) + "W,\"W12X\"26,26,12.2,6.49,0.38,0.23,204,33.4\n",
       "line 2: field 2: text follows the closing quote of a quoted field - put the whole field "
       "in quotes"},
      {"\"Type,AISC_Manual_Label\",W,d,bf,tf,tw,Ix,Sx\n", "line 1: " + header},
  };
  for (const auto& c : cases) {
    write(c.text);
    std::vector<BeamRecord> rows;
    std::string message;
    EXPECT_FALSE(readSectionList(path, rows, message));
    // The path comes first, then the line and the fault.
    EXPECT_EQ(message, path + ": " + c.fault);
    // In the list of 1000 rows, 999 good ones precede the fault, and still none may be left.
    EXPECT_TRUE(rows.empty());
  }
  std::vector<BeamRecord> rows;
  std::string message;
  // No test writes this path, so opening it fails and the message has no line number.
  EXPECT_FALSE(readSectionList(path + ".none", rows, message));
  EXPECT_EQ(message, path + ".none: cannot be opened - give the path of the section list");
}

}  // namespace
}  // namespace torva
