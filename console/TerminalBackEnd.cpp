#include "console/TerminalBackEnd.h"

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
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the signal handler needs: the settings to put back. Run-wide, as
// the terminal is.
struct termios savedSettings;
volatile std::sig_atomic_t rawModeOn = 0;
struct sigaction previousActions[3];

extern "C" void restoreOnSignal(int signal) {
  if (rawModeOn) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    constexpr char kShowCursor[] = "\x1b[?25h\r\n";
    if (write(STDOUT_FILENO, kShowCursor, sizeof kShowCursor - 1) < 0) {
    }
  }
  // SA_RESETHAND has put the default action back; it acts once this
  // handler returns and the signal is unblocked.
  raise(signal);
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

bool inputWithin(int milliseconds) {
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&waiting, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

}  // namespace

TerminalBackEnd::TerminalBackEnd() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
  if (tcgetattr(STDIN_FILENO, &savedSettings) != 0) return;
  struct termios raw = savedSettings;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Ctrl-Z would stop the program with the terminal still raw; it is an
  // ordinary (ignored) control key here. Ctrl-C still ends the run.
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;

  struct sigaction action {};
  action.sa_handler = restoreOnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < 3; ++i) {
    sigaction(kSignals[i], nullptr, &previousActions[i]);
    // A signal the program was started to ignore stays ignored.
    if (previousActions[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
  rawModeOn = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    rawModeOn = 0;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previousActions[i], nullptr);
    return;
  }
  active_ = true;

  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) {
    rows_ = std::clamp(static_cast<int>(size.ws_row), 1, Screen::kMaxRows);
  }
  utf8_ = localeIsUtf8();
  output_ = TerminalOutput(utf8_);
  output_.clear();
  flush();
  ok_ = true;
}

TerminalBackEnd::~TerminalBackEnd() { restore(); }

void TerminalBackEnd::restore() {
  if (!active_) return;
  output_.leave();
  flush();
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  rawModeOn = 0;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previousActions[i], nullptr);
  active_ = false;
}

void TerminalBackEnd::flush() {
  const std::string bytes = output_.take();
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; nothing more to do
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool TerminalBackEnd::readMore() {
  if (ended_) return false;
  char buffer[64];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      input_.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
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

bool TerminalBackEnd::readLine(std::string& line) {
  line.clear();
  std::string key;
  while (readKey(key)) {
    if (key == "\r" || key == "\n") return true;
    if (key[0] != '\0' && isShownChar(firstCharacter(key).code)) line += key;
  }
  return false;
}

}  // namespace torva
