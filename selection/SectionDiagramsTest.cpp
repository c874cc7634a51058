// The loads as they stand planned once (SuperposedPlan) against the beam of
// each section solved: over the 33 load types, every section of the shipped
// table under several criteria (braced throughout, at 5 ft, a free end
// braced, the classic and the AISC 360 method), the same checks within a
// part in 10^12, the same passing and failing, and the same search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "selection/AiscCriteria.h"
#include "selection/ClassicCriteria.h"
#include "selection/CriteriaSelection.h"
#include "selection/SectionDiagrams.h"

namespace torva {
namespace {

constexpr double kAgreement = 1e-12;

// Within a part in 10^12 of the larger of the two and of `scale`, the size
// the value is measured against (a check's capacity, the largest moment).
::testing::AssertionResult agree(double planned, double solved, double scale) {
  if (planned == solved) return ::testing::AssertionSuccess();
  const double size = std::max({std::abs(planned), std::abs(solved), std::abs(scale)});
  if (std::abs(planned - solved) <= kAgreement * size) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "planned " << planned << " against solved " << solved << " (" << size << ")";
}

void expectSameCheck(const CheckResult& planned, const CheckResult& solved) {
  EXPECT_EQ(planned.asked, solved.asked);
  EXPECT_EQ(planned.unit, solved.unit);
  EXPECT_EQ(planned.passes, solved.passes);
  EXPECT_TRUE(agree(planned.demand, solved.demand, solved.capacity));
  EXPECT_TRUE(agree(planned.capacity, solved.capacity, solved.demand));
  EXPECT_TRUE(agree(planned.utilisation, solved.utilisation, 1));
  EXPECT_EQ(planned.N, solved.N);
  EXPECT_EQ(planned.limitLength, solved.limitLength);
  EXPECT_EQ(planned.combination, solved.combination);
}

void expectSameEvaluation(const SectionEvaluation& planned, const SectionEvaluation& solved) {
  EXPECT_EQ(planned.passes, solved.passes);
  EXPECT_EQ(planned.governing, solved.governing);
  EXPECT_TRUE(agree(planned.utilisation, solved.utilisation, 1));
  for (std::size_t k = 0; k < kCheckKinds; ++k) {
    SCOPED_TRACE(std::string(checkName(static_cast<CheckKind>(k))));
    expectSameCheck(planned.checks[k], solved.checks[k]);
  }
  const ClassicBendingDetail& a = planned.bending;
  const ClassicBendingDetail& b = solved.bending;
  EXPECT_EQ(a.Lb, b.Lb);
  EXPECT_TRUE(agree(a.Lc, b.Lc, 0));
  EXPECT_TRUE(agree(a.Cb, b.Cb, 1));
  EXPECT_EQ(a.rule, b.rule);
  EXPECT_TRUE(agree(a.M, b.M, 0));
  EXPECT_TRUE(agree(a.Sxreq, b.Sxreq, 0));
  EXPECT_TRUE(agree(planned.V, solved.V, 0));
  ASSERT_EQ(planned.aisc.has_value(), solved.aisc.has_value());
  if (planned.aisc) {
    const AiscSectionCheck& x = planned.aisc->check;
    const AiscSectionCheck& y = solved.aisc->check;
    EXPECT_EQ(x.limit, y.limit);
    EXPECT_EQ(x.passes, y.passes);
    EXPECT_EQ(x.governing, y.governing);
    EXPECT_TRUE(agree(x.flexureRatio, y.flexureRatio, 1));
    EXPECT_TRUE(agree(x.shearRatio, y.shearRatio, 1));
    ASSERT_EQ(x.segments.size(), y.segments.size());
    for (std::size_t i = 0; i < x.segments.size(); ++i) {
      EXPECT_EQ(x.segments[i].Lb, y.segments[i].Lb);
      // Cb is a ratio of the length's moments, each within a part in 10^12
      // of the largest moment on the beam: on a length of little moment it
      // is known only so well (and matters as little).
      const double size = y.segments[i].Ma > 0 ? y.Ma / y.segments[i].Ma : HUGE_VAL;
      EXPECT_TRUE(agree(x.segments[i].Cb, y.segments[i].Cb, y.segments[i].Cb * size));
      EXPECT_TRUE(agree(x.segments[i].Ma, y.segments[i].Ma, y.Ma));
    }
    EXPECT_EQ(planned.aisc->metric, solved.aisc->metric);
  }
  ASSERT_EQ(planned.web.has_value(), solved.web.has_value());
}

// A method that judges each section on its own beam solved, whatever plan
// the search made.
CheckMethod solvedForEachSection(const CheckMethod& method) {
  return [method](const CheckedBeam& beam, const DesignCriteria& criteria, std::int16_t row,
                  const BeamRecord& section, SectionEvaluation& evaluation, std::string& message) {
    CheckedBeam solved = beam;
    solved.plan = nullptr;
    solved.superposed = nullptr;
    return method(solved, criteria, row, section, evaluation, message);
  };
}

TEST(SuperposedPlan, JudgesEverySectionAsItsOwnBeamSolved) {
  const BeamTable& table = shippedTable();
  const CheckMethod classic = evaluateClassicCriteria;
  const CheckMethod aisc = aiscCheckMethod(shippedProperties());
  const DesignCriteria limits{.liveLimit = 360, .totalLimit = 240, .liveShare = 0.6};
  DesignCriteria atFiveFeet = limits;
  atFiveFeet.unbraced = 5;
  DesignCriteria tipBraced = atFiveFeet;
  tipBraced.unbraced = 7;
  tipBraced.tipBraced = true;
  const struct {
    const char* name;
    DesignCriteria criteria;
  } sets[] = {{"braced throughout", limits},
              {"braced at 5 ft", atFiveFeet},
              {"braced at 7 ft and at free ends", tipBraced}};
  ProblemSampler sampler(20251226);
  int passing = 0, failing = 0;
  for (const LoadType& type : allLoadTypes()) {
    Problem problem = sampler.problemOf(type);
    // Loads the lighter sections fail and the heavier carry.
    const float scale = sampler.between(0.02f, 0.3f);
    for (float Problem::*load :
         {&Problem::w, &Problem::w1, &Problem::w2, &Problem::W, &Problem::P, &Problem::P1,
          &Problem::P2, &Problem::M, &Problem::M1, &Problem::M2}) {
      problem.*load = problem.*load * scale;
    }
    problem.includeWeight = 1;
    problem.Fy = type.number % 2 == 0 ? 36.0f : 50.0f;
    for (const auto& set : sets) {
      for (const bool byAisc : {false, true}) {
        DesignCriteria criteria = set.criteria;
        if (byAisc) criteria.method = DesignMethod::Aisc360;
        const CheckMethod& method = byAisc ? aisc : classic;
        SCOPED_TRACE("load type " + std::to_string(type.number) + ", " + set.name +
                     (byAisc ? ", AISC 360" : ", classic"));
        const CheckedBeam solved = checkedBeamOf(problem);
        CheckedBeam planned = solved;
        SuperposedPlan plan;
        std::string message;
        ASSERT_TRUE(planSuperposed(solved, criteria, plan, message)) << message;
        planned.superposed = &plan.beam;
        planned.plan = &plan;
        for (std::int16_t r = 1; r <= table.index.rowCount; ++r) {
          const BeamRecord& section = readBeamRecord(table, r);
          SCOPED_TRACE(std::string(trimmedDesignation(section.section)));
          SectionEvaluation a, b;
          ASSERT_TRUE(method(planned, criteria, r, section, a, message)) << message;
          ASSERT_TRUE(method(solved, criteria, r, section, b, message)) << message;
          expectSameEvaluation(a, b);
          ++(b.passes ? passing : failing);
        }

        // The search: the same sections pass, in the same order, and the
        // same are passed over.
        CriteriaRows fast, slow;
        const CriteriaOutcome outcome = selectByCriteria(solved, ClassicAnalysis{&problem}, table,
                                                         criteria, fast, message, method);
        ASSERT_EQ(selectByCriteria(solved, ClassicAnalysis{&problem}, table, criteria, slow,
                                   message, solvedForEachSection(method)),
                  outcome)
            << message;
        const auto rowsOf = [](const std::vector<CriteriaRow>& rows) {
          std::vector<std::int16_t> list;
          for (const CriteriaRow& row : rows) list.push_back(row.tableRow);
          return list;
        };
        EXPECT_EQ(rowsOf(fast.passing), rowsOf(slow.passing));
        EXPECT_EQ(rowsOf(fast.passedOver), rowsOf(slow.passedOver));
      }
    }
  }
  // Both sides of every check are in the comparison.
  EXPECT_GT(passing, 10000);
  EXPECT_GT(failing, 10000);
}

// A beam that cannot be planned is judged section by section, which says why.
TEST(SuperposedPlan, ABracingTooFineIsLeftToEachSection) {
  const Problem problem{.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  DesignCriteria criteria{.totalLimit = 240};
  criteria.unbraced = 1e-4;  // ft: more lengths than a beam may have
  SuperposedPlan plan;
  std::string message;
  EXPECT_FALSE(planSuperposed(checkedBeamOf(problem), criteria, plan, message));
  EXPECT_NE(message.find("more than 10000 unbraced segments"), std::string::npos) << message;
  CriteriaRows rows;
  EXPECT_EQ(selectByCriteria(problem, shippedTable(), criteria, rows, message),
            CriteriaOutcome::NotAnalysed);
  EXPECT_NE(message.find("more than 10000 unbraced segments"), std::string::npos) << message;
}

}  // namespace
}  // namespace torva
