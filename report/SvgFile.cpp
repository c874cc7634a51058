#include "report/SvgFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace torva {

namespace {

constexpr std::size_t kLongestDesignation = 60;

bool kept(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

std::string systemFault(int error) { return std::strerror(error); }

}  // namespace

std::string svgFileName(std::string_view designation, int loadType) {
  std::string safe;
  for (char c : designation) {
    if (kept(c)) {
      safe += c;
    } else if (safe.empty() || safe.back() != '_') {
      safe += '_';
    }
  }
  auto trim = [&safe] {
    const std::size_t first = safe.find_first_not_of("_-");
    if (first == std::string::npos) {
      safe.clear();
      return;
    }
    safe.erase(0, first);
    safe.erase(safe.find_last_not_of("_-") + 1);
  };
  trim();
  if (safe.size() > kLongestDesignation) {
    safe.resize(kLongestDesignation);
    trim();
  }
  if (safe.empty()) safe = "beam";
  return safe + "_load_type_" + std::to_string(loadType) + ".svg";
}

std::string svgFileFault(std::string_view path, std::string_view fault) {
  std::string message(path);
  message += ": ";
  message += fault;
  message += "; check that the folder given with --svg exists and can be written";
  return message;
}

bool writeSvgFile(std::string_view directory, std::string_view name, std::string_view document,
                  std::string& path, std::string& message) {
  path = std::string(directory);
  if (path.empty()) path = ".";
  if (path.back() != '/') path += '/';
  path += name;

  const std::size_t slash = path.rfind('/');
  std::string pattern = path.substr(0, slash + 1) + "." + std::string(name) + ".XXXXXX";
  std::vector<char> scratch(pattern.begin(), pattern.end());
  scratch.push_back('\0');
  const int fd = mkstemp(scratch.data());
  if (fd < 0) {
    message = svgFileFault(path, systemFault(errno));
    return false;
  }
  const std::string scratchPath(scratch.data());
  auto fail = [&](int error) {
    unlink(scratchPath.c_str());
    message = svgFileFault(path, systemFault(error));
    return false;
  };
  // mkstemp makes the file readable by its owner alone; a drawing is for
  // anyone who may read the folder.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0) {
    const int error = errno;
    close(fd);
    return fail(error);
  }
  std::size_t written = 0;
  while (written < document.size()) {
    const ssize_t n = write(fd, document.data() + written, document.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return fail(error);
    }
    written += static_cast<std::size_t>(n);
  }
  if (close(fd) != 0) return fail(errno);
  if (rename(scratchPath.c_str(), path.c_str()) != 0) return fail(errno);
  message.clear();
  return true;
}

}  // namespace torva
