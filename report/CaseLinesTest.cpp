/*
 * Checks the title lines of load types against whole expected strings, blanks and dashes included,
 * in both unit systems.
 */
#include <gtest/gtest.h>

#include "report/CaseLines.h"

namespace torva {
namespace {

TEST(CaseLines, NameTheDiagramWithTheYieldStrengthAsTyped) {
  struct Case {
    int loadType;
    float Fy;
    int metric;
    const char* line1;
    const char* line2;
    const char* line3;
  };
  // Shared by load types 20 and 23, the two rows here that expect a second line.
  const char* guided = "FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER";
  // The yield strengths try the number format: 36 prints without a decimal point, 36.5 keeps its
  // half, 0.25 loses its leading zero, and 1234567.8 comes out rounded to a whole number as
  // 1234568.
  const Case cases[] = {
      {1, 36, 0, "Load Case 1 - SIMPLE BEAM - 36 KSI", "", "UNIFORMLY DISTRIBUTED LOAD"},
      {29, 250, 1, "Load Case 29 - CONTINUOUS BEAM - TWO EQUAL SPANS- 250 MPa", "",
       "UNIFORM LOAD ON ONE SPAN"},
      {13, 50, 0, "Load Case 13 - BEAM FIXED AT ONE END, SUPP. AT OTHER - 50 KSI", "",
       "CONCENTRATED LOAD AT CENTER"},
      {15, 36.5, 0, "Load Case 15 - BEAM FIXED AT BOTH ENDS - 36.5 KSI", "",
       "UNIFORMLY DISTRIBUTED LOADS"},
      {20, 0.25, 0, "Load Case 20 - BEAM FIXED AT ONE END - .25 KSI", guided,
       "UNIFORMLY DISTRIBUTED LOAD"},
      {23, 345, 1, "Load Case 23 - BEAM FIXED AT ONE END - 345 MPa", guided,
       "CONCENTRATED LOAD AT DEFLECTED ENS"},
      {22, 36, 0, "Load Case 22 - CANTILEVER BEAM - 36 KSI", "", "CONCENTRATED LOAD AT FREE END"},
      {28, 42, 0, "Load Case 28 - BEAM OVERHANGING ONE SUPPORT - 42 KSI", "",
       "CONCENTRATED LOAD AT ANY POINT BETWEEN SUPPORTS"},
      {33, 1234567.8f, 1, "Load Case 33 - BEAM - 1234568 MPa", "",
       "CONCENTRATED LOAD AT CENTER AND VARIABLE END MOMENTS"},
  };
  for (const Case& c : cases) {
    const CaseLines lines = caseLinesOf(c.loadType, c.Fy, c.metric);
    EXPECT_EQ(lines.line1, c.line1);
    EXPECT_EQ(lines.line2, c.line2);
    EXPECT_EQ(lines.line3, c.line3);
  }
}

}  // namespace
}  // namespace torva
