/*
 * Connects the session to the design function: it gathers the beam, the tables and the criteria,
 * and keeps the result in session.design. Both the first design and each further group pass
 * through one check that turns a selected result which cannot be shown into NotFinite.
 */
#include "app/DesignRun.h"

#include "report/DesignView.h"
#include "selection/WebCriteria.h"

namespace torva {

namespace {

DesignOutcome shownOrNotFinite(DesignOutcome outcome, Session& session) {
  // Other outcomes pass unchanged and keep their own fault text. Here the stored outcome is
  // changed as well, so that session.design and the returned value agree.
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

BeamToDesign sessionBeam(const Session& session) {
  BeamToDesign beam = beamOf(session.problem, session.options.source);
  if (session.options.beam) {
    // The problem's own sources are cleared so they cannot apply on top of those of the loads.
    beam.sources = {};  // each load of the beam has its own
    beam.beam = &session.beam;
  }
  return beam;
}

BeamAnswers beamAnswersOf(Session& session) {
  if (!session.options.beam) return {};
  return {&session.beam, session.options.source};
}

DesignTables sessionTables(const Session& session) {
  return {&session.table, loadedProperties(session.properties)};
}

DesignOutcome designProblem(Session& session, std::size_t pageRows) {
  session.design =
      designBeam(sessionBeam(session), sessionTables(session), session.options.criteria, pageRows);
  return shownOrNotFinite(session.design.outcome, session);
}

DesignOutcome designNextGroup(Session& session, std::size_t pageRows) {
  return shownOrNotFinite(
      designMoreBeams(sessionBeam(session), sessionTables(session), session.design, pageRows),
      session);
}

}  // namespace torva
