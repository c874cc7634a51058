// The file of a drawing: a safe name that stays in its folder, and a write
// that replaces the file whole or says which file failed and why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "report/SvgFile.h"

namespace torva {
namespace {

namespace fs = std::filesystem;

// Builds the long "+1" lists of the table below; zero times gives an empty string.
std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Each row gives a designation, its load types and the whole name expected. In "../../etc/passwd"
// the leading "../../" is one run, becomes one "_" and is then trimmed away, which leaves
// "etc_passwd". The two bytes of the accented letter in the "Tr...ger" row are also one run, so
// they make a single "_".
TEST(SvgFile, NameIsSafeAndNamesTheDesign) {
  struct Case {
    std::string designation;
    std::string loadTypes;
    std::string name;
  } cases[] = {
      {"B-1", "24", "B-1_load_type_24.svg"},
      {"  Roof beam R1/2 ", "1", "Roof_beam_R1_2_load_type_1.svg"},
      {"../../etc/passwd", "7", "etc_passwd_load_type_7.svg"},
      {".hidden", "3", "hidden_load_type_3.svg"},
      {"a\\b:c*d?e|f\"g<h>", "33", "a_b_c_d_e_f_g_h_load_type_33.svg"},
      {"Tr\xc3\xa4ger", "2", "Tr_ger_load_type_2.svg"},
      {"", "1", "beam_load_type_1.svg"},
      {"-- .. --", "1", "beam_load_type_1.svg"},
      {"--rm", "1", "rm_load_type_1.svg"},
      {std::string(59, 'A') + " B", "1", std::string(59, 'A') + "_load_type_1.svg"},
      {std::string(200, 'A'), "1", std::string(60, 'A') + "_load_type_1.svg"},
      // A beam of the user's choice, of a schedule ("beam") or the dialogue (0).
      {"C-1", "beam", "C-1_beam.svg"},
      {"C-1", "0", "C-1_beam.svg"},
      {"", "beam", "beam_beam.svg"},
      // A beam of several rows: the load types of its rows, as its title
      // names them; the name of one row stays as it was.
      {"B-3", "1+7", "B-3_load_types_1+7.svg"},
      {"B-3", "1+7+1", "B-3_load_types_1+7+1.svg"},
      {"R 2", "32+1+33", "R_2_load_types_32+1+33.svg"},
      {"B-3", "1/../7", "B-3_load_type_17.svg"},  // only digits and "+" are kept
      {"B", std::string(33, '1') + "+" + std::string(66, '2') + "+3",
       "B_load_types_" + std::string(33, '1') + "+" + std::string(66, '2') + ".svg"},
      // 101 characters: cut at the last "+" within 100.
      {"B", "1" + repeated("+1", 50), "B_load_types_1" + repeated("+1", 49) + ".svg"},
  };
  for (const Case& c : cases) {
    const std::string name = svgFileName(c.designation, c.loadTypes);
    EXPECT_EQ(name, c.name) << c.designation << " " << c.loadTypes;
    // These two hold for every row whatever name it expects, so a new row with a wrong expectation
    // still cannot let a path separator or a hidden file through.
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name.front(), '.');
  }
}

// Gives each write test a new folder of its own under /tmp and removes it with all it holds
// afterwards, so the tests can count the files in it without seeing those of another test.
class SvgFileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it picked over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/torva-svg-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Reads the whole file as text. A file that cannot be opened reads as an empty string, so
  // compare with text that is not empty.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The names in the folder.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      found.push_back(entry.path().filename());
    }
    // A directory iterator gives its entries in no fixed order; sorting makes the list comparable.
    std::sort(found.begin(), found.end());
    return found;
  }
  fs::path dir_;
};

