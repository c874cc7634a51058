#include "report/PrinterFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "io/EndingSignals.h"

namespace torva {

namespace {

// An open file descriptor, closed (and so unlocked) when it goes.
struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd;
};

int lockExclusive(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// One write of the whole text; a write cut short (a disk filling up) goes
// on with the rest, so that the fault that stopped it is the one reported.
// Sets `written` to the bytes that reached the file.
int writeAll(int fd, std::string_view text, std::size_t& written) {
  written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() {
  std::string ignored;
  flush(ignored);
}

void PrinterFile::emit(std::string_view bytes) { pending_.append(bytes); }

void PrinterFile::beginFirstPage() {
  if (firstPageAt_ == std::string::npos) firstPageAt_ = pending_.size();
}

bool PrinterFile::flush(std::string& reason) {
  reason.clear();
  std::string piece = std::exchange(pending_, std::string());
  const std::size_t firstPageAt = std::exchange(firstPageAt_, std::string::npos);
  if (piece.empty()) return true;
  const int error = append(piece, firstPageAt);
  if (error == 0) return true;
  reason = std::strerror(error);
  return false;
}

bool PrinterFile::canPrint(std::string& reason) {
  reason.clear();
  const OpenFile file(::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC));
  if (file.fd >= 0) return true;
  if (errno != ENOENT) {
    reason = std::strerror(errno);
    return false;
  }
  const std::size_t slash = path_.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

void PrinterFile::discard() {
  pending_.clear();
  firstPageAt_ = std::string::npos;
}

int PrinterFile::append(std::string& piece, std::size_t firstPageAt) {
  // Opened without waiting: a FIFO that nothing reads is a fault, not a hang.
  const OpenFile file(
      ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
  if (file.fd < 0) return errno;
  if (const int flags = ::fcntl(file.fd, F_GETFL); flags >= 0) {
    ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  if (const int error = lockExclusive(file.fd); error != 0) return error;
  struct stat before {};
  if (::fstat(file.fd, &before) != 0) return errno;

  const bool endsWithThisRun =
      appended_ && before.st_dev == device_ && before.st_ino == inode_ && before.st_size == end_;
  if (before.st_size == 0) {
    othersText_ = false;
  } else if (!endsWithThisRun) {
    othersText_ = true;
  }
  if (firstPageAt != std::string::npos && othersText_) piece.insert(firstPageAt, "\f");

  // An ending signal waits until the piece is in whole or cut back off.
  const EndingSignalsHeld held;
  std::size_t written = 0;
  if (const int error = writeAll(file.fd, piece, written); error != 0) {
    // What did get in is cut off again, still under the lock.
    if (written > 0) {
      while (::ftruncate(file.fd, before.st_size) != 0 && errno == EINTR) {
      }
    }
    return error;
  }
  appended_ = true;
  device_ = before.st_dev;
  inode_ = before.st_ino;
  end_ = before.st_size + static_cast<off_t>(piece.size());
  return 0;
}

}  // namespace torva
