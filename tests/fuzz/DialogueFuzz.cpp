// Fuzz target: the whole dialogue driven by arbitrary answers and keys. The
// input is split into lines; each line is one answer or one key of the
// in-memory console. The problem loop runs over a small fixture table until
// Q or the end of the script. Every line also goes through the number parse
// of the questions on its own.
//
// The report is printed to a real printer file in the temporary directory
// and read back.
//
// Findings: a crash or sanitizer report; a number parse that accepts what it
// must not; a run that ends before the script is used up; "INF" or "NAN" (or
// "inf", "nan") in what the program itself showed on the screen or printed
// on a report line that holds no typed text; and, whenever the program waits
// on the user after a design pass, a result that breaks the engineering
// invariants of ResultInvariants.h, or the load fault "LOADS CANNOT BE
// ANALYSED" shown for loads of a sane size whose analysis and checks come
// out finite for every fixture section - the fixture's every row is sound,
// so that would be a fault of a table (or of the program) blamed on the
// loads.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/LoadAnalysis.h"
#include "app/ProgramFlow.h"
#include "app/ScreenHeading.h"
#include "app/Session.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "io/WholeFile.h"
#include "report/PrinterFile.h"
#include "selection/Deflection.h"
#include "selection/SectionChecks.h"
#include "tests/fuzz/FixtureTable.h"
#include "tests/fuzz/ResultInvariants.h"
#include "tests/fuzz/WatchedBackEnd.h"

namespace {

// The run-wide records, with the fixture table loaded once.
torva::Session session;
std::filesystem::path printerPath;

[[noreturn]] void fail(const char* what, std::string_view context) {
  std::fprintf(stderr, "dialogue fuzz: %s: \"%.*s\"\n", what, static_cast<int>(context.size()),
               context.data());
  std::abort();
}

std::string_view around(std::string_view text, std::size_t at) {
  const std::size_t from = at > 60 ? at - 60 : 0;
  return text.substr(from, 120);
}

std::vector<std::string> linesOf(std::string_view input) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    lines.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A whole number that parses must parse as the same real; a real that
// parses must be finite.
void checkNumberParse(std::string_view text) {
  float real = 0;
  std::int16_t whole = 0;
  const bool isReal = torva::parseReal(text, real);
  if (isReal && !std::isfinite(real)) fail("parseReal accepted a value that is not finite", text);
  if (torva::parseInteger(text, whole) && (!isReal || real != static_cast<float>(whole))) {
    fail("parseInteger and parseReal disagree", text);
  }
}

// Report lines that carry typed text: the header lines (the engineer and
// the date go to a line of their own after a long company or title) and
// the designation.
bool holdsTypedText(std::string_view line) {
  return line.find("  Company: ") != std::string_view::npos ||
         line.find("  Title  : ") != std::string_view::npos ||
         line.find("Engineer : ") != std::string_view::npos ||
         line.find("Date     : ") != std::string_view::npos ||
         line.find("Beam Designation  -  ") != std::string_view::npos;
}

void checkPrinted(std::string_view output) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find_first_of("\n\f", start);
    if (end == std::string_view::npos) end = output.size();
    const std::string_view line = output.substr(start, end - start);
    if (!holdsTypedText(line) && torva::findNonFiniteText(line) != std::string_view::npos) {
      fail("a report line shows a number that is not finite", line);
    }
    start = end + 1;
  }
}

// Loads of a sane size: not negative and in their places, none above
// 100000 (in, kip, kip-in, kip/in, ksi), a span of an inch or more, Fy of
// 1 ksi or more, and an analysis and checks that come out finite for every
// fixture section with its own weight. (A load put on a support, say, can
// make a deflection formula divide zero by zero: that is the loads' fault.)
bool saneLoads(const torva::Problem& problem) {
  const float quantities[] = {problem.l,  problem.w,  problem.w1, problem.w2, problem.W,
                              problem.P,  problem.P1, problem.P2, problem.M,  problem.M1,
                              problem.M2, problem.a,  problem.b,  problem.c,  problem.Fy};
  for (const float q : quantities) {
    if (!(q <= 100000.0f)) return false;
  }
  if (!torva::loadsInTheirPlaces(problem) || problem.l < 1.0f || problem.Fy < 1.0f) return false;
  for (const torva::BeamRecord& record : torva::fixtureRows()) {
    torva::DesignLoads loads;
    torva::sectionWeight(torva::sectionText(record.section), loads.beamWeight);
    torva::analyseLoads(problem, loads);
    if (!torva::loadsAreFinite(loads)) return false;
    torva::CandidateRow row;
    row.Sx = record.Sx;
    const bool checked = torva::checkSection(row, record, loads, problem.Fy) &&
                         torva::checkCompactness(row, record, problem.Fy);
    if (!checked || !std::isfinite(torva::maximumDeflection(problem, record, loads.beamWeight))) {
      return false;
    }
  }
  return true;
}

