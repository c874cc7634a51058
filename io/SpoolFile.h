// A spool: bytes set aside in an unnamed scratch file while a run works,
// to be read back whole at its end, so that an output that must wait (the
// pages of a package, which follow its summary; a report appended to
// TORVA.PRN at the end) costs disk, not memory. The file is made in the
// folder given (where the output goes: O_TMPFILE, else a named file
// unlinked at once), so that no name of it is ever left behind, and it is
// gone when the spool is closed or the process ends, however it ends.
// Writes are gathered in a buffer of kSpoolBuffer bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "io/WholeFile.h"

namespace torva {

inline constexpr std::size_t kSpoolBuffer = 1 << 16;

class SpoolFile {
 public:
  SpoolFile() = default;
  ~SpoolFile();
  SpoolFile(const SpoolFile&) = delete;
  SpoolFile& operator=(const SpoolFile&) = delete;

  // Makes the scratch file in `folder` ("" or "." for the working folder).
  // Returns false with `failure` (step Open) when it cannot be made.
  bool open(const std::string& folder, FileFailure& failure);
  bool isOpen() const { return fd_ >= 0; }

  // Adds `bytes`. Returns false with `failure` (step Write) when the file
  // cannot take them; the spool is then of no use.
  bool write(std::string_view bytes, FileFailure& failure);

  // Everything written so far, in order, in pieces of at most
  // kSpoolBuffer bytes given to `take`, which returns false to stop (the
  // read then returns false with `failure` untouched). Returns false with
  // `failure` (step Read) when the file cannot be read back.
  bool readBack(const std::function<bool(std::string_view)>& take, FileFailure& failure);

  // Bytes written so far.
  std::uint64_t size() const { return written_ + buffer_.size(); }

  // Closes and drops the file; doing it twice does nothing.
  void close();

 private:
  bool drain(FileFailure& failure);

  int fd_ = -1;
  std::uint64_t written_ = 0;  // in the file
  std::string buffer_;
};

}  // namespace torva
