#include "io/EndingSignals.h"

#include <pthread.h>

#include "io/WholeFile.h"

namespace torva {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void removeOutputsAndEnd(int signal) {
  removeUnfinishedOutputs();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t set = endingSignals();
  pthread_sigmask(SIG_BLOCK, &set, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void removeUnfinishedOutputsAtEndingSignals() {
  struct sigaction action {};
  action.sa_handler = removeOutputsAndEnd;
  sigemptyset(&action.sa_mask);
  // The others wait while one removes the files.
  action.sa_mask = endingSignals();
  for (const int signal : kEndingSignals) {
    // A signal ignored from the start (a job started in the background by
    // a shell without job control) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace torva