// "type 8, Fy 36, l 240, P 10, a 80, b 160": the load type and its
// quantities that are not zero, for a finding's message.
std::string loadsText(const torva::Problem& p) {
  std::string text = "type " + std::to_string(p.loadType) + ", Fy " + std::to_string(p.Fy);
  const struct {
    const char* name;
    float value;
  } quantities[] = {{"l", p.l},   {"w", p.w},   {"w1", p.w1}, {"w2", p.w2}, {"W", p.W},
                    {"P", p.P},   {"P1", p.P1}, {"P2", p.P2}, {"M", p.M},   {"M1", p.M1},
                    {"M2", p.M2}, {"a", p.a},   {"b", p.b},   {"c", p.c}};
  for (const auto& q : quantities) {
    if (q.value != 0.0f) text += std::string(", ") + q.name + " " + std::to_string(q.value);
  }
  return text;
}

bool sameRows(const torva::CandidateList& a, const torva::CandidateList& b) {
  if (a.shownCount != b.shownCount) return false;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    const torva::CandidateRow& x = a.rows[i];
    const torva::CandidateRow& y = b.rows[i];
    const bool same = x.flag == y.flag && x.section == y.section && x.Sx == y.Sx &&
                      x.Sxreq == y.Sxreq && x.fv == y.fv && x.FvAllow == y.FvAllow &&
                      x.note == y.note && x.Lc == y.Lc && x.deflection == y.deflection &&
                      x.FyReq == y.FyReq && x.M == y.M && x.V == y.V;
    if (!same) return false;
  }
  return true;
}

// Checks what the last design pass left, each time the program waits on
// the user: a new candidate list against the invariants, a new load fault
// message against the loads it was shown for.
struct PassWatch {
  const torva::WatchedBackEnd* backEnd = nullptr;
  torva::CandidateList lastChecked;
  std::size_t shownChecked = 0;

  void operator()() {
    const std::string& shown = backEnd->shownText();
    const bool loadFault = shown.find(torva::kLoadsNotFinite, shownChecked) != std::string::npos;
    shownChecked = shown.size();
    if (loadFault && saneLoads(session.problem)) {
      fail("loads of a sane size reported as loads that cannot be analysed",
           loadsText(session.problem));
    }
    const torva::CandidateList& candidates = session.design.candidates;
    if (sameRows(candidates, lastChecked)) return;
    lastChecked = candidates;
    // After a load fault the list is not shown, whatever it holds.
    int row = 0;
    if (!loadFault && candidates.shownCount > 0) {
      if (const char* fault = torva::findResultFault(session.problem, session.design.selection,
                                                     candidates, false, row)) {
        fail(fault, session.problem.designation);
      }
    }
  }
};

// What the file holds; "" when it is missing.
std::string readFile(const std::filesystem::path& path) {
  std::string bytes;
  torva::FileFailure ignored;
  torva::readWholeFile(path.string(), bytes, ignored);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("torva-fuzz-" + std::to_string(getpid()) + ".dat");
  std::string message;
  const bool loaded = torva::writeFixtureTable(path.string(), message) &&
                      torva::openBeamTableAt(session.table, path.string(), message) &&
                      torva::loadBeamIndex(session.table, message);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);  // the open file stays readable
  if (!loaded) fail("the fixture table does not load", message);
  printerPath =
      std::filesystem::temp_directory_path() / ("torva-fuzz-" + std::to_string(getpid()) + ".prn");
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove(printerPath, error);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = linesOf(input);
  for (const std::string& line : lines) checkNumberParse(line);

  session.run = torva::RunState{};
  session.problem = torva::Problem{};
  session.design = torva::BeamDesign{};

  torva::WatchedBackEnd backEnd(std::move(lines));
  PassWatch watch;
  watch.backEnd = &backEnd;
  backEnd.beforeInput = [&watch] { watch(); };
  torva::Console console(backEnd);
  std::error_code ignored;
  std::filesystem::remove(printerPath, ignored);
  {
    torva::PrinterFile printer(printerPath.string());
    try {
      torva::runProblems(console, printer, session);
    } catch (const torva::InputEnded&) {
      if (backEnd.remaining() != 0) fail("the run ended with answers left", input);
    }
  }

  const std::string& shown = backEnd.shownText();
  const std::size_t at = torva::findNonFiniteText(shown);
  if (at != std::string::npos)
    fail("the screen shows a number that is not finite", around(shown, at));
  checkPrinted(readFile(printerPath));
  return 0;
}
