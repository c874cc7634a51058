// Fuzz target: the whole dialogue driven by arbitrary answers and keys. The
// input is split into lines; each line is one answer or one key of the
// in-memory console. The problem loop runs over a small fixture table until
// Q or the end of the script. Every line also goes through the number parse
// of the questions on its own.
//
// Findings: a crash or sanitizer report; a number parse that accepts what it
// must not; a run that ends before the script is used up; "INF" or "NAN" (or
// "inf", "nan") in what the program itself showed on the screen or printed
// on a report line that holds no typed text.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgramFlow.h"
#include "app/Session.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "tests/fuzz/FixtureTable.h"
#include "tests/fuzz/WatchedBackEnd.h"

namespace {

// The run-wide records, with the fixture table loaded once.
torva::Session session;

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
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines = linesOf(input);
  for (const std::string& line : lines) checkNumberParse(line);

  session.run = torva::RunState{};
  session.problem = torva::Problem{};
  session.loads = torva::DesignLoads{};
  session.selection = torva::SelectionState{};
  session.candidates = torva::CandidateList{};

  torva::WatchedBackEnd backEnd(std::move(lines));
  torva::Console console(backEnd);
  torva::MemoryPrinter printer;
  try {
    torva::runProblems(console, printer, session);
  } catch (const torva::InputEnded&) {
    if (backEnd.remaining() != 0) fail("the run ended with answers left", input);
  }

  const std::string& shown = backEnd.shownText();
  const std::size_t at = torva::findNonFiniteText(shown);
  if (at != std::string::npos)
    fail("the screen shows a number that is not finite", around(shown, at));
  checkPrinted(printer.output);
  return 0;
}
