// TORVA: allowable-stress design of rolled steel beams.
//
// With a terminal on stdin and stdout the program runs full screen; with
// piped input it reads one line per answer and per key and writes the
// screen as plain text. End of input ends the run at once (status 3); so
// does screen output that cannot be written to stdout (status 4). Given a
// schedule file it designs the file's beams instead, without a question
// (app/ScheduleRun.h). Piped input that begins with the first line of a
// record runs under the options the record names (app/ReplayOptions.h).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesignRun.h"
#include "app/ProgramFlow.h"
#include "app/ReplayOptions.h"
#include "app/ScheduleRun.h"
#include "app/Session.h"
#include "console/AnswerRecorder.h"
#include "console/Console.h"
#include "console/StreamBackEnd.h"
#include "console/TerminalBackEnd.h"
#include "console/VisibleText.h"
#include "io/EndingSignals.h"
#include "io/RunFiles.h"
#include "io/WholeFile.h"
#include "report/PrinterFile.h"
#include "table/TableDescription.h"

namespace {

// The run-wide records.
torva::Session session;

// The reason of a fault line of parseCommandLine, without "torva: " and the
// pointer at --help.
std::string reasonOf(const torva::CommandLine& line) {
  if (line.error.empty()) return "they ask for --help or --version";
  std::string_view reason = line.error;
  if (reason.starts_with("torva: ")) reason.remove_prefix(7);
  for (const std::string_view end : {"\n", " - see torva --help"}) {
    if (reason.ends_with(end)) reason.remove_suffix(end.size());
  }
  return std::string(reason);
}

// A replay: when the first line of piped input is that of a record, the run
// takes the record's options (or says why not) and the line is no answer;
// any other first line goes back to `stream` as the first answer. Fills
// `inForce` with the arguments the run goes on with. Returns false with
// `fault` when the record's options cannot be used.
bool takeRecordedOptions(torva::StreamBackEnd& stream, const char* program,
                         std::vector<std::string>& inForce, std::string& fault) {
  std::string first;
  if (!stream.readLine(first)) return true;
  const std::optional<torva::RecordedOptions> recorded = torva::recordedOptions(first);
  if (!recorded) {
    stream.giveBack(std::move(first));
    return true;
  }
  const std::string cannot = "the record's first line \"" + first + "\" cannot be used: ";
  if (!recorded->fault.empty()) {
    fault =
        cannot + recorded->fault + " - correct the line, or delete it to replay without options";
    return false;
  }
  const torva::ReplayArguments replay = torva::replayArguments(inForce, recorded->arguments);
  if (!replay.note.empty()) torva::writeVisible(stderr, "torva: " + replay.note + "\n");
  if (replay.arguments == inForce) return true;

  std::vector<const char*> argv{program};
  for (const std::string& argument : replay.arguments) argv.push_back(argument.c_str());
  session.options = torva::RunOptions{};
  const torva::CommandLine again =
      torva::parseCommandLine(static_cast<int>(argv.size()), argv.data(), session.options);
  if (!again.run || !session.options.schedule.empty()) {
    fault = cannot + (again.run ? std::string("it names a schedule") : reasonOf(again));
    return false;
  }
  inForce = replay.arguments;
  return true;
}

// A beam table without a check value is named on stderr in every run that
// uses it: damage to it would go unnoticed.
void sayUncheckedTable() {
  if (session.table.loaded && !session.table.checked) {
    torva::writeVisible(stderr, "torva: " + torva::uncheckedTableNotice(session.table) + "\n");
  }
}

// Refuses, before the first screen, an output of the dialogue that would
// destroy a file of the run: the record or the calculation package as the
// printer file TORVA.PRN, as a table the run may read (in each place a beam
// table is looked for, and the properties table beside it), or as each
// other.
bool dialogueOutputsStandApart(const torva::RunOptions& options, std::string_view program,
                               std::string& fault) {
  std::vector<torva::RunFile> kept = {{"TORVA.PRN", "the printer file"}};
  for (const std::string& place : torva::beamTablePlaces(program)) {
    kept.push_back({place, "a beam table"});
    const std::filesystem::path beside = std::filesystem::path(place).parent_path();
    kept.push_back({(beside / torva::kPropertiesName).string(), "a properties table"});
  }
  std::vector<torva::RunFile> outputs;
  if (options.recordFile) outputs.push_back({*options.recordFile, "the record"});
  if (!options.htmlFile.empty()) outputs.push_back({options.htmlFile, "the calculation package"});
  return torva::checkOutputsApart(kept, outputs, fault);
}

// Out of memory where no caller can catch it ends the run through
// std::terminate: a thread of the schedule's pool that cannot be started
// (no room for its stack), raised inside the pool. It is the same fault as
// an allocation that fails and ends the same way: the scratch files of the
// outputs removed (nothing was appended to TORVA.PRN, which takes the
// reports at the end), one line, status 5. Anything else aborts as ever.
[[noreturn]] void endOutOfMemoryOrAbort() {
  bool memory = false;
  if (const std::exception_ptr thrown = std::current_exception()) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
      memory = true;
    } catch (const std::system_error& error) {
      memory = error.code() == std::errc::resource_unavailable_try_again ||
               error.code() == std::errc::not_enough_memory;
    } catch (const std::runtime_error& error) {
      memory = std::string_view(error.what()).starts_with("pthread_create");
    } catch (...) {
    }
  }
  if (!memory) std::abort();
  torva::removeUnfinishedOutputs();
  std::_Exit(torva::sayOutOfMemory(stderr));
}

