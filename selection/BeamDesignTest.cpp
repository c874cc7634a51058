#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ProblemSamples.h"
#include "ShippedTable.h"
#include "TestTable.h"
#include "analysis/CombinedBeam.h"
#include "analysis/LoadType.h"
#include "selection/BeamDesign.h"
#include "selection/ClassicAnalysis.h"

namespace torva {
namespace {

struct Designed {
  DesignOutcome outcome;
  SelectionState selection;
  CandidateList candidates;
};

// The classic design of a beam of the rows.
Designed design(const std::vector<Problem>& rows) {
  const BeamDesign d = designBeam({rows}, {&shippedTable()}, {});
  return {d.outcome, d.selection, d.candidates};
}

std::string sectionOf(const CandidateRow& row) {
  return std::string(trimmedDesignation(row.section));
}

// A simple span of 240 in carrying 0.1 kip/in and 10 kips at the centre,
// Fy 36, no own weight. By hand: both maxima stand at the centre, so
// M = w l^2/8 + P l/4 = 720 + 600 = 1320 kip-in, V = w l/2 + P/2 = 17 kips,
// Sx req = 1320 / (0.66 x 36) = 55.56 in^3: W 16 x 36 (56.5) is the first
// adequate section and W 18 x 35 (57.6) the economy one. The deflection at
// the centre, E = 30,000 ksi: 5 w l^4/(384 E Ix) + P l^3/(48 E Ix), with
// Ix = 510 for W 18 x 35: 0.282353 + 0.188235 = 0.470588 in.
TEST(BeamDesignOfSeveralRows, AUniformAndAPointLoadOnASimpleSpanMatchAHandSuperposition) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.loadType = 7, .Fy = 36, .l = 240, .P = 10};
  const Designed d = design({uniform, point});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  ASSERT_EQ(d.candidates.shownCount, 2);
  const CandidateRow& chosen = d.candidates.rows[1];
  EXPECT_EQ(sectionOf(chosen), "W 18 x 35");
  EXPECT_EQ(sectionOf(d.candidates.rows[2]), "W 16 x 36");
  EXPECT_NEAR(chosen.M, 1320.0f, 1320.0f * 1e-6f);
  EXPECT_NEAR(chosen.V, 17.0f, 17.0f * 1e-6f);
  EXPECT_NEAR(chosen.Sxreq, 55.5556f, 55.5556f * 1e-6f);
  EXPECT_NEAR(chosen.deflection * 1000.0f, 0.470588f, 0.470588f * 1e-5f);
  // The section checks as the classic rows have them: fv = V / (d tw).
  EXPECT_NEAR(chosen.fv, 17.0f / (17.7f * 0.3f), 1e-4f);
  EXPECT_EQ(chosen.FvAllow, 36.0f * 0.4f);
  // The second row's deflection is that of its own Ix, 448.
  EXPECT_NEAR(d.candidates.rows[2].deflection * 1000.0f, 0.470588f * 510.0f / 448.0f, 1e-5f);
}

// The point load off the centre: 10 kips at a = 60 in, with the same
// uniform load. Right of the load the shear w(l - 2x)/2 - P a/l is zero
// at x = 95 in, where M = w x (l - x)/2 + P a (l - x)/l = 688.75 + 362.5 =
// 1051.25 kip-in, more than at the load (540 + 450 = 990); V = R1 =
// w l/2 + P b/l = 12 + 7.5 = 19.5 kips.
TEST(BeamDesignOfSeveralRows, TheTrueExtremeOfTheSumStandsBetweenTheLoads) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.loadType = 8, .Fy = 36, .l = 240, .P = 10, .a = 60, .b = 180};
  const Designed d = design({uniform, point});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  EXPECT_NEAR(d.candidates.rows[1].M, 1051.25f, 1051.25f * 1e-6f);
  EXPECT_NEAR(d.candidates.rows[1].V, 19.5f, 19.5f * 1e-6f);
  EXPECT_NEAR(d.candidates.rows[1].Sxreq, 1051.25f / 36.0f / 0.66f, 1e-3f);
}

