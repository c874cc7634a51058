#include "app/DesignRun.h"

#include "report/ShownRow.h"

namespace torva {

namespace {

DesignOutcome shownOrNotFinite(DesignOutcome outcome, const Session& session) {
  if (outcome == DesignOutcome::Selected &&
      !resultsCanBeShown(session.problem, session.candidates)) {
    return DesignOutcome::NotFinite;
  }
  return outcome;
}

}  // namespace

DesignOutcome designProblem(Session& session) {
  return shownOrNotFinite(designPass(session.problem, session.table, kFirstBeamWeight,
                                     session.loads, session.selection, session.candidates),
                          session);
}

DesignOutcome designMoreBeams(Session& session) {
  return shownOrNotFinite(selectMoreBeams(session.problem, session.table, session.loads,
                                          session.selection, session.candidates),
                          session);
}

}  // namespace torva
