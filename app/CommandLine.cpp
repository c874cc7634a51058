#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/VersionText.h"
#include "console/Console.h"

namespace torva {

namespace {

constexpr int kUsageFault = 2;
constexpr double kMostRejected = 100;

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

// The criteria options as typed; each is read into DesignCriteria once the
// parse is done, so that every refusal names the option and its rule.
struct CriteriaTexts {
  std::optional<std::string> check, liveLimit, totalLimit, liveShare, unbraced, cb, maxDepth,
      minDepth, rejected;
  std::vector<std::string> shapes;
};

void addCriteriaOptions(CLI::App& app, CriteriaTexts& texts) {
  const auto scalar = [&app](const char* name, std::optional<std::string>& text,
                             const char* typeName, const char* what) {
    app.add_option(name, text, what)
        ->type_name(typeName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  scalar("--check", texts.check, "RULES",
         "Rules each section is checked by: classic (the\n"
         "default) or aisc360 (AISC 360-16 ASD)");
  scalar("--live-limit", texts.liveLimit, "N", "Live-load deflection limit span/N");
  scalar("--total-limit", texts.totalLimit, "N", "Total-load deflection limit span/N");
  scalar("--live-share", texts.liveShare, "F", "Live share of the entered loads (default 1)");
  scalar("--unbraced", texts.unbraced, "LEN", "Flange braced every LEN ft (m in SI)");
  scalar("--cb", texts.cb, "X", "Cb of every unbraced length, 1 to 2.3");
  // One word per --shapes, so that a schedule after it stays the schedule.
  app.add_option("--shapes", texts.shapes, "Shapes that may be chosen: W,M,S,C,MC")
      ->type_name("LIST")
      ->delimiter(',')
      ->allow_extra_args(false);
  scalar("--max-depth", texts.maxDepth, "D", "Sections no deeper than D in (mm in SI)");
  scalar("--min-depth", texts.minDepth, "D", "Sections at least D in (mm in SI) deep");
  scalar("--rejected", texts.rejected, "N", "Lighter sections the report explains (5)");
}

// A decimal number, the whole text, finite.
bool readNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc{} && result.ptr == end && std::isfinite(value);
}

// Reads the texts into `criteria`; on a refusal returns the fault line.
std::optional<CommandLine> readCriteria(const CriteriaTexts& texts, DesignCriteria& criteria) {
  if (texts.check) {
    if (*texts.check == "aisc360") {
      criteria.method = DesignMethod::Aisc360;
    } else if (*texts.check != "classic") {
      return fault("--check takes classic or aisc360, not '" + *texts.check + "'");
    }
  }
  const auto number = [](const std::optional<std::string>& text, const char* name, double low,
                         bool lowIncluded, double high, const char* rule,
                         std::optional<double>& value) -> std::optional<CommandLine> {
    if (!text) return std::nullopt;
    double read = 0;
    if (!readNumber(*text, read) || read < low || (!lowIncluded && read == low) || read > high) {
      return fault(std::string(name) + " needs " + rule + ", not '" + *text + "'");
    }
    value = read;
    return std::nullopt;
  };
  constexpr double kAny = HUGE_VAL;
  std::optional<double> share, rejected;
  for (const auto& refused : {
           number(texts.liveLimit, "--live-limit", 0, false, kAny,
                  "a number greater than zero (the limit is span/N)", criteria.liveLimit),
           number(texts.totalLimit, "--total-limit", 0, false, kAny,
                  "a number greater than zero (the limit is span/N)", criteria.totalLimit),
           number(texts.liveShare, "--live-share", 0, true, 1, "a number from 0 to 1", share),
           number(texts.unbraced, "--unbraced", 0, false, kAny,
                  "a length greater than zero (ft, or m in SI)", criteria.unbraced),
           number(texts.cb, "--cb", 1, true, 2.3, "a number from 1 to 2.3", criteria.cb),
           number(texts.maxDepth, "--max-depth", 0, false, kAny,
                  "a depth greater than zero (in, or mm in SI)", criteria.maxDepth),
           number(texts.minDepth, "--min-depth", 0, false, kAny,
                  "a depth greater than zero (in, or mm in SI)", criteria.minDepth),
           number(texts.rejected, "--rejected", 0, true, kMostRejected,
                  "a whole number from 0 to 100", rejected),
       }) {
    if (refused) return refused;
  }
  if (rejected) {
    if (*rejected != std::floor(*rejected)) {
      return fault("--rejected needs a whole number from 0 to 100, not '" + *texts.rejected + "'");
    }
    criteria.rejected = static_cast<int>(*rejected);
  }
  if (share) criteria.liveShare = *share;
  for (const std::string& text : texts.shapes) {
    Shape shape{};
    if (!parseShape(text, shape)) {
      return fault("--shapes takes W, M, S, C and MC, separated by commas, not '" + text + "'");
    }
    if (std::find(criteria.shapes.begin(), criteria.shapes.end(), shape) == criteria.shapes.end()) {
      criteria.shapes.push_back(shape);
    }
  }
  if (share && !criteria.liveLimit) {
    return fault("--live-share needs --live-limit: the share is of the live-load limit");
  }
  if (criteria.cb && !criteria.unbraced) {
    return fault("--cb needs --unbraced: Cb is that of the unbraced lengths");
  }
  if (criteria.minDepth && criteria.maxDepth && *criteria.minDepth > *criteria.maxDepth) {
    return fault("--min-depth " + *texts.minDepth + " is more than --max-depth " + *texts.maxDepth);
  }
  return std::nullopt;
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
  app.add_flag("--capacity", options.capacity,
               "Add to each printed report (and to a schedule's\n"
               "CSV) the largest multiple of the loads and the\n"
               "longest span that each section carries, and\n"
               "what governs each");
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
  app.add_option("--html", options.htmlFile,
                 "Write the calculation package of the run, a page\n"
                 "for each beam designed (its checks, the sections\n"
                 "passed over, its drawing), as one HTML file FILE")
      ->option_text("FILE")
      ->check([](const std::string& file) { return file.empty() ? "a file name is needed" : ""; });
  app.add_option("--record", options.recordFile,
                 "Record every answer and key in FILE (emptied\n"
                 "first), one per line after a line naming the\n"
                 "options, to replay with torva < FILE")
      ->option_text("FILE")
      ->check([](const std::string& file) { return file.empty() ? "a file name is needed" : ""; });
  CriteriaTexts criteriaTexts;
  addCriteriaOptions(app, criteriaTexts);
  app.add_option("SCHEDULE", options.schedule,
                 "Design every beam of this CSV file, without a\n"
                 "question (docs/schedules.md)")
      ->type_name("");
  app.add_option("--csv", options.csvFile,
                 "With SCHEDULE: write every beam's values to\n"
                 "FILE (CSV)")
      ->type_name("FILE");
  app.add_flag("--report", options.report,
               "With SCHEDULE: append every beam's report to\n"
               "TORVA.PRN");
  app.add_option("--units", options.units, "With SCHEDULE: the units where it gives none")
      ->check(letterOf('E', 'M'))
      ->type_name("E|M");
  app.add_option("--weight", options.weight,
                 "With SCHEDULE: the own weight where it gives\n"
                 "none")
      ->check(letterOf('Y', 'N'))
      ->type_name("Y|N");
  app.add_option("--fy", options.fy,
                 "With SCHEDULE: Fy where it gives none (ksi, or\n"
                 "MPa in SI)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            float value = 0;
            if (parseReal(text, value) && value > 0.0f) return {};
            return "'" + text + "' is not a yield strength greater than zero";
          },
          ""))
      ->type_name("FY");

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
  DesignCriteria criteria;
  if (const std::optional<CommandLine> refused = readCriteria(criteriaTexts, criteria)) {
    return *refused;
  }
  options.criteria = criteria;
  // The options of the schedule run mean nothing without a schedule, and
  // those of the dialogue nothing with one.
  if (options.schedule.empty()) {
    for (const char* name : {"--csv", "--report", "--units", "--weight", "--fy"}) {
      if (app.count(name) > 0) return fault(std::string(name) + " needs a SCHEDULE to design");
    }
  } else {
    for (const char* name : {"--record", "--diagrams", "--svg"}) {
      if (app.count(name) > 0) {
        return fault(std::string(name) + " is for the dialogue, not for a SCHEDULE");
      }
    }
  }
  return {};
}

}  // namespace torva
