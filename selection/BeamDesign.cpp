/*
 * Turns an entered beam into a list of adequate steel sections, by the classic search or by the
 * search under criteria, and continues that list on request. Both paths start from checkedBeamFor,
 * which yields either an envelope of cases by source or one applied beam; classicAnalysisOf then
 * picks the matching input for the classic formulas, so both searches see the same loads.
 * designMoreBeams goes on from the page or the selection state an earlier designBeam left in the
 * BeamDesign. Refusals and failures come back as an outcome, not as an exception thrown here.
 */
#include "selection/BeamDesign.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/LoadType.h"
#include "analysis/SourceBeams.h"
#include "selection/AiscCriteria.h"
#include "selection/ClassicAnalysis.h"
#include "selection/ClassicCriteria.h"
#include "selection/SectionDiagrams.h"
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

// The loads of the beam as a loaded beam, each with its sourcing: a beam
// of the user's choice as it is, or the loads of each row's diagram; the
// live share of the criteria for a load without a source.
LoadedBeam loadedBeamFor(const BeamToDesign& beam, const DesignCriteria& criteria) {
  LoadedBeam loaded;
  if (beam.beam != nullptr) {
    loaded = *beam.beam;
  } else {
    std::vector<SourcedLoads> rows;
    for (std::size_t i = 0; i < beam.rows.size(); ++i) {
      const LoadType* type = findLoadType(beam.rows[i].loadType);
      if (type == nullptr) continue;
      LoadSourcing sourcing;
      // `sources` may be empty, and the row then gets the live share below. The index counts
      // entered rows, so a row skipped for an unknown load type does not shift the sources of
      // later rows.
      if (i < beam.sources.size()) sourcing.source = beam.sources[i];
      rows.push_back({type->beam(beam.rows[i]), sourcing});
    }
    loaded = loadedBeamOf(rows);
  }
  // Works on the copy, so the caller's beam keeps its loads unchanged. With a live share of 0.625,
  // a load of 1.2 without a source counts as 0.75 L and 0.45 D.
  for (BeamLoad& load : loaded.loads) {
    if (!load.sourcing.source) load.sourcing.liveShare = criteria.liveShare;
  }
  return loaded;
}

// How the classic search analyses the beam: the envelope of its cases by
// source; the load type's formulas for one row; the exact sum of several,
// or of a beam of the user's choice, in `combined`.
ClassicAnalysis classicAnalysisOf(const BeamToDesign& beam, const CheckedBeam& checked,
                                  CombinedBeam& combined) {
  // The result holds bare pointers into the caller's rows, `checked` and `combined`, which must
  // all outlive it. There must be at least one row.
  const Problem* lead = &beam.rows.front();
  // Tested first because a beam of the user's choice may have an envelope too, and the envelope
  // then takes the place of its single applied beam.
  if (checked.envelope != nullptr) return ClassicAnalysis{lead, nullptr, checked.envelope.get()};
  if (beam.beam != nullptr) {
    combined.applied = checked.applied;
    // `combined` may be reused storage that still holds an earlier beam's solution; clearing the
    // flag marks that solution as not belonging to the loads just set.
    combined.solved = false;
    return ClassicAnalysis{lead, &combined};
  }
  if (beam.rows.size() == 1) return ClassicAnalysis{lead};
  superposeRows(beam.rows, combined);
  return ClassicAnalysis{lead, &combined};
}

// A page size of 0 becomes 1, since an empty page would leave designMoreBeams at the same place on
// every call.
std::size_t pageSize(std::size_t pageRows) {
  return std::clamp<std::size_t>(pageRows, 1, static_cast<std::size_t>(kMaxCandidates));
}

// Lists the page of passing sections from `from` on.
void listPage(BeamDesign& design, std::size_t from) {
  const std::vector<CriteriaRow>& passing = design.criteriaRows.passing;
  design.pageFrom = from;
  design.candidates.shownCount = 0;
  // With 25 passing sections, `from` 20 and pages of 10, this lists 20 to 24 and leaves shownCount
  // at 5. The count is raised before it is used as an index, so listed rows start at 1.
  for (std::size_t i = from; i < passing.size() && i < from + design.pageRows; ++i) {
    ++design.candidates.shownCount;
    design.candidates.rows[static_cast<std::size_t>(design.candidates.shownCount)] =
        passing[i].classic;
  }
}

