// The line printer: the file TORVA.PRN in the working directory, opened for
// appending when the first byte is printed (a run that prints nothing
// creates no file), never truncated.
#pragma once

#include <cstdio>
#include <string>

#include "console/Printer.h"

namespace torva {

class PrinterFile : public Printer {
 public:
  explicit PrinterFile(std::string path = "TORVA.PRN");
  ~PrinterFile() override;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Writes out what is buffered. Returns false with the system's reason
  // when the file could not be opened or written since the last flush.
  bool flush(std::string& reason) override;

 protected:
  void emit(std::string_view bytes) override;

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  std::string fault_;
};

}  // namespace torva
