#include "app/ScheduleRun.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "analysis/LoadType.h"
#include "app/LoadEntry.h"
#include "app/ProblemDialogue.h"
#include "console/NumberText.h"
#include "io/WholeFile.h"
#include "report/CapacityBlock.h"
#include "report/CriteriaReport.h"
#include "report/CriteriaTable.h"
#include "report/DesignView.h"
#include "report/ResultsTable.h"
#include "report/WebBearingText.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleTable.h"
#include "selection/BeamDesign.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

// Beams between two looks at the clock for the progress line.
constexpr std::size_t kBeamsPerLook = 16;
// The screen the page of passing sections is taken from, as the piped
// dialogue has it.
constexpr int kReportScreenRows = 25;

void addFault(ScheduleWork& work, std::string_view file, const RowFault& fault) {
  work.faults.emplace_back(fault.line, rowFaultLine(file, fault));
}

// "1", "1+7": the load types of the beam's rows, as far as they were read.
void nameLoadTypes(const ScheduleWork& work, std::span<const std::size_t> members,
                   std::string& types) {
  types.clear();
  for (const std::size_t r : members) {
    if (!types.empty()) types += '+';
    const int type = work.rows[r].problem.loadType;
    types += type == 0 ? std::string("?") : std::to_string(type);
  }
}

// The rows of the beam in internal units, as the dialogue converts its
// answers. False with the row made faulty when a value grows past single
// precision on the way (1e38 m in inches).
bool toInternalUnits(ScheduleWork& work, std::span<const std::size_t> members,
                     std::string_view file, BeamResult& result) {
  work.problems.resize(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    Problem& p = work.problems[i];
    p = work.rows[members[i]].problem;
    if (p.metric != 1) continue;
    convertToInternalUnits(p);
    const LoadType& type = *findLoadType(p.loadType);
    for (const AskedQuantity& asked : type.asked) {
      if (!std::isfinite(quantityValue(p, asked.quantity))) {
        result.fault = {work.rows[members[i]].line,
                        "column " + std::string(scheduleColumnName(columnOf(asked.quantity))),
                        "too large in inches and kips - give a smaller number"};
        addFault(work, file, result.fault);
        return false;
      }
    }
  }
  return true;
}

// The header texts and case lines of the rows for their report: the
// schedule's file name as the title, each row's case lines as the dialogue
// builds them from its answers.
void prepareReport(ScheduleWork& work, std::span<const std::size_t> members,
                   std::string_view file) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    Problem& p = work.problems[i];
    const Problem& typed = work.rows[members[i]].problem;
    p.companyLine = "  Company: ";
    p.engineer.clear();
    p.titleLine = "  Title  : ";
    p.titleLine += file;
    p.date.clear();
    const CaseLines lines = caseLinesOf(typed.loadType, typed.Fy, typed.metric);
    p.caseLine1 = lines.line1;
    p.caseLine2 = lines.line2;
    p.caseLine3 = lines.line3;
  }
}

// The capacity of one section the beam's report lists, table row
// `tableRow`, as a line of the capacity block.
CapacityLine capacityLineOf(ScheduleWork& work, const DesignCriteria& criteria,
                            const CheckMethod& method, const BeamTable& table, char flag,
                            const std::array<char, 13>& section, std::int16_t tableRow) {
  CapacityLine line;
  line.flag = flag;
  line.section = section;
  line.worked = beamCapacity(work.problems, criteria, table, tableRow, work.capacity, line.capacity,
                             line.fault, method);
  return line;
}

// Keeps the capacity of the chosen section in the result; one that cannot
// be worked out is said on stderr, and the beam stands designed.
void keepCapacity(const CapacityLine& chosen, std::string_view file, ScheduleWork& work,
                  BeamResult& result) {
  result.capacityWorked = chosen.worked;
  result.capacity = chosen.capacity;
  if (!chosen.worked) {
    addFault(work, file,
             {result.lead->line, "beam " + result.lead->problem.designation,
              chosen.fault + " - the capacity is left out"});
  }
}

