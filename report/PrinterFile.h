// The line printer: a file, TORVA.PRN in the working directory. It is opened
// for appending when the first byte is printed (a run that prints nothing
// creates no file) and is never truncated. Bytes go out as printed: a line
// feed at each line end, the form feed character where a page begins.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/Printer.h"

namespace torva {

class PrinterFile : public Printer {
 public:
  explicit PrinterFile(std::string path = "TORVA.PRN");
  ~PrinterFile() override;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Writes out what is buffered, so that what was printed is whole on disk.
  // Returns true when everything printed since the last flush reached the
  // file. Returns false with the system's reason (strerror) when the file
  // could not be opened or written; the file is then closed, what was
  // printed since the last flush is lost, and the next byte printed tries
  // to open it again.
  bool flush(std::string& reason) override;

 protected:
  // Opens the file on the first byte; after a fault, drops bytes until the
  // next flush reports it.
  void emit(std::string_view bytes) override;

 private:
  void fail(int error);
  void close();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string fault_;
};

}  // namespace torva