// With the own weight, each candidate is analysed with its own: on the
// simple span of the first test M = (w + g) l^2/8 + P l/4 and
// V = (w + g) l/2 + P/2, g the section's weight in kip/in.
TEST(BeamDesignOfSeveralRows, EachCandidateCarriesItsOwnWeightOverTheWholeBeam) {
  Problem uniform{.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  Problem point{.includeWeight = 1, .loadType = 7, .Fy = 36, .l = 240, .P = 10};
  const Designed d = design({uniform, point});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  ASSERT_GE(d.candidates.shownCount, 1);
  for (int i = 1; i <= d.candidates.shownCount; ++i) {
    const CandidateRow& row = d.candidates.rows[static_cast<std::size_t>(i)];
    float g = 0;
    ASSERT_TRUE(sectionWeight(sectionText(row.section), g));
    const double w = 0.1f + static_cast<double>(g);
    EXPECT_NEAR(row.M, w * 240 * 240 / 8 + 600, 1e-3) << sectionOf(row);
    EXPECT_NEAR(row.V, w * 240 / 2 + 5, 1e-5) << sectionOf(row);
  }
  // The economy section carries itself: its weight is the one the search settled on.
  const CandidateRow& chosen = d.candidates.rows[1];
  EXPECT_GE(chosen.Sx, chosen.Sxreq);
  EXPECT_EQ(sectionOf(chosen), "W 18 x 35");
}

// A cantilever of 120 in with 0.05 kip/in and 4 kips at its free end:
// M = w l^2/2 + P l = 360 + 480 = 840 kip-in and V = w l + P = 10 kips, at
// the fixed end; the tip deflects w l^4/(8 E I) + P l^3/(3 E I).
TEST(BeamDesignOfSeveralRows, ACantileverWithAUniformAndAnEndLoad) {
  const Problem uniform{.loadType = 19, .Fy = 50, .l = 120, .w = 0.05f};
  const Problem end{.loadType = 22, .Fy = 50, .l = 120, .P = 4};
  const Designed d = design({uniform, end});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  const CandidateRow& chosen = d.candidates.rows[1];
  EXPECT_NEAR(chosen.M, 840.0f, 840.0f * 1e-6f);
  EXPECT_NEAR(chosen.V, 10.0f, 1e-5f);
  const BeamRecord& record = readBeamRecord(shippedTable(), d.selection.economyRow);
  const double EI = 30000.0 * record.Ix;
  const double tip = 0.05 * 120.0 * 120 * 120 * 120 / (8 * EI) + 4.0 * 120 * 120 * 120 / (3 * EI);
  EXPECT_NEAR(chosen.deflection * 1000.0, tip, tip * 1e-5);
}

// Two spans of 240 in, 0.1 kip/in on the left one and 10 kips at its
// centre. By the reactions of the two diagrams, R1 = 7/16 w l + 13/32 P =
// 10.5 + 4.0625 = 14.5625 kips. The shear R1 - w x stays positive up to the
// load (2.5625 kips just left of it) and is negative after it, so the
// largest moment is at the load: 14.5625 x 120 - 0.1 x 120^2/2 = 1027.5
// kip-in, more than the 360 + 225 = 585 kip-in over the middle support. The
// largest shear is left of the middle support: w l + P - R1 = 19.4375 kips.
TEST(BeamDesignOfSeveralRows, LoadsOnOneOfTwoSpans) {
  const Problem uniform{.loadType = 29, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.loadType = 30, .Fy = 36, .l = 240, .P = 10};
  const Designed d = design({uniform, point});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  EXPECT_NEAR(d.candidates.rows[1].M, 1027.5f, 1027.5f * 1e-6f);
  // The shear at the middle support on the loaded span: w l + P - R1.
  EXPECT_NEAR(d.candidates.rows[1].V, 24.0f + 10.0f - 14.5625f, 1e-4f);
}

TEST(BeamDesignOfSeveralRows, LoadsNoSectionCarriesAreTooLarge) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 2400, .w = 10};
  const Problem point{.loadType = 7, .Fy = 36, .l = 2400, .P = 1000};
  const Designed d = design({uniform, point});
  EXPECT_EQ(d.outcome, DesignOutcome::LoadTooLarge);
}

