// The design of one beam: the one place that decides how a beam is
// designed, and the one record every output reads.
//
//   without criteria       the classic search (BeamSelection.h): the first
//   (DesignCriteria.h)     adequate row, the economy row, the weight
//                          iteration and the candidate list of that group.
//                          A beam of one row is analysed by the formulas of
//                          its load type in single precision, exactly as
//                          the classic program; a beam of several rows on
//                          the exact sum of their loads (ClassicAnalysis.h);
//                          a beam whose loads have sources on the envelope
//                          of its load combinations.
//   with criteria, or      the search of every section the filters allow
//   --check aisc360        (CriteriaSelection.h), judged on the exact beam
//                          of the entered loads by the method asked: the
//                          classic allowable stresses (ClassicCriteria.h)
//                          or AISC 360 (AiscCriteria.h, by ASD or LRFD);
//                          by source, each strength check on the envelope
//                          of the load combinations and each deflection
//                          limit on its sources; the passing sections by rising weight,
//                          each with its classic columns from the same
//                          analysis as the classic search's, listed a page
//                          at a time.
//
// A function of its arguments: it reads the tables, writes nothing and
// keeps nothing between calls, so that several beams may be designed at
// once on the same tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/CombinedBeam.h"
#include "analysis/DesignLoads.h"
#include "analysis/LoadSource.h"
#include "analysis/LoadedBeam.h"
#include "analysis/Problem.h"
#include "selection/BeamSelection.h"
#include "selection/CandidateList.h"
#include "selection/CriteriaSelection.h"
#include "selection/DesignCriteria.h"
#include "selection/WebCriteria.h"
#include "table/BeamTable.h"
#include "table/SectionProperties.h"

namespace torva {

// The beam to design: its loads, one load-type problem a row (a mark of a
// schedule may have several), in internal units (in, kip, kip-in, ksi).
// Every row has the units, own-weight answer and Fy of the first, and
// shares its span and supports; the reports take the first row's header
// texts and designation.
//
// The source of each row's loads (analysis/LoadSource.h), one a row, or
// none at all: a row without a source splits by the live share of the
// criteria (L, the rest D). A beam of no source designed by ASD is
// designed for its entered loads as they stand, exactly as it always was;
// a beam with a source, or by LRFD, for the envelope of the load
// combinations of its sources (analysis/LoadCombination.h).
//
// Or a beam of the user's choice (analysis/LoadedBeam.h): its supports,
// its loads each with its source and its bracing layout, in internal
// units; `rows` then holds its lead row alone (Fy, units, own-weight
// answer, header texts and designation; load type 0), which carries no
// load. A load without a source splits by the live share as a row does.
struct BeamToDesign {
  std::span<const Problem> rows;
  std::span<const std::optional<LoadSource>> sources{};  // empty, or one a row
  const LoadedBeam* beam = nullptr;                      // null: the rows' load types
};

// The beam of one problem (the dialogue's), its loads of `source` when it
// holds one; the beam refers to `source`, which must outlive it.
inline BeamToDesign beamOf(const Problem& problem,
                           const std::optional<LoadSource>& source = std::nullopt) {
  if (!source) return {{&problem, 1}};
  return {{&problem, 1}, {&source, 1}};
}

// True when `beam` is designed for the envelope of its load combinations
// under `criteria`: a load of it has a source, or the basis is LRFD.
// Otherwise it is designed for its loads as they stand.
bool designedBySource(const BeamToDesign& beam, const DesignCriteria& criteria);

// The beam a method of checking judges each section of `beam` on under
// `criteria` (SectionEvaluation.h): its loads as they stand, or by source
// the envelope of its cases (analysis/LoadEnvelope.h: each row's loads by
// its source, or by the live share of the criteria without one; the
// combinations of the criteria's basis with pattern live load, and the
// deflection cases, the live one judging the criteria's live sources),
// with its bracing layout. Returns false with the model's message when the
// envelope cannot be built.
bool checkedBeamFor(const BeamToDesign& beam, const DesignCriteria& criteria, CheckedBeam& checked,
                    std::string& message);

// The tables a design reads: the beam table, and the properties of its
// sections (null when the run has none), which the AISC 360 method needs
// and the web checks read k from.
struct DesignTables {
  const BeamTable* sections = nullptr;
  const SectionTable* properties = nullptr;
};

// A design, for the screen, the reports, the schedule and the next group.
struct BeamDesign {
  DesignOutcome outcome = DesignOutcome::NotFinite;
  bool underCriteria = false;  // made by the search under criteria, not the classic one
  // NotFinite under criteria: why a section could not be judged; NotChecked:
  // why the method cannot check the beam. Empty otherwise.
  std::string fault;

