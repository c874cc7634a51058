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

const SectionTable* loadedProperties(const SectionTable& properties) {
  return properties.sections.empty() ? nullptr : &properties;
}

DesignTables sessionTables(const Session& session) {
  return {&session.table, loadedProperties(session.properties)};
}

DesignOutcome designProblem(Session& session, std::size_t pageRows) {
  session.design = designBeam(beamOf(session.problem, session.options.source),
                              sessionTables(session), session.options.criteria, pageRows);
  return shownOrNotFinite(session.design.outcome, session);
}

DesignOutcome designNextGroup(Session& session, std::size_t pageRows) {
  return shownOrNotFinite(designMoreBeams(beamOf(session.problem, session.options.source),
                                          sessionTables(session), session.design, pageRows),
                          session);
}

}  // namespace torva
