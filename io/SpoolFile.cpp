/*
 * Gathers bytes in buffer_ and drains them to a scratch file that keeps no name, at the offset
 * written_, then hands them back from offset 0. Reads and writes both name their offset, so a read
 * does not move the place of the next write, and writing may go on after readBack. open must come
 * before write or readBack; called again, it drops what the spool held.
 */
#include "io/SpoolFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/FileFault.h"

namespace torva {

namespace {

bool failed(FileFailure& failure, FileStep step, int error) {
  failure.step = step;
  failure.reason = systemErrorText(error);
  return false;
}

// A named scratch file in `folder`, unlinked at once: where O_TMPFILE is
// not known to the file system.
int namedScratch(const std::string& folder) {
  std::string pattern = folder + "/.torva-spool-XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());
  return fd;
}

}  // namespace

SpoolFile::~SpoolFile() { close(); }

bool SpoolFile::open(const std::string& folder, FileFailure& failure) {
  close();
  const std::string where = folder.empty() ? std::string(".") : folder;
  int fd = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A kernel or file system without O_TMPFILE answers with one of these errors. For others, such
  // as ENOENT for a missing folder, a named file is not tried.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    fd = namedScratch(where);
  }
  if (fd < 0) return failed(failure, FileStep::Open, errno);
  fd_ = fd;
  written_ = 0;
  buffer_.clear();
  buffer_.reserve(kSpoolBuffer);
  return true;
}

bool SpoolFile::write(std::string_view bytes, FileFailure& failure) {
  if (fd_ < 0) return failed(failure, FileStep::Write, EBADF);
  if (buffer_.size() + bytes.size() > kSpoolBuffer && !drain(failure)) return false;
  // The buffer is empty here: with 10 bytes held and 65536 coming, the sum is over kSpoolBuffer
  // and the line above has drained it, so the assignment loses nothing.
  if (bytes.size() >= kSpoolBuffer) {
    buffer_ = bytes;
    return drain(failure);
  }
  buffer_ += bytes;
  return true;
}

bool SpoolFile::drain(FileFailure& failure) {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    // written_ moves on once the whole buffer is out; until then done alone counts the short
    // writes.
    const ssize_t n = ::pwrite(fd_, buffer_.data() + done, buffer_.size() - done,
                               static_cast<off_t>(written_ + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(failure, FileStep::Write, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  written_ += buffer_.size();
  buffer_.clear();
  return true;
}

bool SpoolFile::readBack(const std::function<bool(std::string_view)>& take, FileFailure& failure) {
  if (fd_ < 0) return failed(failure, FileStep::Read, EBADF);
  if (!drain(failure)) return false;
  std::string piece(kSpoolBuffer, '\0');
  for (std::uint64_t at = 0; at < written_;) {
    const ssize_t n = ::pread(fd_, piece.data(), piece.size(), static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(failure, FileStep::Read, errno);
    }
    if (n == 0) return failed(failure, FileStep::Read, EIO);  // cut short under us
    at += static_cast<std::uint64_t>(n);
    // The view points into piece, which the next read overwrites: take must copy what it keeps.
    if (!take(std::string_view(piece.data(), static_cast<std::size_t>(n)))) return false;
  }
  return true;
}

void SpoolFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  written_ = 0;
  buffer_.clear();
}

}  // namespace torva
