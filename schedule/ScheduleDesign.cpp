#include "schedule/ScheduleDesign.h"

#include <charconv>
#include <cmath>

#include "analysis/LoadType.h"
#include "analysis/Units.h"
#include "checks/DeflectionLimit.h"
#include "console/NumberText.h"
#include "report/CapacityBlock.h"
#include "report/CaseLines.h"
#include "report/ChosenBeam.h"
#include "report/CriteriaTable.h"
#include "report/CriteriaText.h"
#include "report/DesignChecksBlock.h"
#include "report/DesignView.h"
#include "report/DiagramBlock.h"
#include "report/PackageBeam.h"
#include "report/ResultsTable.h"
#include "report/SvgDrawing.h"
#include "report/WebBearingText.h"
#include "schedule/ScheduleCsv.h"
#include "schedule/ScheduleTable.h"
#include "selection/OwnWeight.h"

namespace torva {

namespace {

// The screen the page of passing sections is taken from, as the piped
// dialogue has it.
constexpr int kReportScreenRows = 25;

RowFault beamFault(const BeamResult& result, std::string reason) {
  return {result.lead->line, "beam " + result.lead->problem.designation, std::move(reason)};
}

// "1", "1+7": the load types of the beam's rows, as far as they were read.
void nameLoadTypes(const Schedule& schedule, std::span<const std::size_t> members,
                   std::string& types) {
  types.clear();
  if (schedule.rows[members.front()].beam) {
    types = "beam";
    return;
  }
  for (const std::size_t r : members) {
    if (!types.empty()) types += '+';
    const int type = schedule.rows[r].problem.loadType;
    types += type == 0 ? std::string("?") : std::to_string(type);
  }
}

std::string typed(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value));
  return std::string(text, end.ptr);
}

// The loads of a beam of type beam as typed: "beam: P=10 x=120; w=0.1 x=0
// x2=240", a row without a load left out.
void nameBeamLoads(const Schedule& schedule, std::span<const std::size_t> members,
                   std::string& loads) {
  loads = "beam:";
  bool first = true;
  for (const std::size_t r : members) {
    const ScheduleRow& row = schedule.rows[r];
    if (row.faulty || !row.beam) {
      loads.clear();
      return;
    }
    if (!row.beam->load) continue;
    const BeamLoad& load = *row.beam->load;
    loads += first ? " " : "; ";
    first = false;
    switch (load.shape) {
      case LoadShape::Point:
        loads += "P=" + typed(load.value) + " x=" + typed(load.x);
        break;
      case LoadShape::Moment:
        loads += "M=" + typed(load.value) + " x=" + typed(load.x);
        break;
      case LoadShape::Uniform:
        loads += "w=" + typed(load.value) + " x=" + typed(load.x) + " x2=" + typed(load.x2);
        break;
      case LoadShape::Linear:
        loads += "w=" + typed(load.value) + " x=" + typed(load.x) + " w2=" + typed(load.value2) +
                 " x2=" + typed(load.x2);
        break;
    }
  }
}

// The loads of the beam's rows as typed, "1: w=0.1; 7: P=10": each row's
// load type and the quantities it asks but the span, which the rows share.
void nameLoads(const Schedule& schedule, std::span<const std::size_t> members, std::string& loads) {
  loads.clear();
  if (schedule.rows[members.front()].beam) {
    nameBeamLoads(schedule, members, loads);
    return;
  }
  for (const std::size_t r : members) {
    const Problem& p = schedule.rows[r].problem;
    const LoadType* type = findLoadType(p.loadType);
    if (schedule.rows[r].faulty || type == nullptr) {
      loads.clear();  // a row not read has no loads to say
      return;
    }
    if (!loads.empty()) loads += "; ";
    loads += std::to_string(p.loadType) + ":";
    for (const AskedQuantity& asked : type->asked) {
      if (asked.quantity == Quantity::l) continue;
      char text[32];
      const auto end = std::to_chars(text, text + sizeof text, quantityValue(p, asked.quantity));
      loads += ' ';
      loads += quantitySymbol(asked.quantity);
      loads += '=';
      loads.append(text, end.ptr);
    }
  }
}

