/*
 * Turns argv into RunOptions, or into a CommandLine that tells the caller to stop and what to
 * print. CLI11 splits the arguments: the options of the run bind straight to fields of `options`,
 * while the criteria options land as plain text in CriteriaTexts, which readCriteria turns into
 * DesignCriteria afterwards. Checks that involve several options wait until the parse is over, so
 * they do not depend on the order in which the options were typed. The first refusal ends the work
 * and goes out through fault().
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/LoadRules.h"
#include "app/VersionText.h"
#include "console/Console.h"
#include "selection/InputRules.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

// The exit status 2 of the list in kFooter; the two must agree.
constexpr int kUsageFault = 2;

constexpr const char* kDescription =
    "TORVA: allowable-stress design of rolled steel beams.\n"
    "Without options it asks its questions on the terminal; with piped input it\n"
    "reads one line per answer and per key and writes the screen as plain text.\n"
    "Given a SCHEDULE it designs every beam of that file without a question.\n";

// The examples, the exit status and the files, as the man page (help2man)
// takes them too: "Examples:" is its EXAMPLES section, "Exit status:" its
// EXIT STATUS (app/man-help.sh) and "Files:" its FILES.
constexpr const char* kFooter =
    "Examples:\n"
    "  torva                    ask for a beam on the terminal\n"
    "  torva < answers.txt      the same, the answers from a file, one a line\n"
    "  torva --record b1.txt    keep every answer and key, and the options, in\n"
    "                           b1.txt: torva < b1.txt runs the same again\n"
    "  torva --live-limit 360 --live-share 0.625 --shapes W\n"
    "                           the lightest W section whose live load, 0.625\n"
    "                           of the loads, deflects at most span/360\n"
    "  torva --check aisc360 --unbraced 11.67\n"
    "                           check by AISC 360-16, the compression flange\n"
    "                           braced every 11.67 ft\n"
    "  torva --check aisc360 --design lrfd roof.csv\n"
    "                           design every beam of roof.csv by LRFD, for the\n"
    "                           load combinations of its rows' sources\n"
    "  torva --csv out.csv --report floor.csv\n"
    "                           design every beam of floor.csv, their values\n"
    "                           into out.csv and their reports into TORVA.PRN\n"
    "\n"
    "Exit status:\n"
    "  0  the dialogue ended with Q; every beam of a schedule was designed\n"
    "  1  the beam table (with --check aisc360, the properties table too)\n"
    "     cannot serve the dialogue; a beam of a schedule was not designed\n"
    "  2  an option or argument that torva does not take; a record that cannot\n"
    "     be opened, or whose options cannot be used; a schedule, its beam\n"
    "     table or an output file of it that cannot be read or written; an\n"
    "     output that is the schedule, a table, TORVA.PRN or another output\n"
    "  3  the input ended before the dialogue did\n"
    "  4  the screen, or a schedule's table, cannot be written to stdout\n"
    "  5  out of memory; no output is left half written\n"
    "\n"
    "Files:\n"
    "  TORVA.PRN           the printed reports, appended, in the working folder\n"
    "  BEAMTAB.DAT         the beam table: in the working folder, beside the\n"
    "                      program, or in the installed share/torva/\n"
    "  BEAMPROP.DAT        the section properties of --check aisc360, beside it\n"
    "  docs/load-types.md  the 33 load types: supports, loads and distances\n"
    "                      (installed in share/doc/torva/, with the other pages)";

// One of two capital letters, in either case.
CLI::Validator letterOf(char first, char second) {
  // CLI11 takes an empty string as acceptance and any other as the message of the refusal. The
  // text is left as typed, so a lower-case letter stays lower-case in the option's field and later
  // code has to compare both cases.
  return CLI::Validator(
      [first, second](std::string& text) -> std::string {
        // Text that is not exactly one character becomes '\0', which matches neither letter: "EM"
        // is refused just as "X" is. The cast to unsigned char is needed because toupper is
        // undefined for negative char values.
        const char letter =
            text.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])))
                             : '\0';
        if (letter == first || letter == second) return {};
        return "'" + text + "' is neither " + first + " nor " + second;
      },
      "");
}

// Makes the one-line refusal: for "unknown option '--x'" the error reads "torva: unknown option
// '--x' - see torva --help". With run false the caller has nothing to carry out.
CommandLine fault(const std::string& what) {
  CommandLine line;
  line.run = false;
  line.status = kUsageFault;
  line.error = "torva: " + what + " - see torva --help\n";
  return line;
}

// The criteria options as typed, one text for each input rule
// (selection/InputRules.h); each is read into DesignCriteria once the parse
// is done, so that every refusal names the option and its rule.
struct CriteriaTexts {
  // An empty optional means that the option was not typed, so the default in DesignCriteria
  // stands.
  std::optional<std::string> check, design, source;
  std::vector<std::string> liveSources;
  bool webOn = false;   // --web-checks
  bool webOff = false;  // --no-web-checks
  // Slot i belongs to inputRules()[i]. The vector gets its full size here because
  // addCriteriaOptions binds single elements by reference; resizing it before the parse is over
  // would leave CLI11 writing to freed memory.
  std::vector<std::optional<std::string>> numbers =
      std::vector<std::optional<std::string>>(inputRules().size());
  std::vector<std::string> shapes;
};

// Binds the options to `texts` by reference and reads nothing yet, so `texts` must stay in place
// until app.parse has returned.
void addCriteriaOptions(CLI::App& app, CriteriaTexts& texts) {
  // TakeLast lets a repeated option override the earlier one, where CLI11 would by default refuse
  // a second value: "--check aisc360 --check classic" ends as classic.
  app.add_option("--check", texts.check,
                 "Rules each section is checked by: classic (the\n"
                 "default) or aisc360 (AISC 360-16, ASD or LRFD)")
      ->type_name("RULES")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--design", texts.design,
                 "With --check aisc360: asd (the default) or lrfd,\n"
                 "the load combinations and strengths of each")
      ->type_name("BASIS")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--source", texts.source,
                 "The source of every load entered: D, L, Lr, S\n"
                 "or R (dead, live, roof live, snow, rain); the\n"
                 "beam is designed for the load combinations")
      ->type_name("X")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Takes one word per option, split at the commas: "--live-sources L,S roof.csv" gives L and S
  // and leaves roof.csv to be the schedule.
  app.add_option("--live-sources", texts.liveSources,
                 "The sources the live-load limit judges: L (the\n"
                 "default), and Lr, S or R for roofs, by commas")
      ->type_name("LIST")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_flag("--web-checks", texts.webOn,
               "Check the web at every reaction and point load\n"
               "(local yielding and crippling; on by default\n"
               "under --check aisc360)");
  // A flag of its own rather than the negative of --web-checks, so that readCriteria can tell
  // "both given" from "neither given".
  app.add_flag("--no-web-checks", texts.webOff, "Leave the web checks out");
  const std::span<const InputRule> rules = inputRules();
  // The options come from the rule table, so a new rule gets its option here without further code,
  // provided its kind suits one of the three branches.
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const InputRule& rule = rules[i];
    const std::string option(rule.option), help(rule.help), typeName(rule.typeName);
    // The callback runs during the parse, after this loop has ended; it therefore holds i by
    // value, and only `texts`, which outlives the parse, by reference.
    if (rule.kind == InputKind::Flag) {
      // Given, it reads as a column's "Y".
      app.add_flag_callback(
          option, [&texts, i] { texts.numbers[i] = "Y"; }, help);
    } else if (rule.kind == InputKind::Shapes) {
      // One word per --shapes, so that a schedule after it stays the schedule.
      app.add_option(option, texts.shapes, help)
          ->type_name(typeName)
          ->delimiter(',')
          ->allow_extra_args(false);
    } else {
      // The value is kept as text whatever its kind, so that a refusal can quote what was typed
      // and state the rule instead of giving CLI11's own conversion message.
      app.add_option(option, texts.numbers[i], help)
          ->type_name(typeName)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
  }
}

// Reads the texts into `criteria`; on a refusal returns the fault line.
std::optional<CommandLine> readCriteria(const CriteriaTexts& texts, DesignCriteria& criteria) {
  // The word "classic" is accepted but sets nothing: the method then keeps the value that
  // `criteria` came with.
  if (texts.check) {
    if (*texts.check == "aisc360") {
      criteria.method = DesignMethod::Aisc360;
    } else if (*texts.check != "classic") {
      return fault("--check takes classic or aisc360, not '" + *texts.check + "'");
    }
  }
  if (texts.design && !parseDesignBasis(*texts.design, criteria.basis)) {
    return fault("--design takes asd or lrfd, not '" + *texts.design + "'");
  }
  // Tested only once both the method and the basis have been read, so "--design lrfd --check
  // aisc360" passes in either order.
  if (criteria.basis == DesignBasis::Lrfd && criteria.method != DesignMethod::Aisc360) {
    return fault(
        "--design lrfd needs --check aisc360: the classic method is allowable stress design "
        "alone");
  }
  if (!texts.liveSources.empty()) {
    // A given list replaces the default set instead of adding to it: "--live-sources S" judges S
    // alone, without L.
    criteria.liveSources = SourceSet{};
    for (const std::string& text : texts.liveSources) {
      LoadSource source = LoadSource::D;
      // D parses as a load source but is refused here, since the dead load cannot belong to the
      // live-load limit.
      if (!parseLoadSource(text, source) || source == LoadSource::D) {
        return fault("--live-sources takes L, Lr, S and R, separated by commas, not '" + text +
                     "'");
      }
      // A source named twice sets the same entry again, so a duplicate does no harm.
      criteria.liveSources[sourceIndex(source)] = true;
    }
  }
  const std::span<const InputRule> rules = inputRules();
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const std::optional<std::string>& text = texts.numbers[i];
    // readByRule stores the value in `criteria` when it accepts the text. Options not typed are
    // skipped and keep their defaults.
    if (text && !readByRule(rules[i], *text, criteria)) {
      return fault(std::string(rules[i].option) + " needs " + ruleText(rules[i], RuleUnits::Both) +
                   ", not '" + *text + "'");
    }
  }
  for (const std::string& text : texts.shapes) {
    Shape shape{};
    if (!parseShape(text, shape)) {
      return fault("--shapes takes W, M, S, C and MC, separated by commas, not '" + text + "'");
    }
    // Keeps the first mention of each shape and the order typed: "W,S,W" gives W, S.
    if (std::find(criteria.shapes.begin(), criteria.shapes.end(), shape) == criteria.shapes.end()) {
      criteria.shapes.push_back(shape);
    }
  }
  // A second pass, because a rule may need one that stands later in the table; givenByRule can
  // answer only when the loop above has read all the values.
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const InputRule& rule = rules[i];
    // An empty `needs` means that the rule stands alone. Otherwise the result of findInputRule is
    // dereferenced at once, so the name in `needs` must be that of a rule in the table.
    if (texts.numbers[i] && !rule.needs.empty() &&
        !givenByRule(*findInputRule(rule.needs), criteria)) {
      return fault(std::string(rule.option) + " needs " + std::string(rule.needs) + ": " +
                   std::string(rule.needsWhy));
    }
  }
  // Must come before the next step, which looks at webOn alone and would let --web-checks win
  // without a word.
  if (texts.webOn && texts.webOff) {
    return fault("--web-checks and --no-web-checks ask opposite things - give one of them");
  }
  // With one of the two flags given, webOn is also the answer: true for --web-checks, false for
  // --no-web-checks. With neither, the default is left for webChecksInForce to work from.
  if (texts.webOn || texts.webOff) criteria.webChecks = texts.webOn;
  // A bearing length means nothing where the web is not checked.
  for (const char* option : {"--bearing", "--load-bearing"}) {
    // The distance from the start of the table gives the slot in texts.numbers. This holds only
    // while findInputRule points into the same table as inputRules() and both option names are in
    // it.
    const std::size_t i = static_cast<std::size_t>(findInputRule(option) - rules.data());
    if (texts.numbers[i] && !webChecksInForce(criteria)) {
      return fault(std::string(option) +
                   " needs the web checks: --check aisc360 (without --no-web-checks) or "
                   "--web-checks");
    }
  }
  // Equal depths are allowed: 12 and 12 pass, 14 and 12 are refused. Either limit may also be
  // given alone.
  if (criteria.minDepth && criteria.maxDepth && *criteria.minDepth > *criteria.maxDepth) {
    const auto typed = [&](std::string_view option) {
      // Returns the depth as it was typed, so that the message repeats the user's own figure and
      // unit. The optional is dereferenced, so call it only for an option that was given.
      return *texts.numbers[static_cast<std::size_t>(findInputRule(option) - rules.data())];
    };
    return fault("--min-depth " + typed("--min-depth") + " is more than --max-depth " +
                 typed("--max-depth"));
  }
  // No fault line means that the criteria are accepted and complete.
  return std::nullopt;
}

}  // namespace

// Fills `options` and returns what the caller should do next. The parse writes into `options` as
// it goes, so after a refusal some fields may already be changed, and the caller must look at the
// returned line before using them.
CommandLine parseCommandLine(int argc, const char* const* argv, RunOptions& options) {
  CLI::App app(kDescription, "torva");
  app.footer(kFooter);
  app.set_help_flag("-h,--help", "Show this text and exit");
  // argv may be empty or begin with a null pointer; the path is then an empty string.
  const std::string executablePath = argc > 0 && argv[0] ? argv[0] : "";
  // The lambda keeps its own copy of the path and lets versionText run only when the version is
  // asked for.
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
  app.add_flag("--web-warnings", options.webWarnings,
               "Show in a schedule's table, under each beam, and\n"
               "in its CSV (web_warning) where the web of the\n"
               "chosen section fails, or why it was not checked");
  app.add_flag("--beam", options.beam,
               "Ask for a beam of your own in place of a load\n"
               "type: its length and supports (pin, fixed or\n"
               "guided, anywhere), then its loads one by one,\n"
               "each with its source, and its braces");
  app.add_flag("--diagrams", options.diagrams,
               "End each printed report with the support\n"
               "reactions and the shear, moment and deflection\n"
               "diagrams of its chosen beam");
  // The folder is checked during the parse, so a missing one is refused before any design starts.
  app.add_option("--svg", options.svgDirectory,
                 "Write a drawing of every design (beam, loads,\n"
                 "diagrams) as an SVG file into the folder DIR,\n"
                 "which must exist")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  // An empty name, as in --html "", has to be refused here because an empty htmlFile is read
  // further down as "option not given".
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
  app.add_flag("--require-check", options.requireCheck,
               "Refuse a beam table that carries no check value\n"
               "(damage to it would go unnoticed)");
  // Lives in this function because the options bound to it are written by app.parse and read again
  // by readCriteria below.
  CriteriaTexts criteriaTexts;
  addCriteriaOptions(app, criteriaTexts);
  // A name without dashes makes this a positional argument. The field stays empty when none is
  // given, and that is how the checks below tell the dialogue from a schedule run.
  app.add_option("SCHEDULE", options.schedule,
                 "Design every beam of this CSV file, without a\n"
                 "question (docs/schedules.md). A bare number is\n"
                 "in the dialogue's units (in, kips/in, kips,\n"
                 "kip-in, ksi; or m, kN/m, kN, kN-m, MPa), but\n"
                 "unbraced in ft (m) and depths in in (mm); a\n"
                 "cell may name its unit: 8 ft, 96 in, 2.4 m")
      ->type_name("");
  app.add_option("--csv", options.csvFile,
                 "With SCHEDULE: write every beam's values to\n"
                 "FILE (CSV)")
      ->type_name("FILE")
      ->check([](const std::string& file) { return file.empty() ? "a file name is needed" : ""; });
  app.add_flag("--report", options.report,
               "With SCHEDULE: append every beam's report to\n"
               "TORVA.PRN");
  // The field keeps the case typed, which is why the units are compared with both "M" and "m"
  // below.
  app.add_option("--units", options.units, "With SCHEDULE: the units where it gives none")
      ->check(letterOf('E', 'M'))
      ->type_name("E|M");
  app.add_option("--weight", options.weight,
                 "With SCHEDULE: the own weight where it gives\n"
                 "none")
      ->check(letterOf('Y', 'N'))
      ->type_name("Y|N");
  // The four heading options differ only in name, field and help text. Each `text` passed in must
  // be a field that outlives the parse, since it is bound by reference.
  const auto heading = [&app](const char* name, std::string& text, const char* what) {
    app.add_option(name, text, what)->type_name("TEXT");
  };
  heading("--company", options.company,
          "With SCHEDULE and --report or --html: the\n"
          "company at the head of each page");
  heading("--engineer", options.engineer,
          "With SCHEDULE and --report or --html: the\n"
          "engineer at the head of each page");
  heading("--title", options.title,
          "With SCHEDULE and --report or --html: the\n"
          "problem title at the head of each page (the\n"
          "schedule's file name)");
  heading("--date", options.date,
          "With SCHEDULE and --report or --html: the date\n"
          "at the head of each page");
  // Only a number above zero is asked for here, because the units may come later on the command
  // line or from the schedule; the rule that depends on the units is applied after the parse.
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
  app.add_option("--jobs", options.jobs,
                 "With SCHEDULE: design N beams at once (default:\n"
                 "one on each core; the outputs are the same)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // from_chars stops at the first character that does not fit, so its end must also be
            // the end of the text: "8x" is refused although it starts with 8. "0", "1025", "+8"
            // and a number too large for int are refused as well.
            int jobs = 0;
            const auto end = std::from_chars(text.data(), text.data() + text.size(), jobs);
            if (end.ec == std::errc{} && end.ptr == text.data() + text.size() && jobs >= 1 &&
                jobs <= 1024) {
              return {};
            }
            return "'" + text + "' is not a number of beams at once from 1 to 1024";
          },
          ""))
      ->type_name("N");

  // CLI11 reports help and version by throwing, and both types derive from ParseError. Their
  // handlers must stay ahead of the general one, or --help would come out as a usage fault.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // The status keeps its default and the text goes into `output`, not `error`: asking for help
    // is not a fault.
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
    // Refusals by the validators above arrive here too, with their message in what(), and get the
    // same form as the program's own.
    return fault(e.what());
  }

  // After "--" everything is an argument, and torva takes one, the
  // schedule, bound above.
  bool afterDashes = false;
  // Apart from the first "--", whatever is left over is refused, so the loop ends at the first
  // such word. "-x" is called an unknown option before "--" and an unexpected argument after it; a
  // lone "-" counts as an argument in both places.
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
  // The source first: with it a live share is refused whatever else it lacks.
  if (criteriaTexts.source) {
    // The starting value is only a placeholder; it is used after parseLoadSource has accepted the
    // text.
    LoadSource source = LoadSource::D;
    if (!parseLoadSource(*criteriaTexts.source, source)) {
      return fault("--source takes D, L, Lr, S or R, not '" + *criteriaTexts.source + "'");
    }
    // CLI11 throws from count() for a name that was never added, and this call is outside the try
    // block. --live-share must therefore remain among the input rules that addCriteriaOptions
    // turns into options.
    if (app.count("--live-share") > 0) {
      return fault(
          "--source and --live-share together: the live share splits loads without a source - "
          "give one of them");
    }
    // The source belongs to the run, not to the criteria, so it is stored apart from them.
    options.source = source;
  }
  // Filled apart and copied into `options` only when accepted, so a refusal never leaves half-read
  // criteria there.
  DesignCriteria criteria;
  if (const std::optional<CommandLine> refused = readCriteria(criteriaTexts, criteria)) {
    return *refused;
  }
  options.criteria = criteria;
  // The options of the schedule run mean nothing without a schedule, and
  // those of the dialogue nothing with one.
  if (options.schedule.empty()) {
    // Asks how often each option was typed rather than looking at its field, since a default or an
    // empty text would not show whether the user gave it. An option that only serves a schedule
    // belongs in this list.
    for (const char* name : {"--csv", "--report", "--units", "--weight", "--fy", "--jobs",
                             "--company", "--engineer", "--title", "--date"}) {
      if (app.count(name) > 0) return fault(std::string(name) + " needs a SCHEDULE to design");
    }
  } else {
    if (app.count("--record") > 0) return fault("--record is for the dialogue, not for a SCHEDULE");
    if (app.count("--beam") > 0) {
      return fault("--beam is for the dialogue - a SCHEDULE gives its beams as rows of type beam");
    }
    // For a schedule the diagrams go at the end of the reports, so without --report there would be
    // nowhere to put them.
    if (app.count("--diagrams") > 0 && !options.report) {
      return fault("--diagrams needs --report with a SCHEDULE: it ends each report");
    }
    for (const char* name : {"--company", "--engineer", "--title", "--date"}) {
      // Either output is enough, since the headings appear in both.
      if (app.count(name) > 0 && !options.report && options.htmlFile.empty()) {
        return fault(std::string(name) +
                     " needs --report or --html: it heads each report page and the package");
      }
    }
    // With the units known, --fy is held to the rule of every row's Fy.
    const int metric = options.units == "M" || options.units == "m" ? 1 : 0;
    // Both must be typed: without --units the schedule may still decide the units, and 250 could
    // be meant as MPa or as ksi. An empty text from yieldStrengthFault means that the value is
    // accepted.
    if (app.count("--fy") > 0 && app.count("--units") > 0 &&
        !yieldStrengthFault(options.fy, metric).empty()) {
      // Reads the option back as text, so that the message shows the value as the user typed it
      // and not a rounded number.
      return fault("--fy '" + app["--fy"]->as<std::string>() + "' with --units " + options.units +
                   ": " + yieldStrengthRule(metric));
    }
  }
  // A CommandLine left at its defaults: nothing was refused and there is nothing to print, so the
  // caller goes on with `options`.
  return {};
}

}  // namespace torva