void designUnderCriteria(const BeamToDesign& beam, const DesignTables& tables,
                         const DesignCriteria& criteria, const CheckedBeam& checked,
                         CombinedBeam& combined, BeamDesign& design) {
  // Both refusals must come before checkMethodOf, which falls back to the plain classic check when
  // there is no properties table; the sections would then be judged by a method nobody asked for.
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
  const ClassicAnalysis classic = classicAnalysisOf(beam, checked, combined);
  const CriteriaOutcome outcome = selectByCriteria(checked, classic, *tables.sections, criteria,
                                                   design.criteriaRows, design.fault, method);
  if (outcome == CriteriaOutcome::NonePasses) {
    design.outcome = DesignOutcome::NonePasses;
    design.fault.clear();
    return;
  }
  // `fault` is kept here, as it tells why a section could not be judged, whereas the outcome above
  // clears it.
  if (outcome == CriteriaOutcome::NotAnalysed) {
    design.outcome = DesignOutcome::NotFinite;
    return;
  }
  design.outcome = DesignOutcome::Selected;
  listPage(design, 0);
}

// The web of the first section a classic design lists, on the beam it was
// designed for.
void warnOfTheWeb(const CheckedBeam& checked, const DesignTables& tables,
                  const DesignCriteria& criteria, BeamDesign& design) {
  // With any other outcome there is no first listed section, and listedTableRow would read a row
  // that was never chosen.
  if (design.outcome != DesignOutcome::Selected) return;
  const BeamRecord& first =
      tables.sections->records[static_cast<std::size_t>(listedTableRow(design, 1))];
  design.classicWeb = classicWebWarning(tables.properties, checked, criteria, first);
}

// The names of the cases of a classic design by source, which its rows'
// momentCase and shearCase index.
std::vector<std::string> caseNames(const CheckedBeam& checked) {
  if (checked.envelope == nullptr) return {};
  const std::vector<std::string>& names = checked.envelope->names;
  // Takes the leading strengthNames entries in their order, since the candidate rows store
  // positions in this list.
  return {names.begin(),
          names.begin() + static_cast<std::ptrdiff_t>(checked.envelope->strengthNames)};
}

}  // namespace

ClassicCombinations classicCombinations(const BeamDesign& design, const CandidateRow& row) {
  const std::vector<std::string>& names = design.combinations;
  // This also covers a design not by source: its list is empty, so every index is out of range and
  // both names come back empty. The views returned point into design.combinations and last only as
  // long as it does.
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
  // Set before the first early return, because designMoreBeams and listedTableRow choose their
  // path by it.
  design.underCriteria = criteriaGiven(criteria);
  // Without this test checkedBeamFor would build the factored LRFD combinations, and they would be
  // compared with allowable stresses.
  if (criteria.basis == DesignBasis::Lrfd && criteria.method != DesignMethod::Aisc360) {
    design.outcome = DesignOutcome::NotChecked;
    design.fault = kLrfdNeedsAisc;
    return design;
  }
  CheckedBeam checked;
  if (!checkedBeamFor(beam, criteria, checked, design.fault)) {
    design.outcome = DesignOutcome::NotFinite;
    return design;
  }
  if (design.underCriteria) {
    designUnderCriteria(beam, tables, criteria, checked, work.combined, design);
    return design;
  }
  // The names are copied, so the design does not depend on the envelope in the local `checked`.
  design.combinations = caseNames(checked);
  design.outcome =
      designClassic(classicAnalysisOf(beam, checked, work.combined), *tables.sections,
                    kFirstBeamWeight, design.loads, design.selection, design.candidates);
  warnOfTheWeb(checked, tables, criteria, design);
  return design;
}

DesignOutcome designMoreBeams(const BeamToDesign& beam, const DesignTables& tables,
                              BeamDesign& design, std::size_t pageRows) {
  if (design.underCriteria) {
    // Counts on from the rows really shown, so the page size may change between calls. With 25
    // passing in pages of 10, `next` is 10, then 20, then 25, which ends the list before anything
    // in the design is changed.
    const std::size_t next =
        design.pageFrom + static_cast<std::size_t>(design.candidates.shownCount);
    if (next >= design.criteriaRows.passing.size()) return DesignOutcome::NoFurtherBeams;
    design.pageRows = pageSize(pageRows);
    listPage(design, next);
    return DesignOutcome::Selected;
  }
  CombinedBeam combined;
  // The design keeps no criteria, so the beam is analysed again under default ones. `beam` must be
  // the one given to designBeam, because the loads and selection carry on from it.
  DesignCriteria classic;
  CheckedBeam checked;
  std::string message;
  if (!checkedBeamFor(beam, classic, checked, message)) return DesignOutcome::NotFinite;
  const DesignOutcome outcome =
      selectMoreBeams(classicAnalysisOf(beam, checked, combined), *tables.sections, design.loads,
                      design.selection, design.candidates);
  // The criteria of a classic design say no more than whether the web is
  // checked, and that stays as the first group had it.
  if (outcome == DesignOutcome::Selected) {
    // Has to be read before warnOfTheWeb, which overwrites classicWeb with the result for the new
    // group's first section.
    if (design.classicWeb.state == ClassicWebState::SwitchedOff) classic.webChecks = false;
    warnOfTheWeb(checked, tables, classic, design);
  }
  return outcome;
}

