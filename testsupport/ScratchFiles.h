// Files for the tests of the printer, the answer record, the tables and
// the table tool: a scratch path of each test's own, whole file
// contents, and a limit on the size of the files the test writes.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace torva {

// A path of its own for each test, named after the test, removed before
// and after: nothing there, or an empty directory to put files in.
struct ScratchPath {
  enum Start { NothingThere, EmptyDirectory };
  explicit ScratchPath(Start start = NothingThere) {
    path = std::filesystem::temp_directory_path() /
           ("torva-test-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    std::filesystem::remove_all(path);
    if (start == EmptyDirectory) std::filesystem::create_directory(path);
  }
  ~ScratchPath() { std::filesystem::remove_all(path); }
  ScratchPath(const ScratchPath&) = delete;
  ScratchPath& operator=(const ScratchPath&) = delete;
  std::filesystem::path path;
};

// Everything the file holds; "" when it is missing.
inline std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline void appendFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
}

// A limit on the size of the files this process writes, lifted again when
// it goes. A write past it fails with "File too large" (its signal is
// ignored meanwhile) after the bytes that do fit are written, as on a disk
// that fills up.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  rlimit before{};
  void (*oldHandler)(int) = SIG_DFL;
};

}  // namespace torva
