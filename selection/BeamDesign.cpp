#include "selection/BeamDesign.h"

#include <algorithm>

#include "analysis/CombinedBeam.h"
#include "selection/AiscCriteria.h"
#include "selection/ClassicAnalysis.h"
#include "selection/ClassicCriteria.h"

namespace torva {

namespace {

constexpr std::string_view kAiscTakesOneRow =
    "the AISC 360 check takes a beam of one row, not the loads of several - design this beam "
    "without --check aisc360, or give its loads in one row";
constexpr std::string_view kNoPropertiesTable =
    "the AISC 360 check needs the properties table beside the beam table - run again where it "
    "can be read";

// How the classic search analyses the beam: the load type's formulas for
// one row, the exact sum of several in `combined`.
ClassicAnalysis classicAnalysisOf(const BeamToDesign& beam, CombinedBeam& combined) {
  if (beam.rows.size() == 1) return ClassicAnalysis{&beam.rows.front()};
  superposeRows(beam.rows, combined);
  return ClassicAnalysis{&beam.rows.front(), &combined};
}

std::size_t pageSize(std::size_t pageRows) {
  return std::clamp<std::size_t>(pageRows, 1, static_cast<std::size_t>(kMaxCandidates));
}

// Lists the page of passing sections from `from` on.
void listPage(BeamDesign& design, std::size_t from) {
  const std::vector<CriteriaRow>& passing = design.criteriaRows.passing;
  design.pageFrom = from;
  design.candidates.shownCount = 0;
  for (std::size_t i = from; i < passing.size() && i < from + design.pageRows; ++i) {
    ++design.candidates.shownCount;
    design.candidates.rows[static_cast<std::size_t>(design.candidates.shownCount)] =
        passing[i].classic;
  }
}

void designUnderCriteria(const BeamToDesign& beam, const DesignTables& tables,
                         const DesignCriteria& criteria, CombinedBeam& combined,
                         BeamDesign& design) {
  if (criteria.method == DesignMethod::Aisc360 && (beam.rows.size() > 1 || !tables.properties)) {
    design.outcome = DesignOutcome::NotChecked;
    design.fault = beam.rows.size() > 1 ? kAiscTakesOneRow : kNoPropertiesTable;
    return;
  }
  const CheckMethod method = checkMethodOf(criteria, tables);
  const ClassicAnalysis classic = classicAnalysisOf(beam, combined);
  CheckedBeam checked{&beam.rows.front(), {}};
  if (beam.rows.size() == 1) {
    checked = checkedBeamOf(beam.rows.front());
  } else {
    checked.applied = combined.applied;
  }
  const CriteriaOutcome outcome = selectByCriteria(checked, classic, *tables.sections, criteria,
                                                   design.criteriaRows, design.fault, method);
  if (outcome == CriteriaOutcome::NonePasses) {
    design.outcome = DesignOutcome::NonePasses;
    design.fault.clear();
    return;
  }
  if (outcome == CriteriaOutcome::NotAnalysed) {
    design.outcome = DesignOutcome::NotFinite;
    return;
  }
  design.outcome = DesignOutcome::Selected;
  listPage(design, 0);
}

}  // namespace

BeamDesign designBeam(const BeamToDesign& beam, const DesignTables& tables,
                      const DesignCriteria& criteria, std::size_t pageRows) {
  DesignWork work;
  return designBeam(beam, tables, criteria, pageRows, work);
}

BeamDesign designBeam(const BeamToDesign& beam, const DesignTables& tables,
                      const DesignCriteria& criteria, std::size_t pageRows, DesignWork& work) {
  BeamDesign design;
  design.pageRows = pageSize(pageRows);
  design.underCriteria = criteriaGiven(criteria);
  if (design.underCriteria) {
    designUnderCriteria(beam, tables, criteria, work.combined, design);
    return design;
  }
  design.outcome =
      designClassic(classicAnalysisOf(beam, work.combined), *tables.sections, kFirstBeamWeight,
                    design.loads, design.selection, design.candidates);
  return design;
}

DesignOutcome designMoreBeams(const BeamToDesign& beam, const DesignTables& tables,
                              BeamDesign& design, std::size_t pageRows) {
  if (design.underCriteria) {
    const std::size_t next =
        design.pageFrom + static_cast<std::size_t>(design.candidates.shownCount);
    if (next >= design.criteriaRows.passing.size()) return DesignOutcome::NoFurtherBeams;
    design.pageRows = pageSize(pageRows);
    listPage(design, next);
    return DesignOutcome::Selected;
  }
  CombinedBeam combined;
  return selectMoreBeams(classicAnalysisOf(beam, combined), *tables.sections, design.loads,
                         design.selection, design.candidates);
}

CheckMethod checkMethodOf(const DesignCriteria& criteria, const DesignTables& tables) {
  if (criteria.method == DesignMethod::Aisc360 && tables.properties != nullptr) {
    return aiscCheckMethod(*tables.properties);
  }
  return evaluateClassicCriteria;
}

std::int16_t listedTableRow(const BeamDesign& design, int j) {
  if (design.underCriteria) {
    return design.criteriaRows.passing[design.pageFrom + static_cast<std::size_t>(j - 1)].tableRow;
  }
  // The classic list runs from the economy row down the table, a row a line.
  return static_cast<std::int16_t>(design.selection.economyRow - (j - 1));
}

}  // namespace torva
