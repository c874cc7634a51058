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
// replaced (a FIFO that nothing reads is refused, not waited on); a folder
// of the target's name is refused ("Is a directory"). A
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

// The same write in steps, for an output opened before the work that fills
// it, so that one that cannot be made is found before anything is worked
// out: open makes the scratch file (a device or a FIFO is opened in place,
// a FIFO that nothing reads refused, "No such device or address"), write
// adds bytes to it, finish puts it in place. Until finish the target holds
// what it held before; an output destroyed or abandoned unfinished leaves
// no scratch file, nor does one whose process ends by a signal whose
// handler calls removeUnfinishedOutputs. Each step returns false with
// `failure` set, the output then abandoned.
class WholeFileOutput {
 public:
  WholeFileOutput() = default;
  ~WholeFileOutput();
  WholeFileOutput(const WholeFileOutput&) = delete;
  WholeFileOutput& operator=(const WholeFileOutput&) = delete;

  bool open(const std::string& path, FileFailure& failure);
  bool write(std::string_view bytes, FileFailure& failure);
  bool finish(FileFailure& failure);
  // Removes the scratch file (a target written in place keeps what was
  // written into it). Doing it twice does nothing.
  void abandon();
  bool isOpen() const { return fd_ >= 0; }

 private:
  std::string path_;
  std::string scratch_;  // empty for a target written in place
  int fd_ = -1;
  bool inPlace_ = false;
  int slot_ = -1;  // where removeUnfinishedOutputs finds the scratch file
};

// Removes the scratch file of every output opened and not finished, at
// once: for the handler of a signal that ends the process (it only
// unlinks, which a signal handler may do). Never fails.
void removeUnfinishedOutputs();

}  // namespace torva
