#include "report/PrinterFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "io/EndingSignals.h"
#include "io/FileFault.h"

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

std::string printerFileFault(std::string_view reason, std::string_view then) {
  return fileFault("TORVA.PRN",
                   "cannot be written - " + std::string(reason) + "; " + std::string(then),
                   FileNamed::AsSubject);
}

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() {
  std::string ignored;
  flush(ignored);
}

void PrinterFile::emit(std::string_view bytes) {
  if (!spoolFault_.empty()) return;  // what is printed until the flush is lost
  pending_.append(bytes);
  if (pending_.size() < kPrinterSpill) return;
  // Past the spill, into the spool beside the file.
  FileFailure failure;
  const std::size_t slash = path_.rfind('/');
  if ((!spool_.isOpen() &&
       !spool_.open(slash == std::string::npos ? "." : path_.substr(0, slash + 1), failure)) ||
      !spool_.write(pending_, failure)) {
    spoolFault_ = failure.reason;
    pending_.clear();
    return;
  }
  pending_.clear();
}

void PrinterFile::beginFirstPage() {
  if (firstPageAt_ == std::string::npos) firstPageAt_ = spool_.size() + pending_.size();
}

bool PrinterFile::flush(std::string& reason) {
  reason.clear();
  const std::size_t firstPageAt = std::exchange(firstPageAt_, std::string::npos);
  if (!spoolFault_.empty()) {
    reason = spoolFault_;
    dropPending();
    return false;
  }
  if (pending_.empty() && spool_.size() == 0) return true;
  const int error = append(firstPageAt);
  dropPending();
  if (error == 0) return true;
  reason = std::strerror(error);
  return false;
}

void PrinterFile::dropPending() {
  pending_.clear();
  pending_.shrink_to_fit();
  spool_.close();
  spoolFault_.clear();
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
  dropPending();
  firstPageAt_ = std::string::npos;
}

int PrinterFile::append(std::size_t firstPageAt) {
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
  const bool formFeed = firstPageAt != std::string::npos && othersText_;

  // An ending signal waits until the piece is in whole or cut back off.
  const EndingSignalsHeld held;
  std::size_t at = 0;  // of the piece as printed, without the form feed
  std::size_t total = 0;
  int error = 0;
  // Each part of the piece in turn, the form feed where the first page begins.
  const auto put = [&](std::string_view part) {
    std::size_t written = 0;
    if (formFeed && firstPageAt != std::string::npos && firstPageAt < at + part.size()) {
      const std::size_t head = firstPageAt - at;
      error = writeAll(file.fd, part.substr(0, head), written);
      total += written;
      if (error == 0) {
        error = writeAll(file.fd, "\f", written);
        total += written;
      }
      part.remove_prefix(head);
      at += head;
      firstPageAt = std::string::npos;
    }
    if (error == 0) {
      error = writeAll(file.fd, part, written);
      total += written;
    }
    at += part.size();
    return error == 0;
  };
  FileFailure failure;
  if (spool_.size() > 0 && !spool_.readBack(put, failure) && error == 0) error = EIO;
  if (error == 0) put(pending_);
  if (error == 0 && formFeed && firstPageAt != std::string::npos) {
    std::size_t written = 0;
    error = writeAll(file.fd, "\f", written);
    total += written;
  }
  if (error != 0) {
    // What did get in is cut off again, still under the lock.
    if (total > 0) {
      while (::ftruncate(file.fd, before.st_size) != 0 && errno == EINTR) {
      }
    }
    return error;
  }
  appended_ = true;
  device_ = before.st_dev;
  inode_ = before.st_ino;
  end_ = before.st_size + static_cast<off_t>(total);
  return 0;
}

}  // namespace torva
