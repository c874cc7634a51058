#include "console/TerminalBackEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "console/KeyDecoder.h"
#include "console/Screen.h"
#include "console/Utf8Text.h"

namespace torva {

namespace {

constexpr int kEscapeWaitMs = 30;
constexpr int kMinimumRows = 25;

// The signals whose default action ends the program, besides the real-time
// ones (SIGRTMIN..SIGRTMAX). SIGKILL cannot be caught.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,   SIGTRAP, SIGABRT,
                                  SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV,  SIGUSR2, SIGPIPE,
                                  SIGALRM, SIGTERM, SIGXCPU,   SIGXFSZ,  SIGIO,   SIGPROF,
                                  SIGSYS,  SIGPWR,  SIGVTALRM, SIGSTKFLT};

// What the signal handlers need, run-wide as the terminal is: the settings
// to put back and to take again, whether a scroll region must be left, and
// the pipe that tells the read loop to draw the screen again.
struct TerminalSignals {
  struct termios saved {};
  struct termios raw {};
  volatile std::sig_atomic_t rawModeOn = 0;
  volatile std::sig_atomic_t scrollRegion = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  // Only touched outside the handlers (and with the signals blocked).
  struct sigaction previous[NSIG] {};
  bool handled[NSIG] = {};
};
TerminalSignals terminalSignals;

void writeAll(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; nothing more to do
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

// The terminal as it was before the run: settings, scroll region, cursor
// shown, a line of its own for what comes next. Async-signal-safe.
void leaveRawMode() {
  if (!terminalSignals.rawModeOn) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &terminalSignals.saved);
  if (terminalSignals.scrollRegion) writeAll(kEndScrollRegion, sizeof kEndScrollRegion - 1);
  constexpr char kShowCursor[] = "\x1b[?25h\r\n";
  writeAll(kShowCursor, sizeof kShowCursor - 1);
}

// Tells the read loop to fit the screen to the terminal. Async-signal-safe.
void wakeReadLoop() {
  if (terminalSignals.wakeWrite < 0) return;
  const char note = '!';
  if (::write(terminalSignals.wakeWrite, &note, 1) < 0) {
    // The pipe is full: a redraw is already due.
  }
}

// Raw mode again after a stop, and the screen to be drawn again.
// Async-signal-safe.
void takeRawModeAgain() {
  if (!terminalSignals.rawModeOn) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &terminalSignals.raw);
  wakeReadLoop();
}

void setDefaultAction(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
}

extern "C" void endBySignal(int signal) {
  leaveRawMode();
  terminalSignals.rawModeOn = 0;
  // The default action acts once this handler returns and the signal is
  // unblocked: the program ends with the signal's own status.
  setDefaultAction(signal);
  raise(signal);
}

extern "C" void stopBySignal(int signal) {
  const int savedErrno = errno;
  leaveRawMode();
  setDefaultAction(signal);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(signal);  // stopped here until SIGCONT, whose handler takes raw mode again
  // A stop that did not happen (the kernel discards it in a process group
  // without a parent shell) leaves nothing for SIGCONT to mend.
  takeRawModeAgain();
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  struct sigaction again {};
  again.sa_handler = stopBySignal;
  sigemptyset(&again.sa_mask);
  again.sa_flags = SA_RESTART;
  sigaction(signal, &again, nullptr);
  errno = savedErrno;
}

extern "C" void resumeBySignal(int /*signal*/) {
  const int savedErrno = errno;
  takeRawModeAgain();
  errno = savedErrno;
}

extern "C" void noteResize(int /*signal*/) {
  const int savedErrno = errno;
  wakeReadLoop();
  errno = savedErrno;
}

// Every signal that gets a handler here, with its handler.
template <typename Visit>
void forEachSignal(Visit visit) {
  for (const int signal : kEndingSignals) visit(signal, endBySignal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal, endBySignal);
  visit(SIGTSTP, stopBySignal);
  visit(SIGCONT, resumeBySignal);
  visit(SIGWINCH, noteResize);
}

sigset_t handledSignals() {
  sigset_t set;
  sigemptyset(&set);
  forEachSignal([&](int signal, void (*)(int)) { sigaddset(&set, signal); });
  return set;
}

// A signal the program was started to ignore stays ignored, and one that
// has a handler already (a sanitizer's) keeps it.
void installHandlers() {
  forEachSignal([](int signal, void (*handler)(int)) {
    struct sigaction& previous = terminalSignals.previous[signal];
    sigaction(signal, nullptr, &previous);
    if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = handler;
    // An ending signal blocks all others while the terminal is put back.
    if (handler == endBySignal) {
      sigfillset(&action.sa_mask);
    } else {
      sigemptyset(&action.sa_mask);
    }
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
    terminalSignals.handled[signal] = true;
  });
}

