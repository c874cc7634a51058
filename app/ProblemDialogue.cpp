#include "app/ProblemDialogue.h"

#include <array>
#include <cstdint>

#include "analysis/LoadRules.h"
#include "analysis/LoadType.h"
#include "app/LoadEntry.h"
#include "app/ScreenHeading.h"
#include "console/LineDevice.h"
#include "console/NumberText.h"
#include "console/TextRoutines.h"
#include "report/CaseLines.h"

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
  // Only the yield strengths of rolled steel: 345 typed in English units
  // is a figure in MPa, and would design a beam for a steel no shape has.
  problem.Fy = askReal(console, yieldPrompt, PromptForm::Question);
  for (std::string fault = yieldStrengthFault(problem.Fy, problem.metric); !fault.empty();
       fault = yieldStrengthFault(problem.Fy, problem.metric)) {
    putLine(console, fault);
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
