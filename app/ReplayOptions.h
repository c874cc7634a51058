// The options of a record. A record (--record FILE) begins with a line that
// names the options of the run that made it, as a shell would take them:
//
//   # torva --live-limit 360 --live-share 0.625 --shapes W
//
// ("# torva" alone for a run without options), so that a replay, `torva <
// FILE`, designs under the same options. The line holds every argument of
// the run but --record and its file; an argument with a blank, a quote or
// another character a shell reads is written in single quotes ('my dir',
// 'it'\''s').
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// The arguments of a run (main's, without the program name) that a record
// keeps: all but "--record FILE" and "--record=FILE".
std::vector<std::string> keptArguments(const std::vector<std::string>& arguments);

// The first line of a record made with `kept`: "# torva" and each argument,
// a blank before each, quoted where a shell would need it.
std::string recordHeader(const std::vector<std::string>& kept);

// What the first line of an input says:
// - no record header: nullopt (the line is the first answer);
// - a header: its arguments, or `fault` set ("an unclosed quote") when the
//   line begins as one but cannot be read.
struct RecordedOptions {
  std::vector<std::string> arguments;
  std::string fault;
};
std::optional<RecordedOptions> recordedOptions(std::string_view line);

// The arguments a replay runs under, from those of its command line
// (`given`, --record among them) and those its record was made with:
// - the command line gives none but --record: the record's, with the
//   command line's --record;
// - it gives the record's: those;
// - it gives others: its own, and `note` says which the record had and
//   that this run does not take them ("the record was made with
//   --live-limit 360; this run takes --live-limit 240 from its command line
//   instead").
struct ReplayArguments {
  std::vector<std::string> arguments;
  std::string note;
};
ReplayArguments replayArguments(const std::vector<std::string>& given,
                                const std::vector<std::string>& recorded);

}  // namespace torva
