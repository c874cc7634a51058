// The signals that end a run from outside - SIGINT (Ctrl-C), SIGTERM,
// SIGHUP (a closed terminal) and SIGQUIT - and what the program does so that
// no file it writes is left half written by one:
//   - an append that must go in whole (the printer file's) holds them off
//     while it writes and, should it fail, cuts back; a signal that came
//     meanwhile ends the run right after, the file whole;
//   - a run that writes whole-file outputs (io/WholeFile.h) removes their
//     scratch files when such a signal ends it.
// SIGXFSZ (a file grown past the size limit) is ignored by the program, so
// that such a write fails and is undone like any other.
#pragma once

#include <csignal>

namespace torva {

// Holds the ending signals off for its lifetime, from the thread that made
// it; a signal that came meanwhile is delivered when it goes.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

// From now on an ending signal first removes the scratch file of every
// unfinished whole-file output (removeUnfinishedOutputs), then ends the
// program by its default action, with that signal's status. For a run
// without the full-screen terminal, whose back end takes these signals
// itself. A signal ignored when the run began stays ignored. Never fails.
void removeUnfinishedOutputsAtEndingSignals();

// Ignores SIGXFSZ for the rest of the run. Never fails.
void ignoreFileSizeSignal();

}  // namespace torva