// A beam of type beam in internal units, its loads those of every row: SI
// values times the dialogue's factors, in single precision as it converts
// them. False with the fault of the row when a value grows past single
// precision on the way.
bool beamToInternalUnits(const Schedule& schedule, std::span<const std::size_t> members,
                         ScheduleBeamWork& work, RowFault& fault) {
  const ScheduleRow& first = schedule.rows[members.front()];
  work.problems.assign(1, first.problem);
  work.sources.clear();
  Problem& lead = work.problems.front();
  const bool metric = lead.metric == 1;
  if (metric) convertToInternalUnits(lead);
  const auto convert = [metric](double value, float factor) {
    return metric ? static_cast<double>(static_cast<float>(value) * factor) : value;
  };
  const ScheduleBeamRow& typedBeam = *first.beam;
  LoadedBeam& beam = work.beam;
  beam.length = convert(typedBeam.length, kInchesPerMetre);
  beam.supports = typedBeam.supports;
  for (BeamSupport& support : beam.supports) support.x = convert(support.x, kInchesPerMetre);
  beam.braces = typedBeam.braces;
  if (beam.braces) {
    for (double& x : *beam.braces) x = convert(x, kInchesPerMetre);
  }
  beam.loads.clear();
  for (const std::size_t r : members) {
    const ScheduleRow& row = schedule.rows[r];
    if (!row.beam->load) continue;
    BeamLoad load = *row.beam->load;
    const float factor = load.shape == LoadShape::Point    ? kKipsPerKilonewton
                         : load.shape == LoadShape::Moment ? kKipInchesPerKilonewtonMetre
                                                           : kKipsPerInchPerKilonewtonPerMetre;
    load.x = convert(load.x, kInchesPerMetre);
    load.x2 = convert(load.x2, kInchesPerMetre);
    load.value = convert(load.value, factor);
    load.value2 = convert(load.value2, factor);
    if (!std::isfinite(load.x) || !std::isfinite(load.x2) || !std::isfinite(load.value) ||
        !std::isfinite(load.value2)) {
      fault = {row.line, "column x", "too large in inches and kips - give smaller numbers"};
      return false;
    }
    beam.loads.push_back(load);
  }
  if (!std::isfinite(beam.length)) {
    fault = {first.line, "column length", "too large in inches - give a smaller number"};
    return false;
  }
  return true;
}

BeamToDesign designOf(const ScheduleBeamWork& work);

// The length for the span ratio of a beam of type beam's classic
// deflection: that of the part (the span, or twice the overhang, as a
// deflection limit takes it) where its largest deflection is, on the beam
// it was designed for with the section's own weight. 0 when it cannot be
// worked out.
double limitLengthOfLargestDeflection(const ScheduleBeamWork& work, const DesignCriteria& criteria,
                                      const BeamRecord& section) {
  CheckedBeam checked;
  std::string message;
  if (!checkedBeamFor(designOf(work), criteria, checked, message)) return 0;
  const double weight = static_cast<double>(includedOwnWeight(work.problems.front(), section));
  double x = 0;
  if (checked.envelope != nullptr) {
    const QuantityEnvelope& total = checked.envelope->totalDeflection;
    const CurveExtreme down = curveExtreme(total.greatest, weight, 0, work.beam.length);
    const CurveExtreme up = curveExtreme(total.least, weight, 0, work.beam.length);
    x = std::abs(down.value) >= std::abs(up.value) ? down.x : up.x;
  } else {
    BeamDefinition loaded = checked.applied;
    addOwnWeight(loaded, static_cast<float>(weight));
    BeamSolution solution;
    if (!solveBeam(loaded, 1.0, solution, message)) return 0;
    x = quantityExtremes(solution, BeamQuantity::Deflection).largest().x;
  }
  for (const PartOfBeam& part : partsOf(work.beam.supports, work.beam.length)) {
    if (x >= part.x0 && x <= part.x1) return (part.overhang ? 2 : 1) * (part.x1 - part.x0);
  }
  return 0;
}