int run(int argc, char** argv) {
  std::set_terminate(endOutOfMemoryOrAbort);
  // A write past the file size limit fails and is undone like any other,
  // rather than ending the run half written.
  torva::ignoreFileSizeSignal();
  const torva::CommandLine commandLine = torva::parseCommandLine(argc, argv, session.options);
  if (!commandLine.run) {
    torva::writeVisible(stdout, commandLine.output);
    torva::writeVisible(stderr, commandLine.error);
    return commandLine.status;
  }

  if (!session.options.schedule.empty()) {
    std::string failure;
    // The properties table beside it, as the dialogue takes it.
    const torva::TableNeeds needs = torva::tableNeedsOf(session.options);
    if (!torva::loadRunTables(session.table, session.properties, argv[0] ? argv[0] : "", needs,
                              failure)) {
      torva::writeVisible(stderr, "torva: " + failure + "\n");
      return torva::kScheduleUnreadable;
    }
    sayUncheckedTable();
    // A run ended from outside leaves no scratch file of its outputs.
    torva::removeUnfinishedOutputsAtEndingSignals();
    torva::PrinterFile printer("TORVA.PRN");
    return torva::runSchedule(session.options, session.table, printer, stdout, stderr,
                              isatty(STDERR_FILENO) != 0,
                              torva::loadedProperties(session.properties));
  }

  // Piped input may be a record: its first line is read before anything
  // else, so that the options it names are those of the whole run.
  std::vector<std::string> inForce(argv + 1, argv + argc);
  std::unique_ptr<torva::StreamBackEnd> stream;
  if (!isatty(STDIN_FILENO)) {
    stream = std::make_unique<torva::StreamBackEnd>(stdin, stdout);
    std::string fault;
    if (!takeRecordedOptions(*stream, argv[0] ? argv[0] : "torva", inForce, fault)) {
      torva::writeVisible(stderr, "torva: " + fault + "\n");
      return 2;
    }
  }

  // The record is opened before the terminal is taken, so that a file that
  // cannot serve ends the run before the first screen. Its first line names
  // the options in force.
  torva::AnswerRecorder recorder;
  if (std::string fault;
      !dialogueOutputsStandApart(session.options, argv[0] ? argv[0] : "", fault)) {
    torva::writeVisible(stderr, "torva: " + fault + "\n");
    return 2;
  }
  if (session.options.recordFile) {
    std::string fault;
    if (!recorder.open(*session.options.recordFile, STDIN_FILENO, fault)) {
      torva::writeVisible(stderr, "torva: " + fault + "\n");
      return 2;
    }
    recorder.header(torva::recordHeader(torva::keptArguments(inForce)));
  }
  // A record that failed during the run is said once, at its end.
  const auto sayRecordFault = [&recorder] {
    if (!recorder.fault().empty()) torva::writeVisible(stderr, "torva: " + recorder.fault() + "\n");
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
  if (!backEnd) {
    if (stream) {
      backEnd = std::move(stream);
    } else {
      backEnd = std::make_unique<torva::StreamBackEnd>(stdin, stdout);
    }
  }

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
    sayUncheckedTable();
    sayRecordFault();
    return 3;
  } catch (const torva::OutputLost& lost) {
    backEnd.reset();
    torva::writeVisible(
        stderr, std::string("torva: cannot write the screen to stdout - ") + lost.what() + "\n");
    sayUncheckedTable();
    sayRecordFault();
    return 4;
  } catch (const std::bad_alloc&) {
    // Out of memory: the terminal back, the report being printed dropped.
    printer.discard();
    backEnd.reset();
    return torva::sayOutOfMemory(stderr);
  }
  backEnd.reset();  // gives the terminal back before anything more is said
  if (status != 0) torva::writeVisible(stderr, "torva: " + failure + "\n");
  sayUncheckedTable();
  sayRecordFault();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    return torva::sayOutOfMemory(stderr);
  }
}