void removeHandlers() {
  forEachSignal([](int signal, void (*)(int)) {
    if (!terminalSignals.handled[signal]) return;
    sigaction(signal, &terminalSignals.previous[signal], nullptr);
    terminalSignals.handled[signal] = false;
  });
}

void closeWakePipe() {
  for (int* end : {&terminalSignals.wakeRead, &terminalSignals.wakeWrite}) {
    if (*end >= 0) ::close(*end);
    *end = -1;
  }
}

// The terminal shows UTF-8 unless the locale says otherwise.
bool localeIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string text(value);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
  }
  return false;
}

// The terminal's columns and rows; false when it does not say.
bool terminalSize(int& columns, int& rows) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return false;
  }
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

}  // namespace

TerminalBackEnd::TerminalBackEnd() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
  if (tcgetattr(STDIN_FILENO, &terminalSignals.saved) != 0) return;
  struct termios raw = terminalSignals.saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Ctrl-Z is an ordinary (ignored) control key here; Ctrl-C and the quit
  // key still end the run.
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  terminalSignals.raw = raw;

  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) return;
  terminalSignals.wakeRead = wake[0];
  terminalSignals.wakeWrite = wake[1];

  const sigset_t handled = handledSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &handled, &before);
  installHandlers();
  terminalSignals.rawModeOn = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    terminalSignals.rawModeOn = 0;
    removeHandlers();
    closeWakePipe();
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return;
  }
  active_ = true;
  sigprocmask(SIG_SETMASK, &before, nullptr);

  int columns = Screen::kColumns;
  int height = kMinimumRows;
  if (terminalSize(columns, height)) {
    rows_ = std::clamp(height, kMinimumRows, Screen::kMaxRows);
  }
  utf8_ = localeIsUtf8();
  output_ = TerminalOutput(utf8_);
  fitToTerminal();
  ok_ = true;
}

TerminalBackEnd::~TerminalBackEnd() { restore(); }

void TerminalBackEnd::restore() {
  if (!active_) return;
  output_.leave();
  flush();
  // No handler runs between the settings given back and the actions
  // given back; a signal that comes meanwhile acts afterwards.
  const sigset_t handled = handledSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &handled, &before);
  tcsetattr(STDIN_FILENO, TCSANOW, &terminalSignals.saved);
  terminalSignals.rawModeOn = 0;
  terminalSignals.scrollRegion = 0;
  removeHandlers();
  closeWakePipe();
  sigprocmask(SIG_SETMASK, &before, nullptr);
  active_ = false;
}

void TerminalBackEnd::flush() {
  const std::string bytes = output_.take();
  writeAll(bytes.data(), bytes.size());
}

void TerminalBackEnd::fitToTerminal() {
  int columns = Screen::kColumns;
  int height = rows_;
  terminalSize(columns, height);  // unknown: taken as large enough
  output_.take();                 // what was not written yet: the redraw has it all
  const bool fits = columns >= Screen::kColumns && height >= rows_;
  if (fits) {
    output_.fitScrolling(rows_, height);
    if (model_ != nullptr) {
      output_.paint(*model_);
    } else {
      output_.clear();
    }
  } else {
    output_.fitScrolling(height, height);  // no region on a terminal this small
    output_.notice(windowNotice(columns, height, rows_));
  }
  tooSmall_ = !fits;
  terminalSignals.scrollRegion = output_.scrollRegionSet() ? 1 : 0;
  flush();
}

bool TerminalBackEnd::inputWithin(int milliseconds) {
  pollfd waiting[2] = {{STDIN_FILENO, POLLIN, 0}, {terminalSignals.wakeRead, POLLIN, 0}};
  const nfds_t count = terminalSignals.wakeRead >= 0 ? 2 : 1;
  for (;;) {
    const int ready = ::poll(waiting, count, milliseconds);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return true;  // the read that follows reports the fault as end of input
    }
    if (count == 2 && waiting[1].revents != 0) {
      char notes[64];
      while (::read(terminalSignals.wakeRead, notes, sizeof notes) > 0) {
      }
      fitToTerminal();
      continue;
    }
    return waiting[0].revents != 0;
  }
}

bool TerminalBackEnd::readMore() {
  if (ended_) return false;
  char buffer[64];
  for (;;) {
    if (!inputWithin(-1)) continue;
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      input_.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    ended_ = true;
    return false;
  }
}

bool TerminalBackEnd::readKey(std::string& key) {
  for (;;) {
    if (!input_.empty()) {
      DecodedKey decoded = decodeKey(input_, false, utf8_);
      if (decoded.used == 0) {
        // The start of a sequence: the rest follows at once, or never.
        if (!ended_ && inputWithin(kEscapeWaitMs) && readMore()) continue;
        decoded = decodeKey(input_, true, utf8_);
      }
      input_.erase(0, decoded.used);
      key = decoded.key;
      return true;
    }
    if (!readMore()) return false;
  }
}

bool TerminalBackEnd::readLine(std::string& /*line*/) { return false; }

}  // namespace torva