// The beam to design of the rows in hand: their load types, or the beam of
// type beam.
BeamToDesign designOf(const ScheduleBeamWork& work) {
  BeamToDesign beam{work.problems, work.sources};
  if (work.userBeam) beam.beam = &work.beam;
  return beam;
}

// The rows of the beam in internal units, as the dialogue converts its
// answers. False with the fault of the row when a value grows past single
// precision on the way (1e38 m in inches).
bool toInternalUnits(const Schedule& schedule, std::span<const std::size_t> members,
                     ScheduleBeamWork& work, RowFault& fault) {
  work.userBeam = schedule.rows[members.front()].beam.has_value();
  if (work.userBeam) return beamToInternalUnits(schedule, members, work, fault);
  work.problems.resize(members.size());
  work.sources.resize(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    Problem& p = work.problems[i];
    p = schedule.rows[members[i]].problem;
    work.sources[i] = schedule.rows[members[i]].source;
    if (p.metric != 1) continue;
    convertToInternalUnits(p);
    const LoadType& type = *findLoadType(p.loadType);
    for (const AskedQuantity& asked : type.asked) {
      if (!std::isfinite(quantityValue(p, asked.quantity))) {
        fault = {schedule.rows[members[i]].line,
                 "column " + std::string(scheduleColumnName(columnOf(asked.quantity))),
                 "too large in inches and kips - give a smaller number"};
        return false;
      }
    }
  }
  return true;
}

// The rows for their report: the heading's texts (the schedule's file name
// as the title where it gives none), each row's case lines as the dialogue
// builds them from its answers.
void reportCases(const Schedule& schedule, std::span<const std::size_t> members,
                 std::string_view file, const ScheduleHeading& heading,
                 const ScheduleBeamWork& work, std::vector<Problem>& cases) {
  cases = work.problems;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Problem& p = cases[i];
    const Problem& typed = schedule.rows[members[i]].problem;
    p.companyLine = "  Company: ";
    p.companyLine += heading.company;
    p.engineer.assign(heading.engineer);
    p.titleLine = "  Title  : ";
    p.titleLine += heading.title.empty() ? file : heading.title;
    p.date.assign(heading.date);
    const ScheduleRow& row = schedule.rows[members[i]];
    if (row.beam) {
      LoadedBeam asTyped;
      asTyped.length = row.beam->length;
      asTyped.supports = row.beam->supports;
      asTyped.loads = work.beam.loads;
      const BeamCaseLines lines = caseLinesOfBeam(asTyped, typed.Fy, typed.metric);
      p.caseLine1 = lines.line1;
      p.caseLine2 = lines.line2;
      p.caseLine3 = lines.line3;
      continue;
    }
    const CaseLines lines = caseLinesOf(typed.loadType, typed.Fy, typed.metric);
    p.caseLine1 = lines.line1;
    p.caseLine2 = lines.line2;
    p.caseLine3 = lines.line3;
  }
}

// Why a design chose no section, in the schedule's words.
std::string notDesignedReason(const BeamDesign& design, bool overflows) {
  switch (design.outcome) {
    case DesignOutcome::LoadTooLarge:
      return "no section of the table is strong enough (Sx req " +
             fixedText(design.loads.Sxreq, 2) + " in3) - check the loads and the span";
    case DesignOutcome::NonePasses:
      return "no section of the table passes every check - check the loads and the criteria";
    case DesignOutcome::NotChecked:
      return design.fault;
    default:
      break;
  }
  if (!design.underCriteria) return "the loads cannot be analysed - check the load data";
  const std::string why = overflows ? "a value overflows on its way to the report" : design.fault;
  return "the loads cannot be analysed (" + why + ") - check the load data";
}