TEST(SvgFile, NamesAreUniqueWithinARun) {
  // Designations that make one name, and a designation that is the suffixed
  // name itself: each drawing of the run gets a name of its own.
  SvgNames names;
  const struct {
    const char* designation;
    const char* loadTypes;
    const char* name;
  } cases[] = {
      {"B 1", "1", "B_1_load_type_1.svg"},
      {"B.1", "1", "B_1_load_type_1_2.svg"},
      {"B/1", "1", "B_1_load_type_1_3.svg"},
      {"B_1", "2", "B_1_load_type_2.svg"},
      {"B_1", "1", "B_1_load_type_1_4.svg"},
      {"..", "1", "beam_load_type_1.svg"},
      {"/", "1", "beam_load_type_1_2.svg"},
      {"\xff\xfe", "1", "beam_load_type_1_3.svg"},
      {"B_1_load_type_1_2", "1", "B_1_load_type_1_2_load_type_1.svg"},
      {"B 1", "1+7", "B_1_load_types_1+7.svg"},
      {"B.1", "1+7", "B_1_load_types_1+7_2.svg"},
      {"B.1", "7+1", "B_1_load_types_7+1.svg"},
  };
  // The rows share one record, so their order matters: "B_1" with load type 1 expects "_4" because
  // three rows before it took the plain name, "_2" and "_3". Load type 2 and the list "7+1" make
  // other names and start without a suffix.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.designation);
    EXPECT_EQ(nextSvgFileName(names, c.designation, c.loadTypes), c.name);
  }
  // Another run starts afresh.
  SvgNames next;
  EXPECT_EQ(nextSvgFileName(next, "B.1", "1"), "B_1_load_type_1.svg");
}

TEST_F(SvgFileWrite, WritesTheDocumentAndSaysWhenItReplacedAFile) {
  std::string path, message;
  // Starts as true so that the check below shows the call cleared it, not that it was left alone.
  bool replaced = true;
  ASSERT_TRUE(writeSvgFile(dir_.string(), "B-1_load_type_1.svg", "first", path, replaced, message));
  EXPECT_EQ(path, (dir_ / "B-1_load_type_1.svg").string());
  EXPECT_EQ(message, "");
  EXPECT_FALSE(replaced);
  // The folder now ends in "/", and the path must come out the same as before, without a doubled
  // slash.
  ASSERT_TRUE(
      writeSvgFile(dir_.string() + "/", "B-1_load_type_1.svg", "second", path, replaced, message));
  EXPECT_EQ(path, (dir_ / "B-1_load_type_1.svg").string());
  EXPECT_EQ(contents(path), "second");
  EXPECT_TRUE(replaced);
  EXPECT_EQ(names(), std::vector<std::string>{"B-1_load_type_1.svg"}) << "no scratch file left";
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask can only be read by setting another, so it is set to 0 and put back at once. With a
  // mask of 022 the file is expected to have mode 0644, the mode of a file created in the plain
  // way.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// The link points to a file outside the output folder. Following it would overwrite "keep" there;
// instead the link itself has to give way to a regular file that holds the drawing.
TEST_F(SvgFileWrite, ALinkOfTheNameIsReplacedNotFollowed) {
  const fs::path outside = dir_ / "outside.txt";
  std::ofstream(outside) << "keep";
  fs::create_directory(dir_ / "out");
  fs::create_symlink(outside, dir_ / "out" / "B-1_load_type_1.svg");
  std::string path, message;
  bool replaced = false;
  ASSERT_TRUE(writeSvgFile((dir_ / "out").string(), "B-1_load_type_1.svg", "<svg/>", path, replaced,
                           message));
  EXPECT_TRUE(replaced);
  EXPECT_EQ(contents(outside), "keep");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(contents(path), "<svg/>");
}

TEST_F(SvgFileWrite, FailuresNameTheFileAndTheFault) {
  std::ofstream(dir_ / "plain") << "a file, not a folder";
  // Folder and name are both usable here, so the write gets as far as putting the file in its
  // place and fails only there. The other two cases fail because the folder itself is missing or
  // is a plain file.
  fs::create_directories(dir_ / "taken" / "B-1_load_type_1.svg");  // a folder of the file's name
  const std::string advice = "; check that the folder given with --svg exists and can be written";
  struct Case {
    fs::path folder;
    std::string fault;
  } cases[] = {
      {dir_ / "missing", "No such file or directory"},
      {dir_ / "plain", "Not a directory"},
      {dir_ / "taken", "Is a directory"},
  };
  for (const Case& c : cases) {
    std::string path, message;
    bool replaced = false;
    EXPECT_FALSE(
        writeSvgFile(c.folder.string(), "B-1_load_type_1.svg", "<svg/>", path, replaced, message));
    // Compares the whole message, so the path, the system's reason and the advice must each appear
    // once and in this order.
    EXPECT_EQ(message, (c.folder / "B-1_load_type_1.svg").string() + ": " + c.fault + advice);
  }
  EXPECT_EQ(fs::directory_iterator(dir_ / "taken")->path().filename(), "B-1_load_type_1.svg")
      << "no scratch file left after a failed rename";
  // The entry found above could be one of several; a count of one shows that the folder of the
  // file's name is still the only thing there.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "taken"), fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace torva
