// TORVA: allowable-stress design of rolled steel beams.
//
// With a terminal on stdin and stdout the program runs full screen; with
// piped input it reads one line per answer and per key and writes the
// screen as plain text. End of input ends the run at once (status 3); so
// does screen output that cannot be written to stdout (status 4). Given a
// schedule file it designs the file's beams instead, without a question
// (app/ScheduleRun.h).

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ProgramFlow.h"
#include "app/ScheduleRun.h"
#include "app/Session.h"
#include "console/AnswerRecorder.h"
#include "console/Console.h"
#include "console/StreamBackEnd.h"
#include "console/TerminalBackEnd.h"
#include "report/PrinterFile.h"

namespace {

// The run-wide records.
torva::Session session;

}  // namespace

int main(int argc, char** argv) {
  const torva::CommandLine commandLine = torva::parseCommandLine(argc, argv, session.options);
  if (!commandLine.run) {
    std::fputs(commandLine.output.c_str(), stdout);
    std::fputs(commandLine.error.c_str(), stderr);
    return commandLine.status;
  }

  if (!session.options.schedule.empty()) {
    std::string failure;
    // The AISC 360 check needs the properties table beside it, as the dialogue does.
    const bool aisc = session.options.criteria.method == torva::DesignMethod::Aisc360;
    if (!torva::openBeamTable(session.table, argv[0] ? argv[0] : "", failure) ||
        !torva::loadBeamIndex(session.table, failure) ||
        (aisc && !torva::loadSectionTableFor(session.table, session.properties, failure))) {
      std::fprintf(stderr, "torva: %s\n", failure.c_str());
      return torva::kScheduleUnreadable;
    }
    torva::PrinterFile printer("TORVA.PRN");
    return torva::runSchedule(session.options, session.table, printer, stdout, stderr,
                              isatty(STDERR_FILENO) != 0, aisc ? &session.properties : nullptr);
  }

  // The record is opened before the terminal is taken, so that a file that
  // cannot serve ends the run before the first screen.
  torva::AnswerRecorder recorder;
  if (session.options.recordFile) {
    std::string fault;
    if (!recorder.open(*session.options.recordFile, STDIN_FILENO, fault)) {
      std::fprintf(stderr, "torva: %s\n", fault.c_str());
      return 2;
    }
  }
  // A record that failed during the run is said once, at its end.
  const auto sayRecordFault = [&recorder] {
    if (!recorder.fault().empty()) std::fprintf(stderr, "torva: %s\n", recorder.fault().c_str());
  };

  std::unique_ptr<torva::ConsoleBackEnd> backEnd;
  torva::TerminalBackEnd* terminalBackEnd = nullptr;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    auto terminal = std::make_unique<torva::TerminalBackEnd>();
    if (terminal->ok()) {
      terminalBackEnd = terminal.get();
      backEnd = std::move(terminal);
    }
  }
  if (!backEnd) backEnd = std::make_unique<torva::StreamBackEnd>(stdin, stdout);

  torva::Console console(*backEnd);
  // A redraw after a resize or a resume paints the console's screen.
  if (terminalBackEnd != nullptr) terminalBackEnd->drawFrom(console.screen());
  if (recorder.isOpen()) console.recordInto(&recorder);
  torva::PrinterFile printer("TORVA.PRN");
  std::string failure;
  int status = 0;
  try {
    status = torva::runProgram(console, printer, session, argv[0] ? argv[0] : "", failure);
    backEnd->flush();  // the last screen output must reach stdout too
  } catch (const torva::InputEnded&) {
    backEnd.reset();
    std::fprintf(stderr, "torva: end of input - the run stops here\n");
    sayRecordFault();
    return 3;
  } catch (const torva::OutputLost& lost) {
    backEnd.reset();
    std::fprintf(stderr, "torva: cannot write the screen to stdout - %s\n", lost.what());
    sayRecordFault();
    return 4;
  }
  backEnd.reset();  // gives the terminal back before anything more is said
  if (status != 0) std::fprintf(stderr, "torva: %s\n", failure.c_str());
  sayRecordFault();
  return status;
}