// The capacity of the sections listed from `from` to `to` (from 1), each as
// a line of the capacity block.
std::vector<CapacityLine> capacityLines(const BeamDesign& design, int from, int to,
                                        const DesignCriteria& criteria, const DesignTables& tables,
                                        ScheduleBeamWork& work) {
  const CheckMethod method = checkMethodOf(criteria, tables);
  std::vector<CapacityLine> lines;
  for (int j = from; j <= to && j <= kMaxCandidates; ++j) {
    const CandidateRow& row = design.candidates.rows[static_cast<std::size_t>(j)];
    CapacityLine& line = lines.emplace_back();
    line.flag = row.flag;
    line.section = row.section;
    line.worked =
        beamCapacity(designOf(work), criteria, *tables.sections, listedTableRow(design, j),
                     work.capacity, line.capacity, line.fault, method);
  }
  return lines;
}

// The support reactions of the designed beam: those of the loads of its
// rows on the exact beam, with the chosen section's own weight over the
// whole beam when it is included. For a beam of one row that is the beam
// the dialogue's reactions block solves (report/ChosenBeam.h).
void keepReactions(const DesignTables& tables, ScheduleBeamWork& work, ScheduledBeam& designed) {
  BeamResult& result = designed.result;
  const BeamRecord& section = readBeamRecord(*tables.sections, result.tableRow);
  const Problem& lead = work.problems.front();
  const float weight = includedOwnWeight(lead, section);
  if (work.userBeam) {
    work.combined.applied = beamDefinitionOf(work.beam);
    work.combined.solved = false;
  } else {
    superposeRows(work.problems, work.combined);
  }
  if (!combinedReactions(work.combined, lead.includeWeight == 1, weight, result.reactions)) {
    designed.faults.push_back(beamFault(
        result,
        "the reactions cannot be worked out (" + work.combined.message + ") - they are left out"));
  }
}

// What the drawing's title block says of the beam: its load types and case
// lines (those of a beam of several rows: the first row's support and Fy,
// then the load of each row), and the verdict of its design.
DrawingVerdict drawingVerdictOf(const BeamResult& result, const std::vector<Problem>& cases) {
  DrawingVerdict title;
  const DesignCriteria& criteria = result.lead->criteria;
  title.governs =
      result.underCriteria ? governingCheckText(result.evaluation) : std::string(result.governs);
  title.utilisation = result.underCriteria ? result.evaluation.utilisation
                                           : static_cast<double>(result.utilisation);
  if (!result.underCriteria) {
    title.criteria = kClassicDrawingCriteria;
  } else {
    title.criteria = criteria.method == DesignMethod::Aisc360
                         ? "AISC 360-16 allowable strength design"
                         : "the classic allowable stresses";
    const std::string options = criteriaOptionsText(criteria);
    if (!options.empty()) title.criteria += ", " + options;
    const std::string beyond = bracingBeyondBeamText(criteria, cases.front());
    if (!beyond.empty()) title.criteria += "; " + beyond;
  }
  title.deflectionChecked = result.underCriteria && (criteria.liveLimit || criteria.totalLimit);
  title.caseLines = superposedCaseLines(cases);
  return title;
}

