#include "report/ChosenBeam.h"

#include "analysis/CombinedBeam.h"
#include "analysis/LoadType.h"
#include "analysis/Steel.h"
#include "selection/OwnWeight.h"

namespace torva {

bool solveChosenBeam(const Problem& problem, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message) {
  chosen = ChosenBeam{};
  const LoadType* type = findLoadType(problem.loadType);
  if (type == nullptr) {
    message = "load type " + std::to_string(problem.loadType) +
              " is not one of the 33 beam diagrams; choose a load type from 1 to 33";
    return false;
  }
  const float weight = includedOwnWeight(problem, section);

  ChosenBeam solved;
  solved.section = trimmedDesignation(section.section);
  solved.Ix = static_cast<double>(section.Ix);
  solved.ownWeight = static_cast<double>(weight);
  solved.classicDeflection = type->deflection != nullptr;
  solved.beam = beamModelOf(problem, weight);
  std::string fault;
  if (!solveBeam(solved.beam, kClassicE * solved.Ix, solved.solution, fault)) {
    message = "the beam model cannot solve this beam: " + fault;
    return false;
  }
  solved.extremes = beamExtremes(solved.solution);
  chosen = std::move(solved);
  return true;
}

bool solveChosenBeam(std::span<const Problem> rows, const BeamRecord& section, ChosenBeam& chosen,
                     std::string& message) {
  if (rows.size() == 1) return solveChosenBeam(rows.front(), section, chosen, message);
  chosen = ChosenBeam{};
  for (const Problem& row : rows) {
    if (findLoadType(row.loadType) == nullptr) {
      message = "load type " + std::to_string(row.loadType) +
                " is not one of the 33 beam diagrams; choose a load type from 1 to 33";
      return false;
    }
  }
  const Problem& lead = rows.front();
  const float weight = includedOwnWeight(lead, section);
  CombinedBeam combined;
  superposeRows(rows, combined);

  ChosenBeam solved;
  solved.section = trimmedDesignation(section.section);
  solved.Ix = static_cast<double>(section.Ix);
  solved.ownWeight = static_cast<double>(weight);
  solved.classicDeflection = false;  // the classic table has no formula for a sum of rows
  for (const Problem& row : rows) {
    if (!solved.loadTypes.empty()) solved.loadTypes += '+';
    solved.loadTypes += std::to_string(row.loadType);
  }
  solved.beam = combined.applied;
  addOwnWeight(solved.beam, weight);
  std::string fault;
  if (!solveBeam(solved.beam, kClassicE * solved.Ix, solved.solution, fault)) {
    message = "the beam model cannot solve this beam: " + fault;
    return false;
  }
  solved.extremes = beamExtremes(solved.solution);
  chosen = std::move(solved);
  return true;
}

bool solveChosenBeam(const LoadedBeam& beam, const Problem& lead, const BeamRecord& section,
                     ChosenBeam& chosen, std::string& message) {
  chosen = ChosenBeam{};
  const float weight = includedOwnWeight(lead, section);
  ChosenBeam solved;
  solved.section = trimmedDesignation(section.section);
  solved.Ix = static_cast<double>(section.Ix);
  solved.ownWeight = static_cast<double>(weight);
  solved.classicDeflection = false;
  solved.loadTypes = "beam";
  solved.beam = beamDefinitionOf(beam);
  addOwnWeight(solved.beam, weight);
  std::string fault;
  if (!solveBeam(solved.beam, kClassicE * solved.Ix, solved.solution, fault)) {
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
