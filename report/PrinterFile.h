// The line printer: a file, TORVA.PRN in the working directory. What is
// printed is kept until flush, which appends it as one piece (in memory up
// to kPrinterSpill bytes, beyond that in a spool beside the file,
// io/SpoolFile.h, so that a long run's reports cost no memory): the
// file is opened for appending (created when missing), locked with an
// advisory lock (flock) against other programs printing into it, written
// with one write and closed again. A piece that cannot be written whole is
// cut back off the file under the same lock, so the file never holds part
// of one, and a signal that would end the run (io/EndingSignals.h) waits
// until the piece is in or cut back off; nothing else ever truncates it. A run that prints nothing
// creates no file. Bytes go out as printed: a line feed at each line end, the form feed character
// where a page begins.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/Printer.h"
#include "io/SpoolFile.h"

namespace torva {

inline constexpr std::size_t kPrinterSpill = std::size_t{1} << 20;

// The printer file's fault as a schedule says it on stderr, after
// "torva: ": "TORVA.PRN cannot be written - <reason>; <then>", where `then`
// says what the run does ("no beam is designed", "no report printed").
std::string printerFileFault(std::string_view reason, std::string_view then);

class PrinterFile : public Printer {
 public:
  explicit PrinterFile(std::string path = "TORVA.PRN");
  // Appends what was printed since the last flush; a fault goes unreported.
  ~PrinterFile() override;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Appends everything printed since the last flush to the file, whole or
  // not at all. Returns true when it is in the file (or nothing was
  // printed). Returns false with the system's reason (strerror) when the
  // file could not be opened, locked or written; the file then holds what
  // it held before (unless the system refuses even to cut it back), and
  // what was printed since the last flush is dropped.
  // Waits while another program holds the file's lock.
  bool flush(std::string& reason) override;

  // Whether the file can take a report: it opens for appending at once (a
  // directory, or a FIFO that nothing reads, cannot), or when it is not
  // there its folder can take a new file. Creates and changes nothing.
  bool canPrint(std::string& reason) override;

  // Drops what was printed since the last flush.
  void discard() override;

  // Marks where the run's first page begins. Whether a form feed goes there
  // is decided at flush, under the lock: it does when the file holds text
  // that this run did not print (text from before the run, or appended by
  // another program since this run's last piece).
  void beginFirstPage() override;

 protected:
  void emit(std::string_view bytes) override;

 private:
  // Appends what is spooled and pending to the file, a form feed at
  // `firstPageAt` of it when the file holds others' text; 0 or the errno of
  // the fault.
  int append(std::size_t firstPageAt);
  void dropPending();

  std::string path_;
  std::string pending_;     // printed since the last flush, after what is spooled
  SpoolFile spool_;         // the first part of it, past kPrinterSpill
  std::string spoolFault_;  // why the spool failed; what was printed is then lost
  std::size_t firstPageAt_ = std::string::npos;
  // The file and its size after this run's last piece, to tell this run's
  // text from any other.
  bool appended_ = false;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  off_t end_ = 0;
  // The file holds text that this run did not print.
  bool othersText_ = false;
};

}  // namespace torva