// The reactions and diagrams block of the designed beam at the end of its
// report (--diagrams), and its drawing (--svg): the chosen section on the
// exact beam of the rows, with its own weight when it is included.
void drawRows(const Schedule& schedule, std::span<const std::size_t> members, std::string_view file,
              const DesignTables& tables, const ScheduleOutputs& outputs, ScheduleBeamWork& work,
              ScheduledBeam& designed) {
  const bool block = outputs.diagrams && designed.reported;
  if (!block && !outputs.drawing) return;
  BeamResult& result = designed.result;
  const BeamRecord& section = readBeamRecord(*tables.sections, result.tableRow);
  ChosenBeam chosen;
  std::string message;
  const bool solved =
      work.userBeam
          ? solveChosenBeam(designOf(work), result.lead->criteria, section, chosen, message)
          : solveChosenBeam(std::span<const Problem>(work.problems), section, chosen, message);
  if (block) {
    const std::vector<std::string> lines =
        solved ? diagramBlock(work.problems.front(), chosen) : diagramBlockFault(message);
    designed.report.after.insert(designed.report.after.end(), lines.begin(), lines.end());
  }
  if (!outputs.drawing) return;
  if (!solved) {
    designed.faults.push_back(beamFault(result, message + " - the drawing is left out"));
    return;
  }
  std::vector<Problem> cases;
  reportCases(schedule, members, file, outputs.heading, work, cases);
  designed.drawn = true;
  designed.drawing = svgDrawing(cases.front(), chosen, drawingVerdictOf(result, cases));
}

// The design of the rows in hand, and what each output takes of it.
void designRows(const Schedule& schedule, std::span<const std::size_t> members,
                std::string_view file, const DesignTables& tables, const ScheduleOutputs& outputs,
                ScheduleBeamWork& work, ScheduledBeam& designed) {
  BeamResult& result = designed.result;
  const Problem& lead = work.problems.front();
  const DesignCriteria& criteria = result.lead->criteria;
  const BeamDesign design = designBeam(designOf(work), tables, criteria,
                                       criteriaPageSize(kReportScreenRows), work.design);
  // As the dialogue: results that overflow on their way out cannot be shown.
  const bool overflows =
      design.outcome == DesignOutcome::Selected && !designCanBeShown(lead, design);
  if (design.outcome != DesignOutcome::Selected || overflows) {
    beamNotDesigned(result, notDesignedReason(design, overflows));
  } else {
    const bool deflectionKnown =
        work.userBeam || members.size() > 1 || hasDeflectionFormula(lead.loadType);
    if (design.underCriteria) {
      chooseUnderCriteria(lead, design.criteriaRows.passing.front(), deflectionKnown, result);
    } else {
      chooseFromCandidates(lead, design.candidates, deflectionKnown, result, design.combinations);
    }
    if (!result.designed && !design.selection.weightSettled) {
      result.fault.reason =
          "the own weight did not settle in 100 passes, and no section of the last pass meets "
          "its own Sx req - check the loads";
    }
  }
  if (outputs.package) {
    std::vector<Problem> cases;
    reportCases(schedule, members, file, outputs.heading, work, cases);
    BeamToDesign pageBeam = designOf(work);
    pageBeam.rows = cases;
    designed.package = packageBeam(pageBeam, design, tables, criteria);
    if (!result.designed) {
      designed.package.designed = false;
      designed.package.notDesigned = result.fault.reason;
    }
  }
  if (!result.designed) {
    designed.faults.push_back(result.fault);
    return;
  }
  result.tableRow = listedTableRow(design, result.listed);
  if (work.userBeam) {
    // The classic deflection's span ratio on the part where it is.
    const double length = limitLengthOfLargestDeflection(
        work, criteria, readBeamRecord(*tables.sections, result.tableRow));
    const double inches = static_cast<double>(result.classicDeflection) * 1000.0;
    result.classicSpanRatio = spanRatio(length, inches);
    if (result.singleDeflection) result.spanRatio = result.classicSpanRatio;
  }
  // Said as the dialogue says it under the table; the beam stands designed.
  if (!design.selection.weightSettled) {
    designed.faults.push_back(
        beamFault(result, "the own weight did not settle in 100 passes - the last pass is shown"));
  }
  // The web of the section a classic design chose (the first of its list,
  // or the one that carries itself), said likewise, a line for each force
  // that fails; the beam stands designed. With --web-warnings the table
  // and the CSV say it too, and why the web was not checked.
  std::vector<std::string> webLines, webWarnings;
  std::string webNotChecked;
  if (!design.underCriteria) {
    const ClassicWebWarning web =
        result.listed == 1 ? design.classicWeb
                           : classicWebOf(designOf(work), tables, criteria, result.tableRow);
    if (web.state == ClassicWebState::Made) {
      webWarnings = webWarningLines(web.section, web.checks, lead.metric == 1);
      for (const std::string& line : webWarnings) {
        designed.faults.push_back(beamFault(result, line));
      }
    } else if (web.state == ClassicWebState::NotSolved) {
      webWarnings = classicWebLines(web, lead.metric == 1, true);
    }
    webNotChecked = webNotCheckedText(&web, criteria);
    webLines = classicWebReportLines(web, lead.metric == 1);
  } else {
    webNotChecked = webNotCheckedText(nullptr, criteria);
  }
  if (outputs.webWarnings) {
    result.webWarnings = std::move(webWarnings);
    result.webNotChecked = std::move(webNotChecked);
  }
  std::vector<std::string> after;
  if (outputs.capacity) {
    // The chosen section alone, or every section the report lists.
    const int from = outputs.report ? 1 : result.listed;
    const int to = outputs.report ? design.candidates.shownCount : result.listed;
    const std::vector<CapacityLine> lines = capacityLines(design, from, to, criteria, tables, work);
    const CapacityLine& chosen = lines[static_cast<std::size_t>(result.listed - from)];
    result.capacityWorked = chosen.worked;
    result.capacity = chosen.capacity;
    if (!chosen.worked) {
      designed.faults.push_back(beamFault(result, chosen.fault + " - the capacity is left out"));
    }
    if (outputs.report) {
      after = capacityBlock(lead, designCapacityChecks(lead, criteria, design), lines);
    }
  }
  if (outputs.report) {
    designed.reported = true;
    ScheduleReport& report = designed.report;
    reportCases(schedule, members, file, outputs.heading, work, report.loadCases);
    report.candidates = design.candidates;
    report.after = std::move(after);
    report.extras = designReportExtras(designOf(work), tables, criteria, design, result.tableRow);
    if (!design.underCriteria) report.extras.warningLines = std::move(webLines);
    // The tables the beam was designed by, below the report's last rule.
    report.extras.lastLines.assign(outputs.tableLines.begin(), outputs.tableLines.end());
  }
  keepReactions(tables, work, designed);
  drawRows(schedule, members, file, tables, outputs, work, designed);
}

}  // namespace

