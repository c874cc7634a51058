/*
 * Asks the questions that fill a Problem and shows the case title screen between them. Both entry
 * points end in askFromWeight, which either takes the user's own beam or repeats its questions
 * until the load type is from 1 to 33. The yield strength is settled before the title screen,
 * because the case lines are made from it, and the loads are asked under that screen. Answers go
 * straight into the caller's Problem, so a dialogue cut short by InputEnded leaves it partly
 * filled.
 */
#include "app/ProblemDialogue.h"

#include <array>
#include <cstdint>

#include "analysis/LoadRules.h"
#include "analysis/LoadType.h"
#include "app/BeamEntry.h"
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

// Exactly one character, in either case: "M" and "m" match, while "MM", "metric" and an empty
// answer do not. The size is checked first, so answer[0] is not read from an empty view.
bool isLetter(std::string_view answer, char capital) {
  return answer.size() == 1 && (answer[0] == capital || answer[0] == capital + ('a' - 'A'));
}

// The yield strength, as the classic dialogue asks it.
void askYieldStrength(Console& console, Problem& problem) {
  const std::string_view yieldPrompt = problem.metric == 1 ? kYieldPromptMpa : kYieldPromptKsi;
  // Only the yield strengths of rolled steel: 345 typed in English units
  // is a figure in MPa, and would design a beam for a steel no shape has.
  problem.Fy = askReal(console, yieldPrompt, PromptForm::Question);
  // An empty fault means that the figure is within range, and it ends the loop. Fy is still as
  // typed here, so the check needs the units: 345 is refused in ksi and taken in MPa.
  for (std::string fault = yieldStrengthFault(problem.Fy, problem.metric); !fault.empty();
       fault = yieldStrengthFault(problem.Fy, problem.metric)) {
    putLine(console, fault);
    problem.Fy = askReal(console, yieldPrompt, PromptForm::Question);
  }
}

// A beam of the user's choice from the designation's answer on.
void askBeam(Console& console, Problem& problem, const BeamAnswers& answers) {
  LoadedBeam& beam = *answers.beam;
  problem.loadType = 0;
  // Quantities left by the previous problem are cleared before the supports and loads are asked,
  // so that the clearing cannot wipe what those questions store.
  for (int q = 0; q < kQuantityCount; ++q) quantityField(problem, static_cast<Quantity>(q)) = 0.0f;
  askBeamSupports(console, problem, beam);
  askYieldStrength(console, problem);
  showScreenHeading(console, false);
  // The first two lines are shown before the loads are known; the third depends on the loads and
  // is made at the end.
  BeamCaseLines lines = caseLinesOfBeam(beam, problem.Fy, problem.metric);
  problem.caseLine1 = lines.line1;
  centreOnScreen(console, problem.caseLine1);
  problem.caseLine2 = lines.line2;
  centreOnScreen(console, problem.caseLine2);
  const double typedLength = beam.length;
  askBeamLoads(console, problem, beam, answers.source);
  // The loads' count for the report; the length as it was typed.
  LoadedBeam typed = beam;
  typed.length = typedLength;
  problem.caseLine3 = caseLinesOfBeam(typed, problem.Fy, problem.metric).line3;
}

// Steps from the weight question (when `askWeight`) or the designation on.
void askFromWeight(Console& console, Problem& problem, bool askWeight, const BeamAnswers& answers) {
  if (answers.beam != nullptr) {
    if (askWeight) {
      problem.includeWeight =
          isLetter(askText(console, kWeightPrompt, PromptForm::Question), 'Y') ? 1 : 0;
    }
    // Emptied before the question, so that input ending there does not leave the last problem's
    // designation standing.
    problem.designation.clear();
    problem.designation = askText(console, kDesignationPrompt, PromptForm::Question);
    askBeam(console, problem, answers);
    return;
  }
  for (;;) {
    if (askWeight) {
      problem.includeWeight =
          isLetter(askText(console, kWeightPrompt, PromptForm::Question), 'Y') ? 1 : 0;
    }
    problem.designation.clear();
    problem.designation = askText(console, kDesignationPrompt, PromptForm::Question);
    // Any whole number is a load type or leads back; 1.5 is asked again.
    const std::int32_t loadType = askWholeNumber(console, kLoadTypePrompt, PromptForm::Question);
    // The range is tested at 32 bits before the narrowing: 99999 does not fit in 16 bits and would
    // turn into another number.
    if (loadType >= 1 && loadType <= 33) {
      problem.loadType = static_cast<std::int16_t>(loadType);
      break;
    }
    askWeight = true;  // an unknown load type leads back to the weight question
  }

  askYieldStrength(console, problem);

  showScreenHeading(console, false);
  const CaseLines lines = caseLinesOf(problem.loadType, problem.Fy, problem.metric);
  problem.caseLine1 = lines.line1;
  centreOnScreen(console, problem.caseLine1);
  problem.caseLine2 = lines.line2;
  // A case without a second line gets no blank row; its third line follows the first.
  if (!problem.caseLine2.empty()) centreOnScreen(console, problem.caseLine2);
  problem.caseLine3 = lines.line3;
  centreOnScreen(console, problem.caseLine3);

  askLoadQuantities(console, problem);
}

}  // namespace

void askProblemFromTop(Console& console, Problem& problem, const BeamAnswers& beam) {
  showScreenHeading(console, true);
  const std::string company = askText(console, kCompanyPrompt, PromptForm::Plain);
  problem.engineer = askText(console, kEngineerPrompt, PromptForm::Plain);
  problem.companyLine = "  Company: " + company;
  const std::string title = askText(console, kTitlePrompt, PromptForm::Plain);
  problem.date = askText(console, kDatePrompt, PromptForm::Plain);
  problem.titleLine = "  Title  : " + title;
  // Anything but M or m means English units, so even "SI" gives 0.
  problem.metric = isLetter(askText(console, kUnitsPrompt, PromptForm::Question), 'M') ? 1 : 0;
  askFromWeight(console, problem, true, beam);
}

void askProblemFromDesignation(Console& console, Problem& problem, const BeamAnswers& beam) {
  askFromWeight(console, problem, false, beam);
}

}  // namespace torva
