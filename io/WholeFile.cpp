/*
 * Reads a file into memory whole, and writes one through a WholeFileOutput: open picks a scratch
 * file beside the target or the target itself, write adds to it, and finish closes it and renames
 * a scratch file into place. abandon closes and unlinks what is unfinished, for a failed step and
 * for the destructor alike. The path of a scratch file also stands in scratchSlots, shared by the
 * outputs of the process, where removeUnfinishedOutputs finds it from a signal handler.
 */
#include "io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <random>
#include <utility>

#include "io/EndingSignals.h"
#include "io/FileFault.h"

namespace torva {

namespace {

constexpr int kScratchTries = 100;

bool failed(FileFailure& failure, FileStep step, int error) {
  failure.step = step;
  failure.reason = systemErrorText(error);
  return false;
}

// Every byte to `fd`, through short writes and interruptions; errno on failure.
bool writeAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Six letters for a scratch file's name, different on every call.
std::string scratchSuffix() {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[pick(engine)];
  return suffix;
}

// The scratch files of the outputs not finished, for the handler of an
// ending signal: fixed slots, so that the handler reads them without a
// lock or an allocation.
struct ScratchSlot {
  volatile std::sig_atomic_t used = 0;
  char path[4096] = {};
};
ScratchSlot scratchSlots[8];

int claimSlot(const std::string& scratch) {
  // One byte is kept for the closing NUL, so 4095 characters is the longest path that fits. With
  // -1 the output still works, but removeUnfinishedOutputs does not know its scratch file.
  if (scratch.size() >= sizeof ScratchSlot::path) return -1;
  for (int i = 0; i < static_cast<int>(std::size(scratchSlots)); ++i) {
    ScratchSlot& slot = scratchSlots[i];
    if (slot.used != 0) continue;
    scratch.copy(slot.path, scratch.size());
    slot.path[scratch.size()] = '\0';
    slot.used = 1;
    return i;
  }
  return -1;
}

void releaseSlot(int& slot) {
  if (slot >= 0) scratchSlots[slot].used = 0;
  // Forgotten here, so that a second release cannot free a slot another output has claimed since.
  slot = -1;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes, FileFailure& failure) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(failure, FileStep::Open, errno);
  struct stat status {};
  // The size is a hint that saves reallocations; the loop below reads until read gives 0, whatever
  // fstat said.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      bytes.clear();
      return failed(failure, FileStep::Read, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

WholeFileOutput::~WholeFileOutput() { abandon(); }

bool WholeFileOutput::open(const std::string& path, FileFailure& failure) {
  abandon();
  struct stat target {};
  // lstat, not stat, so that a link is seen as itself; it then goes the way of the scratch file,
  // and the rename replaces it.
  const bool exists = ::lstat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return failed(failure, FileStep::Open, EISDIR);
  if (exists && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
    // A device or a FIFO, written where it is; a FIFO that nothing reads
    // is refused (ENXIO) rather than waited on.
    fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return failed(failure, FileStep::Open, errno);
    // O_NONBLOCK was for the opening alone; left on, a write to a full FIFO would fail with EAGAIN
    // instead of waiting.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    path_ = path;
    inPlace_ = true;
    return true;
  }

  const std::size_t slash = path.rfind('/');
  // The slash stays with the folder: out/a.csv gives out/ and a.csv, and a scratch name such as
  // out/.a.csv.k3TzQ9. Being in the same folder keeps the rename within one file system.
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  {
    // The scratch file is made and named to the signal handler as one step:
    // an ending signal between the two would leave it behind.
    const EndingSignalsHeld held;
    for (int attempt = 0; attempt < kScratchTries && fd_ < 0; ++attempt) {
      scratch_ = folder + "." + name + "." + scratchSuffix();
      fd_ = ::open(scratch_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
      const int error = errno;
      // Cleared so that abandon does not unlink a name this output did not create, as after EEXIST
      // on the last try.
      scratch_.clear();
      return failed(failure, FileStep::Open, error);
    }
    slot_ = claimSlot(scratch_);
  }
  path_ = path;
  inPlace_ = false;
  // The umask does not cut the mode given to fchmod as it does the one given to open, so 0664
  // stays 0664 under a umask of 022.
  if (exists && S_ISREG(target.st_mode) && ::fchmod(fd_, target.st_mode & 07777) != 0) {
    const int error = errno;
    abandon();
    return failed(failure, FileStep::Open, error);
  }
  return true;
}

bool WholeFileOutput::write(std::string_view bytes, FileFailure& failure) {
  if (fd_ < 0) return failed(failure, FileStep::Write, EBADF);
  if (writeAll(fd_, bytes)) return true;
  // Saved first, as close and unlink in abandon may change errno.
  const int error = errno;
  abandon();
  return failed(failure, FileStep::Write, error);
}

bool WholeFileOutput::finish(FileFailure& failure) {
  if (fd_ < 0) return failed(failure, FileStep::Write, EBADF);
  // fd_ is given up before the close, so that abandon does not close the same number twice. The
  // result of close counts, since it may report a write that failed late.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) {
    const int error = errno;
    abandon();
    return failed(failure, FileStep::Write, error);
  }
  if (!inPlace_ && ::rename(scratch_.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    abandon();
    return failed(failure, FileStep::Write, error);
  }
  // The slot is freed after the rename: until then an ending signal must still find the scratch
  // file. The cleared scratch_ leaves the destructor nothing to unlink.
  releaseSlot(slot_);
  scratch_.clear();
  path_.clear();
  return true;
}

void WholeFileOutput::abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!scratch_.empty()) ::unlink(scratch_.c_str());
  releaseSlot(slot_);
  scratch_.clear();
  path_.clear();
}

void removeUnfinishedOutputs() {
  for (ScratchSlot& slot : scratchSlots) {
    if (slot.used != 0) ::unlink(slot.path);
  }
}

bool writeWholeFile(const std::string& path, std::string_view bytes, FileFailure& failure) {
  WholeFileOutput output;
  return output.open(path, failure) && output.write(bytes, failure) && output.finish(failure);
}

}  // namespace torva