  // The sections listed, as the classic table and the report show them:
  // the candidate list of the classic search, or under criteria the
  // classic columns of the page of passing sections (rows 1..shownCount).
  CandidateList candidates;

  // The classic search: the group in the table, and the loads as its last
  // analysis left them, from which the next group is filled.
  SelectionState selection;
  DesignLoads loads;
  // The classic search: the web of the first section listed, which the
  // screen and the report warn of when it fails (WebCriteria.h).
  ClassicWebWarning classicWeb;
  // The classic search of a beam designed by source: the names of the load
  // combinations it took the envelope of, in order, which the momentCase
  // and shearCase of each candidate row index. Empty otherwise (under
  // criteria each check names its own).
  std::vector<std::string> combinations;

  // Under criteria: every passing section and the lighter ones passed
  // over, and the page listed (the passing sections from pageFrom on, at
  // most pageRows of them).
  CriteriaRows criteriaRows;
  std::size_t pageFrom = 0;
  std::size_t pageRows = 0;
};

// The combinations the classic search took the M and the V of candidate
// row `row` from, by name ("D + 0.75L + 0.75S"); empty names for a design
// that is not by source.
struct ClassicCombinations {
  std::string_view moment;
  std::string_view shear;
};
ClassicCombinations classicCombinations(const BeamDesign& design, const CandidateRow& row);

// Storage a design works in (the exact beam of several rows), which a
// caller that designs many beams keeps to reuse: one per thread. What it
// holds between designs plays no part in the next.
struct DesignWork {
  CombinedBeam combined;
};

// Designs `beam` on `tables` under `criteria` as said above; under criteria
// a page lists `pageRows` passing sections (1 to kMaxCandidates; the value
// is clamped to that). The outcome:
//   Selected      the sections are listed;
//   LoadTooLarge  classic: no row of the table is adequate;
//   NonePasses    under criteria: no section passes every check;
//   NotFinite     the loads or a section's checks are not finite, or the
//                 beam cannot be solved (under criteria `fault` says why);
//   NotChecked    --check aisc360 without its properties table, or LRFD
//                 without --check aisc360, or --web-checks without the
//                 properties table (`fault` says why and what to do).
// A classic design that lists sections has the web of the first of them in
// classicWeb.
BeamDesign designBeam(const BeamToDesign& beam, const DesignTables& tables,
                      const DesignCriteria& criteria, std::size_t pageRows = kMaxCandidates);
BeamDesign designBeam(const BeamToDesign& beam, const DesignTables& tables,
                      const DesignCriteria& criteria, std::size_t pageRows, DesignWork& work);

// The next group after the one listed (the menu's S key): the next group
// of heavier sections of the classic search (selectMoreBeams), with the
// web of its first section, or the next page of passing sections. Returns Selected with
// design.candidates listing it; NoFurtherBeams, changing nothing, when the group listed was the
// last; NotFinite as designBeam does.
DesignOutcome designMoreBeams(const BeamToDesign& beam, const DesignTables& tables,
                              BeamDesign& design, std::size_t pageRows = kMaxCandidates);

// The method of checking the criteria ask for: AISC 360 on the properties
// table (--check aisc360, when the tables have it), or the classic one.
// The method keeps a reference to the properties table.
CheckMethod checkMethodOf(const DesignCriteria& criteria, const DesignTables& tables);

// The web of section `tableRow` of the table for the classic design of
// `beam`, as classicWeb holds it for the first section listed (a schedule
// may choose another of the list).
ClassicWebWarning classicWebOf(const BeamToDesign& beam, const DesignTables& tables,
                               const DesignCriteria& criteria, std::int16_t tableRow);

// The table row of section `j` listed (1..candidates.shownCount): the
// classic list runs from the economy row down the table, a row a line;
// under criteria, the passing section's own row.
std::int16_t listedTableRow(const BeamDesign& design, int j);

}  // namespace torva