// The classic design of the beam in hand: the dialogue's design pass for
// a beam of one row, the exact sum of the loads for more.
void designClassic(std::span<const std::size_t> members, std::string_view file,
                   const BeamTable& table, Printer* report, const ScheduleChecks& checks,
                   ScheduleWork& work, BeamResult& result) {
  const Problem& lead = work.problems.front();
  const BeamDesign design = designBeam({work.problems}, {&table, checks.properties}, {});
  DesignOutcome outcome = design.outcome;
  const bool deflectionKnown = members.size() > 1 || hasDeflectionFormula(lead.loadType);
  // As the dialogue: results that overflow on their way out cannot be shown.
  if (outcome == DesignOutcome::Selected && !designCanBeShown(lead, design)) {
    outcome = DesignOutcome::NotFinite;
  }
  if (outcome == DesignOutcome::LoadTooLarge) {
    beamNotDesigned(result, "no section of the table is strong enough (Sx req " +
                                fixedText(design.loads.Sxreq, 2) +
                                " in3) - check the loads and the span");
  } else if (outcome != DesignOutcome::Selected) {
    beamNotDesigned(result, "the loads cannot be analysed - check the load data");
  } else {
    chooseFromCandidates(lead, design.candidates, deflectionKnown, result);
    if (!result.designed && !design.selection.weightSettled) {
      result.fault.reason =
          "the own weight did not settle in 100 passes, and no section of the last pass meets "
          "its own Sx req - check the loads";
    }
  }
  if (!result.designed) {
    addFault(work, file, result.fault);
    return;
  }
  result.tableRow = listedTableRow(design, result.listed);
  // Said as the dialogue says it under the table; the beam stands designed.
  if (!design.selection.weightSettled) {
    addFault(work, file,
             {result.lead->line, "beam " + result.lead->problem.designation,
              "the own weight did not settle in 100 passes - the last pass is shown"});
  }
  // The web of the chosen section, said as the dialogue says it under the
  // table; the beam stands designed.
  const ClassicWebWarning web = classicWebOf({work.problems}, {&table, checks.properties},
                                             work.rows[members.front()].criteria, result.tableRow);
  if (web.state == ClassicWebState::Made) {
    for (const std::string& line : webWarningLines(web.section, web.checks, lead.metric == 1)) {
      addFault(work, file, {result.lead->line, "beam " + result.lead->problem.designation, line});
    }
  }
  std::vector<std::string> after;
  if (checks.capacity) {
    // The chosen row alone, or every row the report lists; the list runs
    // from the economy row down the table, a row a line.
    const DesignCriteria& criteria = work.rows[members.front()].criteria;
    const int from = report != nullptr ? 1 : result.listed;
    const int to = report != nullptr ? design.candidates.shownCount : result.listed;
    std::vector<CapacityLine> lines;
    for (int j = from; j <= to && j <= kMaxCandidates; ++j) {
      const CandidateRow& row = design.candidates.rows[static_cast<std::size_t>(j)];
      lines.push_back(capacityLineOf(work, criteria, evaluateClassicCriteria, table, row.flag,
                                     row.section, listedTableRow(design, j)));
    }
    keepCapacity(lines[static_cast<std::size_t>(result.listed - from)], file, work, result);
    if (report != nullptr) after = capacityBlock(lead, kClassicCapacityChecks, lines);
  }
  if (report != nullptr) {
    prepareReport(work, members, file);
    ReportExtras extras;
    for (const std::string& line : classicWebLines(web, lead.metric == 1, true)) {
      extras.warningLines.push_back("  " + line);
    }
    printBeamReport(*report, work.problems, design.candidates, work.pages, after, extras);
  }
}

