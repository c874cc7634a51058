/*
 * Checks readPropertiesList from file to records: small lists are written to a temporary file and
 * read back, and the list at TORVA_PROPERTIES_CSV is read as it stands. One good W row and one
 * good channel row are the base, and the failing lists are made by changing a field, the header or
 * the text around these rows. Failures are compared by their whole message, so a reworded message
 * has to be changed here too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/PropertiesList.h"

namespace torva {
namespace {

// Ends in a newline, unlike the two rows below, so a row can follow it directly. The header cases
// cut from its end: the last character is the newline, the last four are ",eo" and the newline.
constexpr const char* kHeader =
    "Type,AISC_Manual_Label,SI_Label,W,A,d,bf,tf,tw,kdes,bf/2tf,h/tw,Ix,Zx,Sx,rx,Iy,Zy,Sy,ry,J,Cw,"
    "rts,ho,x,eo\n";
// The two closing commas are the blank x and eo; cutting one comma off leaves 25 fields of the 26.
constexpr const char* kW18 =
    "W,W18X50,W460X74,50,14.7,18,7.5,0.57,0.355,0.972,6.57,45.2,800,101,88.9,7.38,40.1,16.6,10.7,"
    "1.65,1.24,3040,1.98,17.4,,";
constexpr const char* kC10 =
    "C,C10X15.3,C250X22.8,15.3,4.48,10,2.6,0.436,0.24,1,,35.3,67.3,15.9,13.5,3.88,2.27,2.34,1.15,"
    "0.711,0.209,45.5,0.868,9.56,0.634,0.796";

// The process id in the file name keeps test processes that run at the same time from overwriting
// each other's list. Tests in one process share the name and rely on running one after the other.
class PropertiesListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() /
            ("torva_properties_" + std::to_string(getpid()) + ".csv"))
               .string();
  }
  // Removing a file that was not written is no error, which ReadsTheShippedList needs.
  void TearDown() override { std::filesystem::remove(path); }
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // reader opens the file. Binary mode keeps "\r\n" as written, and each call replaces the former
  // text.
  void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  std::string path;
};

TEST_F(PropertiesListFile, ReadsSectionsAsPublished) {
  // A spreadsheet may save a byte-order mark and quote any field.
  write("\xEF\xBB\xBF" + std::string(kHeader) + kW18 + "\r\n\n\"C\",\"C10X15.3\"," +
        std::string(kC10).substr(std::string_view("C,C10X15.3,").size()) + "\n");
  std::vector<SectionProperties> sections;
  std::string message;
  ASSERT_TRUE(readPropertiesList(path, sections, message)) << message;
  ASSERT_EQ(sections.size(), 2u);
  const SectionProperties& w = sections[0];
  EXPECT_EQ(sectionText(w.section), "W 18 x 50    ");
  EXPECT_EQ(sectionText(w.metric), "W460X74      ");
  // Every column in its field, in the order of the list.
  const float published[] = {50,    14.7f, 18,   7.5f,  0.57f, 0.355f, 0.972f, 6.57f,
                             45.2f, 800,   101,  88.9f, 7.38f, 40.1f,  16.6f,  10.7f,
                             1.65f, 1.24f, 3040, 1.98f, 17.4f, 0,      0};
  int i = 0;
  // Fields and published values advance together, so published needs one value per field: 23, the
  // 26 columns less Type and the two labels.
  for (const SectionPropertyField& field : sectionPropertyFields()) {
    // Exact comparison holds because the reader rounds once from the decimal text, as the compiler
    // does for 14.7f.
    EXPECT_EQ(w.*field.value, published[i++]) << field.name;
  }
  const SectionProperties& c = sections[1];
  EXPECT_EQ(sectionText(c.section), "C 10 x 15.3  ");
  EXPECT_EQ(c.bfOver2tf, 0);
  EXPECT_EQ(c.x, 0.634f);
  EXPECT_EQ(c.eo, 0.796f);
}

TEST_F(PropertiesListFile, ReadsTheShippedList) {
  std::vector<SectionProperties> sections;
  std::string message;
  ASSERT_TRUE(readPropertiesList(TORVA_PROPERTIES_CSV, sections, message)) << message;
  // Adding a section to the shipped list, or taking one out, changes this count.
  EXPECT_EQ(sections.size(), 401u);
}

// `line` with field `n` (from 0) replaced by `text`.
std::string withField(std::string line, int n, const std::string& text) {
  std::size_t begin = 0;
  // Steps past n commas: for n = 1 in "W,W18X50" the comma is at 1 and begin becomes 2. The line
  // must have at least n commas and no quoted comma before the field.
  for (int i = 0; i < n; ++i) begin = line.find(',', begin) + 1;
  const std::size_t end = line.find(',', begin);
  return line.replace(begin, end == std::string::npos ? std::string::npos : end - begin, text);
}

TEST_F(PropertiesListFile, RefusesABadListNamingTheLine) {
  std::string thousand = kHeader;
  for (int i = 0; i < 1000; ++i) thousand += std::string(kW18) + "\n";
  const std::string header =
      "the header must read Type,AISC_Manual_Label,SI_Label,W,A,d,bf,tf,tw,kdes,bf/2tf,h/tw,Ix,"
      "Zx,Sx,rx,Iy,Zy,Sy,ry,J,Cw,rts,ho,x,eo";
  const std::string h = kHeader;
  // Most lists have one fault, so the message shows which check refused it. The ratio in the Zx
  // case is 1010 / 88.9 = 11.361, where the good row has 101 / 88.9 = 1.136.
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"", "line 1: " + header},
      {"Type,AISC_Manual_Label,W,d,bf,tf,tw,Ix,Sx\n", "line 1: " + header},
      {h + kW18 + ",1\n", "line 2: 27 fields, not 26"},
      {h + kC10 + "\n" + std::string(kW18).substr(0, std::string(kW18).size() - 1) + "\n",
       "line 3: 25 fields, not 26"},
      {h + withField(kW18, 1, "W18X55") + "\n",
       "line 2: label \"W18X55\" names another weight than 50 lb/ft"},
      {h + withField(kW18, 2, "W460X74.000000") + "\n",
       "line 2: metric designation \"W460X74.000000\" is 14 characters long, more than the 13 of "
       "a record"},
      {h + withField(kW18, 13, "") + "\n", "line 2: Zx is blank - give its value"},
      {h + withField(kW18, 13, "1O1") + "\n", "line 2: Zx \"1O1\" is not a number"},
      {h + withField(kW18, 13, "101 ") + "\n", "line 2: Zx \"101 \" is not a number"},
      {h + withField(kW18, 20, "-1.24") + "\n", "line 2: J is -1.24 - it must be positive"},
      // A typing slip the physical ranges catch: 1010 for 101.
      {h + withField(kW18, 13, "1010") + "\n",
       "line 2: Zx is 1010, 11.361 times Sx - rolled shapes have 1.05 to 1.40 times"},
      {h + withField(kW18, 10, "") + "\n", "line 2: bf/2tf is 0 - it must be positive"},
      {h + withField(kC10, 10, "2.98") + "\n",
       "line 2: bf/2tf is 2.98 - it must be 0 for a channel"},
      {h + withField(kW18, 2, "") + "\n", "line 2: the metric designation is blank"},
      {thousand, "line 1001: more than 999 sections, the most a table holds"},
      {h.substr(0, h.size() - 1) + ",extra\n" + kW18 + "\n", "line 1: " + header},
      {h.substr(0, h.size() - 4) + "\n" + kW18 + "\n", "line 1: " + header},
      {h + "W,\"W18X50,W460X74\n",
       "line 2: field 2: a quoted field is not closed before the end "
       "of the file - close it with a quote"},
      {h + withField(kW18, 13, "\"101\"x") + "\n",
       "line 2: field 14: text follows the closing quote of a quoted field - put the whole field "
       "in quotes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    write(c.text);
    std::vector<SectionProperties> sections;
    std::string message;
    EXPECT_FALSE(readPropertiesList(path, sections, message));
    EXPECT_EQ(message, path + ": " + c.fault);
    EXPECT_TRUE(sections.empty());
  }
  std::vector<SectionProperties> sections;
  std::string message;
  EXPECT_FALSE(readPropertiesList(path + ".none", sections, message));
  EXPECT_EQ(message, path + ".none: cannot be opened - give the path of the properties list");
}

}  // namespace
}  // namespace torva
