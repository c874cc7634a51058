/*
 * Keeps a file of whole lines in step with a count of its lines and bytes. open() checks the path,
 * then replaces any earlier record and resets that state. Answers and keys pass through
 * writeLine(), which advances both counts only when the full line is in. The first failed write
 * sets fault_, which shuts out further lines until a new open() clears it.
 */
#include "console/AnswerRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/FileFault.h"

namespace torva {

namespace {

// The same regular file: what `input` reads is what `path` names.
bool isInputFile(const std::string& path, int input) {
  if (input < 0) return false;
  struct stat in {};
  struct stat named {};
  if (::fstat(input, &in) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  // Device and inode together identify a file, so hard and symbolic links to the input match as
  // well; a terminal or a pipe does not.
  return S_ISREG(in.st_mode) && in.st_dev == named.st_dev && in.st_ino == named.st_ino;
}

}  // namespace

AnswerRecorder::~AnswerRecorder() {
  if (fd_ >= 0) ::close(fd_);
}

bool AnswerRecorder::open(const std::string& path, int input, std::string& message) {
  // Has to come before ::open, whose O_TRUNC empties the file at once.
  if (isInputFile(path, input)) {
    message = fileFault(path, "is the input of this run - record into another file");
    return false;
  }
  // Opened without waiting: a FIFO that nothing reads would hold the run
  // before its first screen.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0 && errno == ENXIO) {
    message = fileFault(path,
                        "is a FIFO (named pipe) that nothing reads - start its reader first, or "
                        "record into a file");
    return false;
  }
  if (fd < 0) {
    message =
        fileFault(path, "cannot be opened for the record (" + std::string(std::strerror(errno)) +
                            ") - name a file in a directory you can write to");
    return false;
  }
  // Only the open was not to wait: left set, the flag would let a write to a full FIFO fail with
  // EAGAIN and end the record.
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // The earlier descriptor is given up only now, so a refused path leaves a record in progress as
  // it was.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  path_ = path;
  lines_ = 0;
  size_ = 0;
  fault_.clear();
  return true;
}

void AnswerRecorder::answer(std::string_view text) { writeLine(text); }

void AnswerRecorder::key(std::string_view key) {
  if (key == "\r" || key == "\n") {
    writeLine("");
  } else if (key.size() == 1) {
    writeLine(key);
  }
}

void AnswerRecorder::writeLine(std::string_view text) {
  if (fd_ < 0 || !fault_.empty()) return;
  std::string line(text);
  line += '\n';
  std::size_t written = 0;
  int error = 0;
  while (written < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (error == 0) {
    ++lines_;
    size_ += static_cast<long long>(line.size());
    return;
  }
  // A piece of the line would be taken as a whole answer by a replay.
  if (written > 0) {
    // size_ still counts whole lines only: with "Brix\n" in and 2 bytes of "36\n" written, the
    // file goes from 7 bytes back to 5. The cause is already held in error, as this call may
    // change errno.
    while (::ftruncate(fd_, static_cast<off_t>(size_)) != 0 && errno == EINTR) {
    }
  }
  fault_ =
      fileFault(path_, "cannot be written (" + std::string(std::strerror(error)) +
                           ") - the record stops after " + std::to_string(lines_) +
                           (lines_ == 1 ? " line" : " lines") + "; the run went on without it");
}

}  // namespace torva