bool designedBySource(const BeamToDesign& beam, const DesignCriteria& criteria) {
  // LRFD factors differ by source, so even loads without one must be split into D and L.
  if (criteria.basis == DesignBasis::Lrfd) return true;
  // One source is enough to put the whole beam on the envelope; its other loads then split by the
  // live share.
  for (const std::optional<LoadSource>& source : beam.sources) {
    if (source) return true;
  }
  if (beam.beam != nullptr) {
    for (const BeamLoad& load : beam.beam->loads) {
      if (load.sourcing.source) return true;
    }
  }
  return false;
}

bool checkedBeamFor(const BeamToDesign& beam, const DesignCriteria& criteria, CheckedBeam& checked,
                    std::string& message) {
  // Other code tells the two kinds of beam apart by whether `envelope` is null, so nothing of an
  // earlier use may remain.
  checked = CheckedBeam{};
  checked.lead = &beam.rows.front();
  if (beam.beam != nullptr) checked.braces = beam.beam->braces;
  if (designedBySource(beam, criteria)) {
    auto envelope = std::make_shared<LoadEnvelope>();
    if (!buildLoadEnvelope(loadedBeamFor(beam, criteria), criteria.basis, criteria.liveSources,
                           *envelope, message)) {
      return false;
    }
    // Attached before planBending, which takes `checked` as its input. If the plan then fails,
    // `checked` is left half filled and must not be used.
    checked.envelope = std::move(envelope);
    auto bending = std::make_shared<BendingPlan>();
    if (!planBending(checked, criteria, *bending, message)) return false;
    checked.bending = std::move(bending);
  } else if (beam.beam != nullptr) {
    checked.applied = beamDefinitionOf(*beam.beam);
  } else if (beam.rows.size() == 1) {
    checked.applied = beamModelOf(beam.rows.front());
  } else {
    // Only the summed loads are kept here; classicAnalysisOf superposes the rows again into the
    // caller's storage for the classic formulas.
    CombinedBeam combined;
    superposeRows(beam.rows, combined);
    checked.applied = combined.applied;
  }
  return true;
}

CheckMethod checkMethodOf(const DesignCriteria& criteria, const DesignTables& tables) {
  // AISC 360 comes first, so it is also the method when web checks are in force as well.
  if (criteria.method == DesignMethod::Aisc360 && tables.properties != nullptr) {
    return aiscCheckMethod(*tables.properties);
  }
  if (webChecksInForce(criteria) && tables.properties != nullptr) {
    return classicWebCheckMethod(*tables.properties);
  }
  return evaluateClassicCriteria;
}

// `j` is not checked against the rows shown. With pageFrom 20, section 3 is passing[22]; in a
// classic list with economy row 120 it is table row 118, since the list runs towards lower row
// numbers.
std::int16_t listedTableRow(const BeamDesign& design, int j) {
  if (design.underCriteria) {
    return design.criteriaRows.passing[design.pageFrom + static_cast<std::size_t>(j - 1)].tableRow;
  }
  // The classic list runs from the economy row down the table, a row a line.
  return static_cast<std::int16_t>(design.selection.economyRow - (j - 1));
}

ClassicWebWarning classicWebOf(const BeamToDesign& beam, const DesignTables& tables,
                               const DesignCriteria& criteria, std::int16_t tableRow) {
  CheckedBeam checked;
  std::string message;
  // Builds the beam afresh on each call. When that fails the warning carries the state NotSolved
  // alone, and the model's message is not passed on.
  if (!checkedBeamFor(beam, criteria, checked, message)) {
    ClassicWebWarning warning;
    warning.state = ClassicWebState::NotSolved;
    return warning;
  }
  return classicWebWarning(tables.properties, checked, criteria,
                           tables.sections->records[static_cast<std::size_t>(tableRow)]);
}

}  // namespace torva
