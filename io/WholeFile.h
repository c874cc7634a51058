// Reading and writing a file whole, the bytes as they are (no line-end or
// character translation).
//
// A write goes into a scratch file beside the target (".<name>.<6 letters>"
// in the same folder), which is renamed over the target once every byte is
// written and the file closed: the target then holds either all the new
// bytes or, after any failure, what it held before, and no scratch file is
// left. A link of the target's name is replaced, not followed. A target that
// exists and is neither a regular file nor a link (a device such as
// /dev/null or /dev/full, a FIFO) is written in place, as it cannot be
// replaced; a folder of the target's name is refused ("Is a directory"). A
// new file gets the mode 0666 less the umask; a file replaced keeps its mode.
#pragma once

#include <string>
#include <string_view>

namespace torva {

// Where a read or a write failed, and the system's reason
// (systemErrorText), for the caller's message through fileFault.
enum class FileStep {
  Open,   // the file (or the scratch file) could not be opened or made
  Read,   // opened, but reading it failed (a folder: "Is a directory")
  Write,  // writing, closing, or renaming the scratch file over the target failed
};

struct FileFailure {
  FileStep step = FileStep::Open;
  std::string reason;  // "No space left on device"
};

// Everything the file at `path` holds, in `bytes`. Returns false with
// `failure` set, and `bytes` empty, when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& bytes, FileFailure& failure);

// Puts `bytes` into the file at `path` as described above. Returns false
// with `failure` set when the scratch file cannot be made, written or
// renamed, or a target written in place cannot be opened or written.
bool writeWholeFile(const std::string& path, std::string_view bytes, FileFailure& failure);

}  // namespace torva
