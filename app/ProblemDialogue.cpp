#include "app/ProblemDialogue.h"

#include <array>
#include <cstdint>

#include "app/LoadEntry.h"
#include "app/ScreenHeading.h"
#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"

namespace torva {

namespace {

constexpr std::string_view kCompanyPrompt = "       Company: ";
constexpr std::string_view kEngineerPrompt = "       Engineer: ";
constexpr std::string_view kTitlePrompt = "       Problem Title : ";
constexpr std::string_view kDatePrompt = "       Date : ";
constexpr std::string_view kUnitsPrompt = "       Do you want English or SI Metric units  (E/M): ";
constexpr std::string_view kWeightPrompt = "       Do you want to include beam weight   (Y/N): ";
constexpr std::string_view kDesignationPrompt = "       Beam designation per dwg.: ";
constexpr std::string_view kLoadTypePrompt = "       Load type (1-33) AISC'80  pp. 2-114 to 125: ";
constexpr std::string_view kYieldPromptKsi = "       Yield Strength (KSI) .................... : ";
constexpr std::string_view kYieldPromptMpa = "       Yield Strength (MPa) .................... : ";

constexpr std::string_view kSimple = " - SIMPLE BEAM -";
constexpr std::string_view kPropped = " - BEAM FIXED AT ONE END, SUPP. AT OTHER -";
constexpr std::string_view kFixed = " - BEAM FIXED AT BOTH ENDS -";
constexpr std::string_view kCantilever = " - CANTILEVER BEAM -";
constexpr std::string_view kFixedOneEnd = " - BEAM FIXED AT ONE END -";
constexpr std::string_view kOverhanging = " - BEAM OVERHANGING ONE SUPPORT -";
constexpr std::string_view kContinuous = " - CONTINUOUS BEAM - TWO EQUAL SPANS-";
constexpr std::string_view kBeam = " - BEAM -";
constexpr std::string_view kGuided = "FREE TO DEFLECT VERTICALLY BUT NOT ROTATE AT OTHER";

struct LoadCase {
  std::string_view group;
  std::string_view support;
  std::string_view description;
};

// The beam diagrams by load type; index 0 is unused.
constexpr std::array<LoadCase, 34> kCases = {{
    {"", "", ""},
    {kSimple, "", "UNIFORMLY DISTRIBUTED LOAD"},
    {kSimple, "", "LOAD INCREASING UNIFORMLY TO ONE END"},
    {kSimple, "", "LOAD INCREASING UNIFORMLY TO CENTER"},
    {kSimple, "", "UNIFORM LOAD PARTIALLY DISTRIBUTED"},
    {kSimple, "", "UNIFORM LOAD PARTIALLY DISTRIBUTED AT ONE END"},
    {kSimple, "", "UNIFORM LOAD PARTIALLY DISTRIBUTED AT EACH END"},
    {kSimple, "", "CONCENTRATED LOAD AT CENTER"},
    {kSimple, "", "CONCENTRATED LOAD AT ANY POINT"},
    {kSimple, "", "TWO EQUAL CONCENTRATED LOADS SYMMETRICALLY PLACED"},
    {kSimple, "", "TWO EQUAL CONCENTRATED LOADS UNSYMMETRICALLY PLACED"},
    {kSimple, "", "TWO UNEQUAL CONCENTRATED LOADS UNSYMMETRICALLY PLACED"},
    {kPropped, "", "UNIFORMLY DISTRIBUTED LOAD"},
    {kPropped, "", "CONCENTRATED LOAD AT CENTER"},
    {kPropped, "", "CONCENTRATED LOAD AT ANY POINT"},
    {kFixed, "", "UNIFORMLY DISTRIBUTED LOADS"},
    {kFixed, "", "CONCENTRATED LOAD AT CENTER"},
    {kFixed, "", "CONCENTRATED LOAD AT ANY POINT"},
    {kCantilever, "", "LOAD INCREASING UNIFORMLY TO FIXED END"},
    {kCantilever, "", "UNIFORMLY DISTRIBUTED LOAD"},
    {kFixedOneEnd, kGuided, "UNIFORMLY DISTRIBUTED LOAD"},
    {kCantilever, "", "CONCENTRATED LOAD AT ANY POINT"},
    {kCantilever, "", "CONCENTRATED LOAD AT FREE END"},
    {kFixedOneEnd, kGuided, "CONCENTRATED LOAD AT DEFLECTED ENS"},
    {kOverhanging, "", "UNIFORMLY DISTRIBUTED LOAD"},
    {kOverhanging, "", "UNIFORMLY DISTRIBUTED LOAD ON OVERHANG"},
    {kOverhanging, "", "CONCENTRATED LOAD AT END OF OVERHANG"},
    {kOverhanging, "", "UNIFORMLY DISTRIBUTED LOAD BETWEEN SUPPORTS"},
    {kOverhanging, "", "CONCENTRATED LOAD AT ANY POINT BETWEEN SUPPORTS"},
    {kContinuous, "", "UNIFORM LOAD ON ONE SPAN"},
    {kContinuous, "", "CONCENTRATED LOAD AT CENTER OF ONE SPAN"},
    {kContinuous, "", "CONCENTRATED LOAD AT ANY POINT"},
    {kBeam, "", "UNIFORMLY DISTRIBUTED LOAD AND VARIABLE END MOMENTS"},
    {kBeam, "", "CONCENTRATED LOAD AT CENTER AND VARIABLE END MOMENTS"},
}};

bool isLetter(std::string_view answer, char capital) {
  return answer.size() == 1 && (answer[0] == capital || answer[0] == capital + ('a' - 'A'));
}

// Steps from the weight question (when `askWeight`) or the designation on.
void askFromWeight(Console& console, Problem& problem, bool askWeight) {
  for (;;) {
    if (askWeight) {
      problem.includeWeight =
          isLetter(askText(console, kWeightPrompt, PromptForm::Question), 'Y') ? 1 : 0;
    }
    problem.designation.clear();
    problem.designation = askText(console, kDesignationPrompt, PromptForm::Question);
    // Any whole number is a load type or leads back; 1.5 is asked again.
    const std::int32_t loadType = askWholeNumber(console, kLoadTypePrompt, PromptForm::Question);
    if (loadType >= 1 && loadType <= 33) {
      problem.loadType = static_cast<std::int16_t>(loadType);
      break;
    }
    askWeight = true;  // an unknown load type leads back to the weight question
  }

  const std::string_view yieldPrompt = problem.metric == 1 ? kYieldPromptMpa : kYieldPromptKsi;
  problem.Fy = askReal(console, yieldPrompt, PromptForm::Question);
  // The required section modulus divides by Fy and Lc takes its root.
  while (!(problem.Fy > 0.0f)) {
    putLine(console, "The yield strength must be greater than zero.");
    problem.Fy = askReal(console, yieldPrompt, PromptForm::Question);
  }

  showScreenHeading(console, false);
  const CaseLines lines = caseLinesOf(problem.loadType, problem.Fy, problem.metric);
  problem.caseLine1 = lines.line1;
  centreOnScreen(console, problem.caseLine1);
  problem.caseLine2 = lines.line2;
  if (!problem.caseLine2.empty()) centreOnScreen(console, problem.caseLine2);
  problem.caseLine3 = lines.line3;
  centreOnScreen(console, problem.caseLine3);

  askLoadQuantities(console, problem);
}

}  // namespace

CaseLines caseLinesOf(int loadType, float Fy, int metric) {
  const LoadCase& lc = kCases[static_cast<std::size_t>(loadType)];
  CaseLines lines;
  lines.line1 = "Load Case";
  lines.line1 += numberText(static_cast<float>(loadType));
  lines.line1 += lc.group;
  lines.line1 += numberText(Fy);
  lines.line1 += metric == 1 ? " MPa" : " KSI";
  lines.line2 = lc.support;
  lines.line3 = lc.description;
  return lines;
}

void askProblemFromTop(Console& console, Problem& problem) {
  showScreenHeading(console, true);
  const std::string company = askText(console, kCompanyPrompt, PromptForm::Plain);
  problem.engineer = askText(console, kEngineerPrompt, PromptForm::Plain);
  problem.companyLine = "  Company: " + company;
  const std::string title = askText(console, kTitlePrompt, PromptForm::Plain);
  problem.date = askText(console, kDatePrompt, PromptForm::Plain);
  problem.titleLine = "  Title  : " + title;
  problem.metric = isLetter(askText(console, kUnitsPrompt, PromptForm::Question), 'M') ? 1 : 0;
  askFromWeight(console, problem, true);
}

void askProblemFromDesignation(Console& console, Problem& problem) {
  askFromWeight(console, problem, false);
}

}  // namespace torva
