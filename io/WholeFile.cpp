#include "io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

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

// A target that is there but cannot be replaced by a rename: a device or a
// FIFO, written where it is.
bool writeInPlace(const std::string& path, std::string_view bytes, FileFailure& failure) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return failed(failure, FileStep::Open, errno);
  if (!writeAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return failed(failure, FileStep::Write, error);
  }
  if (::close(fd) != 0) return failed(failure, FileStep::Write, errno);
  return true;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes, FileFailure& failure) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(failure, FileStep::Open, errno);
  struct stat status {};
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

bool writeWholeFile(const std::string& path, std::string_view bytes, FileFailure& failure) {
  struct stat target {};
  const bool exists = ::lstat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return failed(failure, FileStep::Open, EISDIR);
  if (exists && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
    return writeInPlace(path, bytes, failure);
  }

  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string scratch;
  int fd = -1;
  for (int attempt = 0; attempt < kScratchTries && fd < 0; ++attempt) {
    scratch = folder + "." + name + "." + scratchSuffix();
    fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return failed(failure, FileStep::Open, errno);

  const auto fail = [&](int error) {
    ::unlink(scratch.c_str());
    return failed(failure, FileStep::Write, error);
  };
  const bool keepsMode = exists && S_ISREG(target.st_mode);
  if ((keepsMode && ::fchmod(fd, target.st_mode & 07777) != 0) || !writeAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  if (::rename(scratch.c_str(), path.c_str()) != 0) return fail(errno);
  return true;
}

}  // namespace torva
