#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <string>
#include <vector>

#include "app/VersionText.h"
#include "console/Console.h"

namespace torva {

namespace {

constexpr int kUsageFault = 2;

constexpr const char* kDescription =
    "TORVA: allowable-stress design of rolled steel beams.\n"
    "Without options it asks its questions on the terminal; with piped input it\n"
    "reads one line per answer and per key and writes the screen as plain text.\n"
    "Given a SCHEDULE it designs every beam of that file without a question.\n";

constexpr const char* kFooter =
    "The report is appended to TORVA.PRN in the working directory. The beam\n"
    "table BEAMTAB.DAT is looked for in the working directory, beside the\n"
    "program and in the installed share/torva/.";

// One of two capital letters, in either case.
CLI::Validator letterOf(char first, char second) {
  return CLI::Validator(
      [first, second](std::string& text) -> std::string {
        const char letter =
            text.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])))
                             : '\0';
        if (letter == first || letter == second) return {};
        return "'" + text + "' is neither " + first + " nor " + second;
      },
      "");
}

CommandLine fault(const std::string& what) {
  CommandLine line;
  line.run = false;
  line.status = kUsageFault;
  line.error = "torva: " + what + " - see torva --help\n";
  return line;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, RunOptions& options) {
  CLI::App app(kDescription, "torva");
  app.footer(kFooter);
  app.set_help_flag("-h,--help", "Show this text and exit");
  const std::string executablePath = argc > 0 && argv[0] ? argv[0] : "";
  app.set_version_flag(
      "-V,--version", [executablePath] { return versionText(executablePath); },
      "Show the version and the beam table, and exit");
  // What the parser does not know is named by the program itself, below.
  app.allow_extras();
  // The options of the run bind their fields of `options` here, one line
  // each, e.g. app.add_option("--name", options.field, "what it sets").
  app.add_option("SCHEDULE", options.schedule, "Design the beams of this CSV file (README)")
      ->type_name("");
  app.add_option("--csv", options.csvFile, "Write the beams' values to FILE (CSV)")
      ->type_name("FILE");
  app.add_flag("--report", options.report, "Append each beam's report to TORVA.PRN");
  app.add_option("--units", options.units, "Units where the schedule gives none (E or M)")
      ->check(letterOf('E', 'M'))
      ->type_name("E|M");
  app.add_option("--weight", options.weight, "Own weight where the schedule gives none (Y or N)")
      ->check(letterOf('Y', 'N'))
      ->type_name("Y|N");
  app.add_option("--fy", options.fy, "Fy where the schedule gives none (ksi, or MPa in SI)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            float value = 0;
            if (parseReal(text, value) && value > 0.0f) return {};
            return "'" + text + "' is not a yield strength greater than zero";
          },
          ""))
      ->type_name("FY");
  app.get_formatter()->column_width(20);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    CommandLine line;
    line.run = false;
    line.output = app.help();
    return line;
  } catch (const CLI::CallForVersion& version) {
    CommandLine line;
    line.run = false;
    line.output = version.what();
    return line;
  } catch (const CLI::ParseError& e) {
    return fault(e.what());
  }

  // After "--" everything is an argument, and torva takes one, the
  // schedule, bound above.
  bool afterDashes = false;
  for (const std::string& extra : app.remaining()) {
    if (extra == "--" && !afterDashes) {
      afterDashes = true;
      continue;
    }
    if (!afterDashes && extra.size() > 1 && extra[0] == '-') {
      return fault("unknown option '" + extra + "'");
    }
    return fault("unexpected argument '" + extra + "'");
  }
  // The options of the schedule run mean nothing without a schedule.
  if (options.schedule.empty()) {
    for (const char* name : {"--csv", "--report", "--units", "--weight", "--fy"}) {
      if (app.count(name) > 0) return fault(std::string(name) + " needs a SCHEDULE to design");
    }
  }
  return {};
}

}  // namespace torva