// The design under the beam's criteria, as the dialogue runs it under the
// options: the lightest section that passes every check, and for the
// report the page of passing sections a screen of 25 rows shows.
void designUnderCriteria(std::span<const std::size_t> members, std::string_view file,
                         const BeamTable& table, Printer* report, const ScheduleChecks& checks,
                         ScheduleWork& work, BeamResult& result) {
  const Problem& lead = work.problems.front();
  const DesignCriteria& criteria = work.rows[members.front()].criteria;
  const BeamDesign design = designBeam({work.problems}, {&table, checks.properties}, criteria,
                                       criteriaPageSize(kReportScreenRows));
  const CriteriaRows& found = design.criteriaRows;
  DesignOutcome outcome = design.outcome;
  std::string message = design.fault;
  if (outcome == DesignOutcome::Selected && !designCanBeShown(lead, design)) {
    outcome = DesignOutcome::NotFinite;
    message = "a value overflows on its way to the report";
  }
  if (outcome == DesignOutcome::NotChecked) {
    beamNotDesigned(result, message);
  } else if (outcome == DesignOutcome::NonePasses) {
    beamNotDesigned(result,
                    "no section of the table passes every check - check the loads and the "
                    "criteria");
  } else if (outcome != DesignOutcome::Selected) {
    beamNotDesigned(result, "the loads cannot be analysed (" + message + ") - check the load data");
  } else {
    chooseUnderCriteria(lead, found.passing.front(),
                        members.size() > 1 || hasDeflectionFormula(lead.loadType), result);
  }
  if (!result.designed) {
    addFault(work, file, result.fault);
    return;
  }
  result.tableRow = found.passing.front().tableRow;
  const auto shown = static_cast<std::size_t>(design.candidates.shownCount);
  std::vector<std::string> after;
  if (checks.capacity) {
    // The chosen section alone, or every passing section the report lists.
    const std::size_t count =
        report != nullptr ? std::min(shown, static_cast<std::size_t>(kMaxCandidates)) : 1;
    std::vector<CapacityLine> lines;
    for (std::size_t i = 0; i < count; ++i) {
      const CriteriaRow& row = found.passing[i];
      lines.push_back(capacityLineOf(work, criteria,
                                     checkMethodOf(criteria, {&table, checks.properties}), table,
                                     row.classic.flag, row.section, row.tableRow));
    }
    keepCapacity(lines.front(), file, work, result);
    if (report != nullptr) {
      after = capacityBlock(lead, criteriaCapacityChecks(criteria, lead), lines);
    }
  }
  if (report != nullptr) {
    prepareReport(work, members, file);
    // Held against the strength checks' and the classic choice, as in the
    // dialogue.
    RivalChoices rivals;
    const bool held = rivalChoices({work.problems}, {&table, checks.properties}, criteria,
                                   found.passing.front(), rivals, message);
    printBeamReport(*report, work.problems, design.candidates, work.pages, after,
                    designReportExtras(lead, criteria, design, held ? &rivals : nullptr));
  }
}

// The support reactions of the designed beam in hand: those of the loads
// of its rows on the exact beam, with the chosen section's own weight over
// the whole beam when it is included. For a beam of one row that is the
// beam the dialogue's reactions block solves (report/ChosenBeam.h).
void keepReactions(const BeamTable& table, std::string_view file, ScheduleWork& work,
                   BeamResult& result) {
  const BeamRecord& section = readBeamRecord(table, result.tableRow);
  const Problem& lead = work.problems.front();
  const float weight = includedOwnWeight(lead, section);
  superposeRows(work.problems, work.combined);
  if (!combinedReactions(work.combined, lead.includeWeight == 1, weight, result.reactions)) {
    addFault(
        work, file,
        {result.lead->line, "beam " + result.lead->problem.designation,
         "the reactions cannot be worked out (" + work.combined.message + ") - they are left out"});
  }
}

void designBeam(const ScheduleBeam& beam, std::string_view file, const BeamTable& table,
                Printer* report, const ScheduleChecks& checks, ScheduleWork& work) {
  const std::span<const std::size_t> members = rowsOf(work.beams, beam);
  BeamResult& result = work.results.emplace_back();
  result.lead = &work.rows[members.front()];
  result.rowCount = members.size();
  nameLoadTypes(work, members, result.loadTypes);
  if (beam.faulty) {
    result.fault = beam.fault;
    return;
  }
  if (!toInternalUnits(work, members, file, result)) return;
  if (criteriaGiven(result.lead->criteria)) {
    designUnderCriteria(members, file, table, report, checks, work, result);
  } else {
    designClassic(members, file, table, report, checks, work, result);
  }
  if (result.designed) keepReactions(table, file, work, result);
}

void drawProgress(ScheduleProgress* progress, std::size_t done, std::size_t total) {
  if (progress == nullptr || progress->out == nullptr) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - progress->start).count();
  const std::string text = progressUpdate(progress->line, done, total, seconds);
  if (!text.empty()) {
    std::fputs(text.c_str(), progress->out);
    std::fflush(progress->out);
  }
}

}  // namespace

