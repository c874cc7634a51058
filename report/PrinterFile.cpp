#include "report/PrinterFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace torva {

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() { close(); }

void PrinterFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

// Keeps the first fault until flush reports it.
void PrinterFile::fail(int error) {
  if (fault_.empty()) fault_ = std::strerror(error != 0 ? error : EIO);
}

void PrinterFile::emit(std::string_view bytes) {
  if (bytes.empty() || !fault_.empty()) return;
  if (file_ == nullptr) {
    errno = 0;
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) {
      fail(errno);
      return;
    }
  }
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
}

bool PrinterFile::flush(std::string& reason) {
  if (fault_.empty() && file_ != nullptr) {
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) fail(errno);
  }
  if (fault_.empty()) {
    reason.clear();
    return true;
  }
  reason = std::move(fault_);
  fault_.clear();
  close();
  return false;
}

}  // namespace torva
