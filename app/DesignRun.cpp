#include "app/DesignRun.h"

#include "report/DesignView.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

DesignOutcome shownOrNotFinite(DesignOutcome outcome, Session& session) {
  if (outcome == DesignOutcome::Selected && !designCanBeShown(session.problem, session.design)) {
    session.design.outcome = DesignOutcome::NotFinite;
    session.design.fault.clear();
    return DesignOutcome::NotFinite;
  }
  return outcome;
}

}  // namespace

bool loadRunProperties(const RunOptions& options, const BeamTable& table, SectionTable& properties,
                       std::string& failure) {
  const DesignCriteria& criteria = options.criteria;
  const bool needed = criteria.method == DesignMethod::Aisc360 ||
                      (criteriaGiven(criteria) && webChecksInForce(criteria));
  std::string why;
  if (loadSectionTableFor(table, properties, why)) return true;
  properties = SectionTable{};
  if (!needed) return true;
  failure = why;
  return false;
}

const SectionTable* loadedProperties(const SectionTable& properties) {
  return properties.sections.empty() ? nullptr : &properties;
}

DesignTables sessionTables(const Session& session) {
  return {&session.table, loadedProperties(session.properties)};
}

DesignOutcome designProblem(Session& session, std::size_t pageRows) {
  session.design = designBeam(beamOf(session.problem), sessionTables(session),
                              session.options.criteria, pageRows);
  return shownOrNotFinite(session.design.outcome, session);
}

DesignOutcome designNextGroup(Session& session, std::size_t pageRows) {
  return shownOrNotFinite(
      designMoreBeams(beamOf(session.problem), sessionTables(session), session.design, pageRows),
      session);
}

}  // namespace torva
