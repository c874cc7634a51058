#include "selection/BeamDesign.h"

#include <algorithm>

#include "analysis/CombinedBeam.h"
#include "analysis/LoadCase.h"
#include "analysis/LoadType.h"
#include "analysis/SourceBeams.h"
#include "selection/AiscCriteria.h"
#include "selection/ClassicAnalysis.h"
#include "selection/ClassicCriteria.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

constexpr std::string_view kLrfdNeedsAisc =
    "the classic method is allowable stress design alone - design by LRFD with --check aisc360, "
    "or leave out --design lrfd";
constexpr std::string_view kNoPropertiesTable =
    "the AISC 360 check needs the properties table beside the beam table - run again where it "
    "can be read";
constexpr std::string_view kWebNeedsProperties =
    "the web checks need the properties table beside the beam table for k - run again where it "
    "can be read, or without --web-checks";

// The cases of the beam when it is designed by source.
std::optional<BeamCases> casesOf(const BeamToDesign& beam, const DesignCriteria& criteria) {
  if (!designedBySource(beam, criteria)) return std::nullopt;
  return designCases(beam, criteria);
}

// The names of the strength cases, for the classic outputs.
std::vector<std::string> caseNames(const std::optional<BeamCases>& cases) {
  std::vector<std::string> names;
  if (!cases) return names;
  for (const LoadCase& loadCase : cases->strength) names.push_back(loadCase.name);
  return names;
}

// How the classic search analyses the beam: the load type's formulas for
// one row, the exact sum of several in `combined`, the envelope of the
// load combinations in `cases` when it is given.
ClassicAnalysis classicAnalysisOf(const BeamToDesign& beam, CombinedBeam& combined,
                                  const BeamCases* cases = nullptr) {
  if (cases != nullptr) return ClassicAnalysis{&beam.rows.front(), nullptr, cases};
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
  if (criteria.method == DesignMethod::Aisc360 && !tables.properties) {
    design.outcome = DesignOutcome::NotChecked;
    design.fault = kNoPropertiesTable;
    return;
  }
  if (webChecksInForce(criteria) && !tables.properties) {
    design.outcome = DesignOutcome::NotChecked;
    design.fault = kWebNeedsProperties;
    return;
  }
  const CheckMethod method = checkMethodOf(criteria, tables);
  const std::optional<BeamCases> cases = casesOf(beam, criteria);
  const ClassicAnalysis classic = classicAnalysisOf(beam, combined, cases ? &*cases : nullptr);
  CheckedBeam checked{&beam.rows.front(), {}};
  if (cases) {
    checked.cases = &*cases;  // the cases hold the loads
  } else if (beam.rows.size() == 1) {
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

// The web of `section` in a classic design of `beam`. `combined` holds the
// superposed rows of a beam of several, as classicAnalysisOf leaves it;
// `cases` the load combinations of a beam by source (null without).
ClassicWebWarning webOfSection(const BeamToDesign& beam, const CombinedBeam& combined,
                               const BeamCases* cases, const DesignTables& tables,
                               const DesignCriteria& criteria, const BeamRecord& section) {
  CheckedBeam checked{&beam.rows.front(), {}};
  if (cases != nullptr) {
    checked.cases = cases;
  } else if (beam.rows.size() == 1) {
    checked = checkedBeamOf(beam.rows.front());
  } else {
    checked.applied = combined.applied;
  }
  return classicWebWarning(tables.properties, checked, criteria, section);
}

// The web of the first section a classic design lists.
void warnOfTheWeb(const BeamToDesign& beam, const CombinedBeam& combined, const BeamCases* cases,
                  const DesignTables& tables, const DesignCriteria& criteria, BeamDesign& design) {
  if (design.outcome != DesignOutcome::Selected) return;
  const BeamRecord& first =
      tables.sections->records[static_cast<std::size_t>(listedTableRow(design, 1))];
  design.classicWeb = webOfSection(beam, combined, cases, tables, criteria, first);
}

}  // namespace

bool designedBySource(const BeamToDesign& beam, const DesignCriteria& criteria) {
  if (criteria.basis == DesignBasis::Lrfd) return true;
  for (const std::optional<LoadSource>& source : beam.sources) {
    if (source) return true;
  }
  return false;
}

BeamCases designCases(const BeamToDesign& beam, const DesignCriteria& criteria) {
  std::vector<SourcedLoads> rows;
  for (std::size_t i = 0; i < beam.rows.size(); ++i) {
    const LoadType* type = findLoadType(beam.rows[i].loadType);
    if (type == nullptr) continue;
    LoadSourcing sourcing;
    if (i < beam.sources.size()) sourcing.source = beam.sources[i];
    sourcing.liveShare = criteria.liveShare;
    rows.push_back({type->beam(beam.rows[i]), sourcing});
  }
  return beamCases(splitBySource(rows), criteria.basis, criteria.liveSources);
}

ClassicCombinations classicCombinations(const BeamDesign& design, const CandidateRow& row) {
  const std::vector<std::string>& names = design.combinations;
  if (row.momentCase >= names.size() || row.shearCase >= names.size()) return {};
  return {names[row.momentCase], names[row.shearCase]};
}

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
  if (criteria.basis == DesignBasis::Lrfd && criteria.method != DesignMethod::Aisc360) {
    design.outcome = DesignOutcome::NotChecked;
    design.fault = kLrfdNeedsAisc;
    return design;
  }
  if (design.underCriteria) {
    designUnderCriteria(beam, tables, criteria, work.combined, design);
    return design;
  }
  const std::optional<BeamCases> cases = casesOf(beam, criteria);
  design.combinations = caseNames(cases);
  design.outcome = designClassic(classicAnalysisOf(beam, work.combined, cases ? &*cases : nullptr),
                                 *tables.sections, kFirstBeamWeight, design.loads, design.selection,
                                 design.candidates);
  warnOfTheWeb(beam, work.combined, cases ? &*cases : nullptr, tables, criteria, design);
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
  DesignCriteria classic;
  const std::optional<BeamCases> cases = casesOf(beam, classic);
  const DesignOutcome outcome =
      selectMoreBeams(classicAnalysisOf(beam, combined, cases ? &*cases : nullptr),
                      *tables.sections, design.loads, design.selection, design.candidates);
  // The criteria of a classic design say no more than whether the web is
  // checked, and that stays as the first group had it.
  if (outcome == DesignOutcome::Selected) {
    if (design.classicWeb.state == ClassicWebState::SwitchedOff) classic.webChecks = false;
    warnOfTheWeb(beam, combined, cases ? &*cases : nullptr, tables, classic, design);
  }
  return outcome;
}

CheckMethod checkMethodOf(const DesignCriteria& criteria, const DesignTables& tables) {
  if (criteria.method == DesignMethod::Aisc360 && tables.properties != nullptr) {
    return aiscCheckMethod(*tables.properties);
  }
  if (webChecksInForce(criteria) && tables.properties != nullptr) {
    return classicWebCheckMethod(*tables.properties);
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

ClassicWebWarning classicWebOf(const BeamToDesign& beam, const DesignTables& tables,
                               const DesignCriteria& criteria, std::int16_t tableRow) {
  CombinedBeam combined;
  const std::optional<BeamCases> cases = casesOf(beam, criteria);
  if (!cases && beam.rows.size() > 1) superposeRows(beam.rows, combined);
  return webOfSection(beam, combined, cases ? &*cases : nullptr, tables, criteria,
                      tables.sections->records[static_cast<std::size_t>(tableRow)]);
}

}  // namespace torva