// Under criteria the checks judge the sum as well: the simple span of the
// first test with the total deflection limited to span/360 (E = 29,000
// ksi). Every section that passes has M = 1320 kip-in and V = 17 kips, a
// total deflection of 5 w l^4/(384 E Ix) + P l^3/(48 E Ix) = 148.966 /
// Ix + 99.310 / Ix = 248.276 / Ix in within 240/360 = 0.667 in, so Ix >=
// 372.4 in^4; and the classic columns are the combined ones, M 1320 too.
TEST(BeamDesignOfSeveralRows, UnderCriteriaTheChecksJudgeTheSum) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.loadType = 7, .Fy = 36, .l = 240, .P = 10};
  const std::vector<Problem> rows = {uniform, point};
  DesignCriteria criteria;
  criteria.totalLimit = 360;
  const BeamDesign d = designBeam({rows}, {&shippedTable()}, criteria);
  ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
  const CriteriaRows& found = d.criteriaRows;
  ASSERT_FALSE(found.passing.empty());
  // 0.1 kip/in as typed, a single.
  const double w = static_cast<double>(0.1f);
  const double perIx =
      5 * w * 240.0 * 240 * 240 * 240 / (384 * 29000.0) + 10.0 * 240 * 240 * 240 / (48 * 29000.0);
  EXPECT_NEAR(perIx, 248.276, 0.001);
  for (const CriteriaRow& row : found.passing) {
    const BeamRecord& record = readBeamRecord(shippedTable(), row.tableRow);
    const CheckResult& total = checkOf(row.evaluation, CheckKind::TotalDeflection);
    EXPECT_NEAR(total.demand, perIx / record.Ix, 1e-9 * perIx) << sectionOf(row.classic);
    EXPECT_LE(total.demand, 240.0 / 360 * (1 + 1e-12));
    EXPECT_NEAR(row.evaluation.bending.M, w * 240 * 240 / 8 + 600, 1e-9);
    EXPECT_NEAR(row.evaluation.V, w * 240 / 2 + 5, 1e-9);
    EXPECT_NEAR(row.classic.M, 1320.0f, 1e-3f);
  }
  // A section passed over for its deflection is one of too little Ix.
  for (const CriteriaRow& row : found.passedOver) {
    const BeamRecord& record = readBeamRecord(shippedTable(), row.tableRow);
    if (!checkOf(row.evaluation, CheckKind::TotalDeflection).passes) {
      EXPECT_LT(record.Ix, perIx / (240.0 / 360)) << sectionOf(row.classic);
    }
  }
}

