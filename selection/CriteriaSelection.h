// The search under design criteria: every section of the table that the
// filters allow, judged with its own weight by a method of checking
// (ClassicCriteria.h unless another is given); the sections that pass every
// check by rising weight, and the lighter ones that were passed over. A
// function of the problem, the table and the criteria: nothing here writes
// to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Problem.h"
#include "selection/CandidateList.h"
#include "selection/ClassicAnalysis.h"
#include "selection/ClassicCriteria.h"
#include "selection/DesignCriteria.h"
#include "selection/SectionEvaluation.h"
#include "table/BeamTable.h"

namespace torva {

struct CriteriaRow {
  std::int16_t tableRow = 0;
  std::array<char, 13> section{};  // the designation, as the table writes it
  double weight = 0;               // lb/ft, as the designation writes it (0 without one)
  SectionEvaluation evaluation;
  CandidateRow classic;  // the classic columns of the section (ClassicRow.h); passing rows only
};

struct CriteriaRows {
  // Every section that passes, lightest first; of equal weights the one of
  // larger Sx first, then the earlier table row.
  std::vector<CriteriaRow> passing;
  // Sections the filters allow that are lighter than the first passing one
  // and fail a check: the heaviest of them first, of equal weights the one
  // of larger Sx first; at most rejectedCount of them.
  std::vector<CriteriaRow> passedOver;
  int allowed = 0;  // sections the filters allow
};

enum class CriteriaOutcome {
  Selected,     // at least one section passes
  NonePasses,   // no section of the table passes every check (passedOver empty)
  NotAnalysed,  // a section could not be judged: `message` says why
};

// Judges rows 1..rowCount of the table, each section that the filters
// allow, on `beam` by `method`, and fills the classic columns of the
// passing ones by `classic` (ClassicRow.h, each with its own weight).
// Returns Selected with `rows` filled; NonePasses with `rows.passing`
// empty; NotAnalysed with a message and `rows` empty.
CriteriaOutcome selectByCriteria(const CheckedBeam& beam, const ClassicAnalysis& classic,
                                 const BeamTable& table, const DesignCriteria& criteria,
                                 CriteriaRows& rows, std::string& message,
                                 const CheckMethod& method);

// The same for a problem of one row: its load type's beam and formulas.
CriteriaOutcome selectByCriteria(const Problem& problem, const BeamTable& table,
                                 const DesignCriteria& criteria, CriteriaRows& rows,
                                 std::string& message,
                                 const CheckMethod& method = evaluateClassicCriteria);

}  // namespace torva
