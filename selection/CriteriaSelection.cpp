#include "selection/CriteriaSelection.h"

#include <algorithm>
#include <utility>

#include "checks/Aisc360.h"
#include "selection/ClassicRow.h"
#include "selection/SectionDiagrams.h"

namespace torva {

namespace {

// Lighter first; of equal weights the larger Sx, then the earlier row.
bool lighter(double weightA, std::int16_t rowA, double weightB, std::int16_t rowB,
             const BeamTable& table) {
  if (weightA != weightB) return weightA < weightB;
  const float Sxa = table.index.Sx[static_cast<std::size_t>(rowA)];
  const float Sxb = table.index.Sx[static_cast<std::size_t>(rowB)];
  if (Sxa != Sxb) return Sxa > Sxb;
  return rowA < rowB;
}

CriteriaOutcome notAnalysed(CriteriaRows& rows) {
  rows.passing.clear();
  rows.passedOver.clear();
  rows.allowed = 0;
  return CriteriaOutcome::NotAnalysed;
}

// A section that fails, held by its row and weight alone until the few the
// outputs show are known.
struct FailingRow {
  std::int16_t tableRow = 0;
  double weight = 0;
};

// Puts rows[order[i]] at i for every i, each row moved about once.
void permute(std::vector<CriteriaRow>& rows, const std::vector<std::size_t>& order) {
  std::vector<bool> placed(rows.size(), false);
  for (std::size_t start = 0; start < rows.size(); ++start) {
    if (placed[start]) continue;
    CriteriaRow held = std::move(rows[start]);
    std::size_t at = start;
    while (true) {
      placed[at] = true;
      const std::size_t from = order[at];
      if (from == start) {
        rows[at] = std::move(held);
        break;
      }
      rows[at] = std::move(rows[from]);
      at = from;
    }
  }
}

}  // namespace

CriteriaOutcome selectByCriteria(const Problem& problem, const BeamTable& table,
                                 const DesignCriteria& criteria, CriteriaRows& rows,
                                 std::string& message, const CheckMethod& method) {
  return selectByCriteria(checkedBeamOf(problem), ClassicAnalysis{&problem}, table, criteria, rows,
                          message, method);
}

CriteriaOutcome selectByCriteria(const CheckedBeam& beam, const ClassicAnalysis& classic,
                                 const BeamTable& table, const DesignCriteria& criteria,
                                 CriteriaRows& rows, std::string& message,
                                 const CheckMethod& method) {
  const Problem& problem = *beam.lead;
  // The storage of the rows is kept from search to search.
  rows.passing.clear();
  rows.passedOver.clear();
  rows.allowed = 0;
  // The entered loads solved once for every section, where they stand as
  // entered, and their diagrams planned once; a beam that cannot be planned
  // is left to the method to say why.
  SuperposedPlan plan;
  CheckedBeam judged = beam;
  if (beam.envelope == nullptr && beam.superposed == nullptr) {
    if (planSuperposed(beam, criteria, plan, message)) judged.plan = &plan;
    const std::size_t pieces = plan.beam.applied.segments.size();
    if (pieces > 0 && plan.beam.unit.segments.size() == pieces) judged.superposed = &plan.beam;
    message.clear();
  }
  const auto rowCount = static_cast<std::size_t>(std::max<std::int16_t>(table.index.rowCount, 0));
  rows.passing.reserve(rowCount);
  std::vector<FailingRow> failing;
  failing.reserve(rowCount);
  CriteriaRow judging;
  for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
    const BeamRecord& section = readBeamRecord(table, r);
    if (!sectionAllowed(criteria, problem, section)) continue;
    ++rows.allowed;
    judging.tableRow = r;
    judging.section = section.section;
    judging.weight = table.index.poundsPerFoot[static_cast<std::size_t>(r)];
    if (!method(judged, criteria, r, section, judging.evaluation, message)) {
      return notAnalysed(rows);
    }
    if (judging.evaluation.passes) {
      rows.passing.push_back(std::move(judging));
      judging = CriteriaRow{};
    } else {
      failing.push_back({r, judging.weight});
    }
  }
  if (rows.passing.empty()) return CriteriaOutcome::NonePasses;
  std::vector<std::size_t> order(rows.passing.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const CriteriaRow& x = rows.passing[a];
    const CriteriaRow& y = rows.passing[b];
    return lighter(x.weight, x.tableRow, y.weight, y.tableRow, table);
  });
  permute(rows.passing, order);

  // The classic columns, each section with its own weight (none without one).
  DesignLoads weightless;
  weightless.beamWeight = 0;
  analyseClassic(classic, weightless);
  for (CriteriaRow& row : rows.passing) {
    DesignLoads loads = weightless;
    if (!fillClassicRow(classic, table, row.tableRow, loads, row.classic)) {
      message = "the classic checks come out not finite for " +
                std::string(trimmedDesignation(row.section));
      return notAnalysed(rows);
    }
    if (criteria.basis == DesignBasis::Lrfd) {
      row.classic.factored = true;
      row.classic.Sxreq =
          static_cast<float>(static_cast<double>(row.classic.M) / (kPhiFlexure * problem.Fy));
    }
  }

  // The lighter sections, heaviest first; of equal weights the larger Sx
  // first. Only these few are kept whole: judged again (the same judgement).
  const double lightest = rows.passing.front().weight;
  std::erase_if(failing, [lightest](const FailingRow& f) { return !(f.weight < lightest); });
  std::sort(failing.begin(), failing.end(), [&table](const FailingRow& a, const FailingRow& b) {
    return a.weight != b.weight ? a.weight > b.weight
                                : lighter(a.weight, a.tableRow, b.weight, b.tableRow, table);
  });
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, rejectedCount(criteria)));
  if (failing.size() > wanted) failing.resize(wanted);
  for (const FailingRow& f : failing) {
    const BeamRecord& section = readBeamRecord(table, f.tableRow);
    CriteriaRow& over = rows.passedOver.emplace_back();
    over.tableRow = f.tableRow;
    over.section = section.section;
    over.weight = f.weight;
    if (!method(judged, criteria, f.tableRow, section, over.evaluation, message)) {
      return notAnalysed(rows);
    }
  }
  message.clear();
  return CriteriaOutcome::Selected;
}

}  // namespace torva