bool designSchedule(std::string_view text, std::string_view file, const ScheduleDefaults& defaults,
                    const BeamTable& table, Printer* report, ScheduleProgress* progress,
                    ScheduleWork& work, std::string& fault, const ScheduleChecks& checks) {
  work.rows.clear();
  work.results.clear();
  work.faults.clear();
  CsvReader reader = csvReaderOf(text);
  CsvRecord& record = work.record;
  // Blank rows before the header are passed over, as after it.
  bool read = readCsvRecord(reader, record);
  while (read && isBlankRecord(record)) read = readCsvRecord(reader, record);
  if (!read) {
    fault = scheduleFileFault(
        file,
        "has no header row - a schedule begins with a row naming its columns, such as "
        "mark,type,l,w");
    return false;
  }
  ScheduleHeader header;
  std::string headerFault;
  if (!readScheduleHeader(record, header, headerFault)) {
    fault = scheduleFileFault(file, "line " + std::to_string(record.line) + ": " + headerFault);
    return false;
  }

  while (readCsvRecord(reader, record)) {
    if (isBlankRecord(record)) continue;
    ScheduleRow& row = work.rows.emplace_back();
    readScheduleRow(record, header, defaults, row);
  }
  groupScheduleBeams(work.rows, work.beams);
  for (const ScheduleRow& row : work.rows) {
    if (row.faulty) addFault(work, file, row.fault);
  }

  work.results.reserve(work.beams.beams.size());
  work.pages = PageState{};
  const std::size_t total = work.beams.beams.size();
  for (std::size_t i = 0; i < total; ++i) {
    if (i % kBeamsPerLook == 0) drawProgress(progress, i, total);
    designBeam(work.beams.beams[i], file, table, report, checks, work);
  }
  drawProgress(progress, total, total);
  std::stable_sort(work.faults.begin(), work.faults.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  return true;
}

ScheduleDefaults scheduleDefaultsOf(const RunOptions& options) {
  ScheduleDefaults defaults;
  defaults.metric = options.units == "M" || options.units == "m" ? 1 : 0;
  defaults.includeWeight = options.weight == "Y" || options.weight == "y" ? 1 : 0;
  defaults.Fy = options.fy;
  defaults.criteria = options.criteria;
  return defaults;
}

int runSchedule(const RunOptions& options, const BeamTable& table, Printer& printer, std::FILE* out,
                std::FILE* err, bool errIsTerminal, const SectionTable* properties) {
  const std::string& file = options.schedule;
  std::string text;
  FileFailure failure;
  if (!readWholeFile(file, text, failure)) {
    std::fprintf(err, "torva: %s\n",
                 scheduleFileFault(file, "cannot be read - " + failure.reason +
                                             "; give the path of a "
                                             "schedule file")
                     .c_str());
    return kScheduleUnreadable;
  }

  ScheduleWork work;
  ScheduleProgress progress;
  progress.out = errIsTerminal ? err : nullptr;
  progress.line.terminal = errIsTerminal;
  ScheduleChecks checks;
  checks.capacity = options.capacity;
  checks.properties = properties;
  std::string fault;
  if (!designSchedule(text, file, scheduleDefaultsOf(options), table,
                      options.report ? &printer : nullptr, &progress, work, fault, checks)) {
    std::fprintf(err, "torva: %s\n", fault.c_str());
    return kScheduleUnreadable;
  }
  const std::string clear = progressClear(progress.line);
  std::fputs(clear.c_str(), err);
  if (properties == nullptr && options.criteria.webChecks.value_or(true)) {
    std::fprintf(err, "torva: %s\n", std::string(kScheduleWebNotChecked).c_str());
  }
  for (const auto& line : work.faults) std::fprintf(err, "%s\n", line.second.c_str());

  int status = kScheduleDesigned;
  for (const BeamResult& result : work.results) {
    if (!result.designed) status = kScheduleNotDesigned;
  }
  if (!options.csvFile.empty() &&
      !writeWholeFile(options.csvFile, scheduleCsv(work.results), failure)) {
    std::fprintf(err, "torva: %s\n",
                 scheduleFileFault(options.csvFile, "cannot be written - " + failure.reason +
                                                        "; the CSV output is lost")
                     .c_str());
    status = kScheduleUnreadable;
  }
  std::string reason;
  if (options.report && !printer.flush(reason)) {
    std::fprintf(err, "torva: TORVA.PRN cannot be written - %s; no report printed\n",
                 reason.c_str());
    status = kScheduleUnreadable;
  }
  const std::string tableText = scheduleTable(work.results);
  if (std::fwrite(tableText.data(), 1, tableText.size(), out) != tableText.size() ||
      std::fflush(out) != 0) {
    std::fprintf(err, "torva: cannot write the schedule to stdout - %s\n", std::strerror(errno));
    return kScheduleOutputLost;
  }
  return status;
}

}  // namespace torva