// The economy section of a beam of several rows is the lightest section of
// the whole table that carries the sum with its own weight, as the classic
// search's is for one row: a brute-force scan of every section, each
// analysed with its own weight on the exact beam, over random beams of two
// rows on each kind of supports.
TEST(BeamDesignOfSeveralRows, TheEconomySectionIsTheLightestThatCarriesItself) {
  std::mt19937 random(16);
  const auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const int pairs[][2] = {{1, 7},   {1, 8},   {12, 14}, {15, 17}, {19, 21},
                          {20, 23}, {24, 26}, {27, 28}, {29, 31}, {32, 8}};
  int compared = 0;
  for (int n = 0; n < 120; ++n) {
    const int* pair = pairs[n % std::size(pairs)];
    const float l = between(120, 420);
    std::vector<Problem> rows;
    for (int i = 0; i < 2; ++i) {
      Problem p{
          .includeWeight = 1, .loadType = static_cast<std::int16_t>(pair[i]), .Fy = 36, .l = l};
      p.w = between(0.01f, 0.1f);
      p.P = between(1, 20);
      p.M = 10;
      p.M1 = between(0, 100);
      p.M2 = between(0, 100);
      p.a = pair[i] >= 24 && pair[i] <= 27 ? l * 0.3f : l * between(0.1f, 0.9f);
      p.b = l - p.a;
      for (const Quantity q : {Quantity::w, Quantity::P, Quantity::M, Quantity::M1, Quantity::M2,
                               Quantity::a, Quantity::b}) {
        bool asked = false;
        for (const AskedQuantity& item : findLoadType(pair[i])->asked) asked |= item.quantity == q;
        if (!asked) quantityField(p, q) = 0;
      }
      if (pair[i] >= 24 && pair[i] <= 27) p.a = l * 0.3f;
      rows.push_back(p);
    }
    if (rows[0].a != 0 && pair[1] == 28) rows[1].a = std::min(rows[1].a, l);
    const Designed d = design(rows);
    if (d.outcome != DesignOutcome::Selected) continue;
    float chosenWeight = 0;
    ASSERT_TRUE(sectionWeight(sectionText(d.candidates.rows[1].section), chosenWeight));

    CombinedBeam combined;
    superposeRows(rows, combined);
    float lightest = 1e9f;
    for (std::int16_t r = 1; r <= shippedTable().index.rowCount; ++r) {
      float g = 0;
      sectionWeight(sectionText(readBeamRecord(shippedTable(), r).section), g);
      MomentShear extremes;
      ASSERT_TRUE(combinedMomentShear(combined, true, g, extremes));
      const float Sxreq = (extremes.moment / 36.0f) * 1.5151515f;
      if (shippedTable().index.Sx[r] >= Sxreq && g < lightest) lightest = g;
    }
    EXPECT_EQ(chosenWeight, lightest)
        << "load types " << pair[0] << " and " << pair[1] << ", l = " << l;
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

// ---------------------------------------------------------------------------
// The one design function over a beam of one row: the classic design pass
// bit for bit, the search under criteria of its problem, the pages and
// groups of the S key, and the beams a method refuses.

// A problem of every load type, with the own weight and without.
std::vector<Problem> everyLoadType() {
  ProblemSampler sampler(21);
  std::vector<Problem> problems;
  for (const LoadType& type : allLoadTypes()) {
    for (const std::int16_t weight : {0, 1}) {
      Problem p = sampler.problemOf(type);
      p.Fy = 36;
      p.includeWeight = weight;
      problems.push_back(p);
    }
  }
  return problems;
}

void expectSameRows(const CandidateList& a, const CandidateList& b) {
  ASSERT_EQ(a.shownCount, b.shownCount);
  for (std::size_t j = 1; j <= static_cast<std::size_t>(kMaxCandidates); ++j) {
    const CandidateRow& x = a.rows[j];
    const CandidateRow& y = b.rows[j];
    EXPECT_EQ(x.flag, y.flag) << j;
    EXPECT_EQ(x.section, y.section) << j;
    for (const float CandidateRow::*value :
         {&CandidateRow::Sx, &CandidateRow::Sxreq, &CandidateRow::fv, &CandidateRow::FvAllow,
          &CandidateRow::Lc, &CandidateRow::deflection, &CandidateRow::FyReq, &CandidateRow::M,
          &CandidateRow::V}) {
      EXPECT_EQ(std::memcmp(&(x.*value), &(y.*value), sizeof(float)), 0) << j;
    }
    EXPECT_EQ(x.note, y.note) << j;
  }
}

TEST(BeamDesign, ClassicOfOneRowIsTheDesignPassBitForBit) {
  for (const Problem& p : everyLoadType()) {
    SCOPED_TRACE("load type " + std::to_string(p.loadType) + ", weight " +
                 std::to_string(p.includeWeight));
    DesignLoads loads;
    SelectionState selection;
    CandidateList candidates;
    const DesignOutcome pass =
        designPass(p, shippedTable(), kFirstBeamWeight, loads, selection, candidates);
    BeamDesign d = designBeam(beamOf(p), {&shippedTable()}, {});
    ASSERT_EQ(d.outcome, pass);
    EXPECT_FALSE(d.underCriteria);
    EXPECT_EQ(d.fault, "");
    EXPECT_EQ(d.selection.firstRow, selection.firstRow);
    EXPECT_EQ(d.selection.economyRow, selection.economyRow);
    EXPECT_EQ(d.selection.weightSettled, selection.weightSettled);
    EXPECT_EQ(std::memcmp(&d.loads, &loads, sizeof loads), 0);
    expectSameRows(d.candidates, candidates);
    for (int j = 1; j <= d.candidates.shownCount; ++j) {
      EXPECT_EQ(listedTableRow(d, j), selection.economyRow - (j - 1));
    }
    // S: the next group, as selectMoreBeams gives it.
    for (int group = 0; group < 3 && pass == DesignOutcome::Selected; ++group) {
      const DesignOutcome more = selectMoreBeams(p, shippedTable(), loads, selection, candidates);
      ASSERT_EQ(designMoreBeams(beamOf(p), {&shippedTable()}, d), more);
      if (more != DesignOutcome::Selected) break;
      EXPECT_EQ(d.selection.economyRow, selection.economyRow);
      expectSameRows(d.candidates, candidates);
    }
  }
}

TEST(BeamDesign, UnderCriteriaOneRowIsTheSearchOfItsProblem) {
  const DesignCriteria criteria{
      .liveLimit = 360, .totalLimit = 240, .liveShare = 0.6, .unbraced = 5};
  for (const Problem& p : everyLoadType()) {
    SCOPED_TRACE("load type " + std::to_string(p.loadType));
    CriteriaRows rows;
    std::string message;
    const CriteriaOutcome search = selectByCriteria(p, shippedTable(), criteria, rows, message);
    const BeamDesign d = designBeam(beamOf(p), {&shippedTable()}, criteria, 16);
    EXPECT_TRUE(d.underCriteria);
    if (search != CriteriaOutcome::Selected) {
      EXPECT_EQ(d.outcome, search == CriteriaOutcome::NonePasses ? DesignOutcome::NonePasses
                                                                 : DesignOutcome::NotFinite);
      EXPECT_EQ(d.fault, message);
      continue;
    }
    ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
    ASSERT_EQ(d.criteriaRows.passing.size(), rows.passing.size());
    for (std::size_t i = 0; i < rows.passing.size(); ++i) {
      EXPECT_EQ(d.criteriaRows.passing[i].tableRow, rows.passing[i].tableRow);
      EXPECT_EQ(d.criteriaRows.passing[i].evaluation.utilisation,
                rows.passing[i].evaluation.utilisation);
      EXPECT_EQ(d.criteriaRows.passing[i].classic.Sxreq, rows.passing[i].classic.Sxreq);
    }
    ASSERT_EQ(d.criteriaRows.passedOver.size(), rows.passedOver.size());
    EXPECT_EQ(d.pageFrom, 0u);
    EXPECT_EQ(d.candidates.shownCount,
              static_cast<int>(std::min<std::size_t>(16, rows.passing.size())));
  }
}

// The pages of passing sections, and the clamp of a page to the list.
TEST(BeamDesign, ThePagesOfThePassingSections) {
  const Problem p{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const BeamToDesign beam = beamOf(p);
  const DesignCriteria criteria{.liveLimit = 360};
  BeamDesign d = designBeam(beam, {&shippedTable()}, criteria, 7);
  ASSERT_EQ(d.outcome, DesignOutcome::Selected) << d.fault;
  const std::size_t passing = d.criteriaRows.passing.size();
  ASSERT_GT(passing, 14u);
  std::size_t from = 0;
  for (;;) {
    ASSERT_EQ(d.pageFrom, from);
    const std::size_t count = std::min<std::size_t>(7, passing - from);
    ASSERT_EQ(d.candidates.shownCount, static_cast<int>(count));
    for (int j = 1; j <= d.candidates.shownCount; ++j) {
      const CriteriaRow& row = d.criteriaRows.passing[from + static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(listedTableRow(d, j), row.tableRow);
      EXPECT_EQ(d.candidates.rows[static_cast<std::size_t>(j)].section, row.classic.section);
      EXPECT_EQ(d.candidates.rows[static_cast<std::size_t>(j)].Sxreq, row.classic.Sxreq);
    }
    from += count;
    if (from >= passing) break;
    ASSERT_EQ(designMoreBeams(beam, {&shippedTable()}, d, 7), DesignOutcome::Selected);
  }
  // The last page stays when there is no further one.
  EXPECT_EQ(designMoreBeams(beam, {&shippedTable()}, d, 7), DesignOutcome::NoFurtherBeams);
  EXPECT_EQ(d.pageFrom + static_cast<std::size_t>(d.candidates.shownCount), passing);
  // A page holds 1 to 20 sections.
  EXPECT_EQ(designBeam(beam, {&shippedTable()}, criteria, 0).candidates.shownCount, 1);
  EXPECT_EQ(designBeam(beam, {&shippedTable()}, criteria, 99).candidates.shownCount, 20);
}

// The beams the AISC 360 method does not check, and why.
// LRFD is refused under the classic method, with or without criteria.
TEST(BeamDesign, WhatTheAiscMethodDoesNotCheck) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const DesignCriteria aisc{.method = DesignMethod::Aisc360};
  for (const DesignCriteria& classic :
       {DesignCriteria{.basis = DesignBasis::Lrfd},
        DesignCriteria{.basis = DesignBasis::Lrfd, .liveLimit = 360}}) {
    const BeamDesign lrfd = designBeam(beamOf(uniform), {&shippedTable()}, classic);
    EXPECT_EQ(lrfd.outcome, DesignOutcome::NotChecked);
    EXPECT_EQ(lrfd.fault,
              "the classic method is allowable stress design alone - design by LRFD with --check "
              "aisc360, or leave out --design lrfd");
  }
  const BeamDesign without = designBeam(beamOf(uniform), {&shippedTable()}, aisc);
  EXPECT_EQ(without.outcome, DesignOutcome::NotChecked);
  EXPECT_EQ(without.fault,
            "the AISC 360 check needs the properties table beside the beam table - run again "
            "where it can be read");
}

// Sx equal to Sx req is adequate on a beam of several rows, as on one: the
// first adequate row is the one of equal Sx, and it is listed; one step
// below it is not adequate.
TEST(BeamDesignOfSeveralRows, SxEqualToSxReqIsAdequate) {
  const Problem uniform{.loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.loadType = 8, .Fy = 36, .l = 240, .P = 10, .a = 60, .b = 180};
  const std::vector<Problem> rows = {uniform, point};
  CombinedBeam combined;
  superposeRows(rows, combined);
  DesignLoads loads;
  ASSERT_TRUE(analyseClassic({&rows.front(), &combined}, loads));
  const float exact = loads.Sxreq;
  const BeamRecord table[] = {testBeam('*', "W 10 x 12", std::nextafter(exact, 0.0f)),
                              testBeam(' ', "W 12 x 16", exact),
                              testBeam('*', "W 12 x 19", 2 * exact)};
  BeamTable small;
  loadTestTable(small, table);
  const BeamDesign d = designBeam({rows}, {&small}, {});
  ASSERT_EQ(d.outcome, DesignOutcome::Selected);
  EXPECT_EQ(d.selection.firstRow, 2);
  EXPECT_EQ(d.selection.economyRow, 3);
  ASSERT_EQ(d.candidates.shownCount, 2);
  EXPECT_EQ(d.candidates.rows[2].Sx, d.candidates.rows[2].Sxreq);
  EXPECT_EQ(sectionOf(d.candidates.rows[2]), "W 12 x 16");
  closeBeamTable(small);
}

// Designs from several threads at once on the same tables give what one
// thread gives: the function keeps nothing of its own between calls.
TEST(BeamDesign, DesignsAtOnceOnSharedTables) {
  const std::vector<Problem> problems = everyLoadType();
  const Problem uniform{.includeWeight = 1, .loadType = 1, .Fy = 36, .l = 240, .w = 0.1f};
  const Problem point{.includeWeight = 1, .loadType = 7, .Fy = 36, .l = 240, .P = 10};
  const std::vector<Problem> several = {uniform, point};
  const DesignCriteria criteria{.totalLimit = 240, .unbraced = 4};
  const auto designAll = [&] {
    std::vector<BeamDesign> designs;
    for (const Problem& p : problems) {
      designs.push_back(designBeam(beamOf(p), {&shippedTable()}, {}));
      designs.push_back(designBeam(beamOf(p), {&shippedTable()}, criteria));
    }
    designs.push_back(designBeam({several}, {&shippedTable()}, {}));
    designs.push_back(designBeam({several}, {&shippedTable()}, criteria));
    return designs;
  };
  const std::vector<BeamDesign> alone = designAll();
  std::vector<std::vector<BeamDesign>> atOnce(4);
  std::vector<std::thread> threads;
  for (std::vector<BeamDesign>& designs : atOnce) {
    threads.emplace_back([&designs, &designAll] { designs = designAll(); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::vector<BeamDesign>& designs : atOnce) {
    ASSERT_EQ(designs.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ(designs[i].outcome, alone[i].outcome) << i;
      expectSameRows(designs[i].candidates, alone[i].candidates);
      ASSERT_EQ(designs[i].criteriaRows.passing.size(), alone[i].criteriaRows.passing.size());
    }
  }
}

}  // namespace
}  // namespace torva
