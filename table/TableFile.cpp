#include "table/TableFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "table/BeamTable.h"

namespace torva {

namespace {

std::string writeFault(const std::string& path, int error) {
  return tableFault(path, "cannot be written (" + std::generic_category().message(error) +
                              ") - check the directory and the free space");
}

}  // namespace

bool writeTableFile(const std::string& path, std::string_view bytes, std::string& message) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    message = writeFault(path, errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    message = writeFault(path, written ? errno : error);
    return false;
  }
  return true;
}

}  // namespace torva
