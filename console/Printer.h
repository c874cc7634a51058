// The printer side of the output lines: a device that keeps its own column
// and sends bytes to a sink. Texts go out as UTF-8 (a byte that is not
// valid UTF-8 goes out as the Latin-1 character of its code; a control
// character other than the line and page ends escaped, "\x1b", by
// console/VisibleText.h), and the column counts characters. Line ends are a line feed; a form feed
// (code 12) starts a new page and puts the column back to 1 without a line end, whether sent by
// formFeed() or as the text "\f". The printer has no right edge: its column counts on past 80.
#pragma once

#include <string>
#include <string_view>

#include "console/LineDevice.h"

namespace torva {

class Printer : public LineDevice {
 public:
  int column() const override { return column_; }
  void write(std::string_view text) override;
  void endLine() override;
  void formFeed();
  // The run's first page begins here, at the start of a line: a form feed
  // goes first when the printer already holds text that this run did not
  // print, so that the page does not share a sheet with it; otherwise
  // nothing. A printer of the run's own (MemoryPrinter) never holds such
  // text and prints nothing here.
  virtual void beginFirstPage() {}
  // Sends out what is buffered. Returns false with the system's reason when
  // the printer could not take what was printed since the last flush.
  virtual bool flush(std::string& reason) {
    reason.clear();
    return true;
  }
  // Whether a flush could send out a report now, asked before a run that
  // prints begins its work. False with the system's reason when not.
  virtual bool canPrint(std::string& reason) {
    reason.clear();
    return true;
  }
  // Drops what is buffered: none of it is sent out (for a run that cannot
  // end well).
  virtual void discard() {}

 protected:
  // Where the printer's bytes go.
  virtual void emit(std::string_view bytes) = 0;

 private:
  int column_ = 1;
};

// A printer into memory, for tests: `output` holds every byte printed.
class MemoryPrinter : public Printer {
 public:
  std::string output;

 protected:
  void emit(std::string_view bytes) override { output.append(bytes); }
};

}  // namespace torva