void designScheduleBeam(const Schedule& schedule, const ScheduleBeam& beam, std::string_view file,
                        const DesignTables& tables, const ScheduleOutputs& outputs,
                        ScheduleBeamWork& work, ScheduledBeam& designed) {
  const std::span<const std::size_t> members = rowsOf(schedule.beams, beam);
  designed.faults.clear();
  designed.reported = false;
  designed.drawn = false;
  designed.drawing.clear();
  BeamResult& result = designed.result;
  result = BeamResult{};
  result.lead = &schedule.rows[members.front()];
  result.rowCount = members.size();
  nameLoadTypes(schedule, members, result.loadTypes);
  nameLoads(schedule, members, result.loads);
  designed.package = PackageBeam{};
  if (beam.faulty) {
    result.fault = beam.fault;  // said with the faults of the rows
  } else if (!toInternalUnits(schedule, members, work, result.fault)) {
    designed.faults.push_back(result.fault);
  } else {
    designRows(schedule, members, file, tables, outputs, work, designed);
  }
  if (outputs.package && !result.designed && designed.package.mark.empty()) {
    // The rows could not be read: the page says where and why.
    designed.package.mark = result.lead->problem.designation;
    designed.package.designed = false;
    designed.package.notDesigned = "line " + std::to_string(result.fault.line) + ", " +
                                   result.fault.subject + ": " + result.fault.reason;
  }
  designed.tableLine.clear();
  appendScheduleLine(designed.tableLine, result);
  designed.csvRecord.clear();
  appendScheduleCsvRow(designed.csvRecord, result, outputs.tables, outputs.combinations,
                       outputs.supports, outputs.webWarnings);
}

}  // namespace torva
