#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/VersionText.h"

namespace torva {

namespace {

constexpr int kUsageFault = 2;

constexpr const char* kDescription =
    "TORVA: allowable-stress design of rolled steel beams.\n"
    "Without options it asks its questions on the terminal; with piped input it\n"
    "reads one line per answer and per key and writes the screen as plain text.\n";

constexpr const char* kFooter =
    "The report is appended to TORVA.PRN in the working directory. The beam\n"
    "table BEAMTAB.DAT is looked for in the working directory, beside the\n"
    "program and in the installed share/torva/.";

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
  app.add_flag("--diagrams", options.diagrams,
               "End each printed report with the support\n"
               "reactions and the shear, moment and deflection\n"
               "diagrams of its chosen beam");
  app.add_option("--svg", options.svgDirectory,
                 "Write a drawing of every design (beam, loads,\n"
                 "diagrams) as an SVG file into the folder DIR,\n"
                 "which must exist")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  app.add_option("--record", options.recordFile,
                 "Record every answer and key in FILE (emptied\n"
                 "first), one per line, to replay with torva < FILE")
      ->option_text("FILE")
      ->check([](const std::string& file) { return file.empty() ? "a file name is needed" : ""; });

  app.add_option_function<std::string>(
         "--check",
         [&options](const std::string& rules) {
           options.method = rules == "aisc360" ? DesignMethod::Aisc360 : DesignMethod::Classic;
         },
         "The rules each section is checked and chosen by:\n"
         "classic (allowable stress 0.66 Fy, the default)\n"
         "or aisc360 (AISC 360-16 allowable strength)")
      ->option_text("RULES")
      ->check([](const std::string& rules) -> std::string {
        if (rules == "classic" || rules == "aisc360") return "";
        return "'" + rules + "' is neither classic nor aisc360";
      });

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

  // After "--" everything is an argument, and torva takes none.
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
  return {};
}

}  // namespace torva
