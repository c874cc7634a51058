// The record of a dialogue (--record FILE): every finished answer and every
// key the program read, one per line, in the form the piped mode reads
// them, so that `torva < FILE` runs the same dialogue again: the same
// screens and the same printed report.
//
// Each line is written with one write() as soon as it is complete, so that
// a run that is interrupted leaves in the file everything typed up to
// then. The Console tells the recorder (Console::recordInto) of each answer
// and each key; nothing else writes the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torva {

class AnswerRecorder {
 public:
  AnswerRecorder() = default;
  ~AnswerRecorder();  // closes the file
  AnswerRecorder(const AnswerRecorder&) = delete;
  AnswerRecorder& operator=(const AnswerRecorder&) = delete;

  // Opens `path` for the record: a new file, or an existing one emptied
  // first. `input` is the descriptor the answers come from (stdin), or -1:
  // a path naming that same regular file is refused, since emptying it
  // would destroy the answers before they are read. Returns false with
  // `message` naming the file and the fault (nothing is changed then).
  bool open(const std::string& path, int input, std::string& message);
  bool isOpen() const { return fd_ >= 0; }

  // The record's first line, before any answer: the options of the run
  // (app/ReplayOptions.h), which a replay reads rather than answers.
  void header(std::string_view line) { writeLine(line); }

  // A finished answer, as the console took it (edited, before trimming):
  // one line. The console never lets a control character into an answer,
  // so the line holds the answer whole.
  void answer(std::string_view text);

  // A key the program read: an ordinary key as the line of that one
  // character, Enter ("\r" or "\n") as an empty line. A function or cursor
  // key (two characters, the first of code 0) cannot be given as a piped
  // line; it is left out, as the selection menu ignores it. Where any key
  // serves and one of these ended the wait, the caller records Enter
  // instead (waitForAnyKey).
  void key(std::string_view key);

  // Lines written so far.
  std::size_t lines() const { return lines_; }

  // "" while every line went in. After the first line that could not be
  // written whole: the message naming the file, the fault and where the
  // record stops. The record then ends at the last whole line (a piece of
  // the failed line is cut off again) and nothing more is written, so that
  // a replay of it runs the dialogue up to there and never takes a wrong
  // answer. The run itself goes on; the caller says the message once.
  const std::string& fault() const { return fault_; }

 private:
  void writeLine(std::string_view text);

  int fd_ = -1;
  std::string path_;
  std::size_t lines_ = 0;
  long long size_ = 0;  // bytes of the whole lines written
  std::string fault_;
};

}  // namespace torva
