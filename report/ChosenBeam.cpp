#include "report/ChosenBeam.h"

#include "analysis/LoadType.h"

namespace torva {

namespace {

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace

bool solveChosenBeam(const Problem& problem, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message) {
  chosen = ChosenBeam{};
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) {
    message = "load type " + std::to_string(problem.loadType) +
              " is not one of the 33 beam diagrams; choose a load type from 1 to 33";
    return false;
  }
  float weight = 0;
  if (problem.includeWeight == 1) sectionWeight(sectionText(section.section), weight);

  ChosenBeam solved;
  solved.section = trimmed(sectionText(section.section));
  solved.Ix = static_cast<double>(section.Ix);
  solved.ownWeight = static_cast<double>(weight);
  solved.classicDeflection = type->deflection != nullptr;
  solved.beam = beamModelOf(problem, weight);
  std::string fault;
  if (!solveBeam(solved.beam, kDiagramE * solved.Ix, solved.solution, fault)) {
    message = "the beam model cannot solve this beam: " + fault;
    return false;
  }
  solved.extremes = beamExtremes(solved.solution);
  chosen = std::move(solved);
  return true;
}

bool problemReactions(const Problem& problem, const BeamRecord& section,
                      std::vector<SupportReaction>& reactions, std::string& message) {
  reactions.clear();
  ChosenBeam chosen;
  if (!solveChosenBeam(problem, section, chosen, message)) return false;
  reactions = chosen.solution.reactions;
  return true;
}

}  // namespace torva
