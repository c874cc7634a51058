/*
 * Turns the arguments of a run into one shell-quoted line, reads such a line back, and settles
 * which arguments a replay runs under. On the way out keptArguments drops the record option and
 * recordHeader quotes the rest; recordedOptions splits a line into the list that replayArguments
 * compares with the command line. The functions share no state, but the quoting and the splitting
 * must change together, or a header no longer reads back to the same arguments.
 */
#include "app/ReplayOptions.h"

namespace torva {

namespace {

constexpr std::string_view kLead = "# torva";

// Characters a shell takes as they are, outside quotes.
bool plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

std::string quoted(const std::string& argument) {
  // An empty argument has no character to ask for quotes, yet without '' it would vanish when the
  // line is split.
  bool needsQuotes = argument.empty();
  for (const char c : argument) needsQuotes = needsQuotes || !plain(c);
  if (!needsQuotes) return argument;
  std::string text = "'";
  for (const char c : argument) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quoted part is closed, an escaped
      // quote added and a new part opened: a'b becomes 'a'\''b'.
      text += "'\\''";
    } else {
      text += c;
    }
  }
  return text + "'";
}

bool isRecordOption(const std::string& argument) {
  return argument == "--record" || argument.starts_with("--record=");
}

std::string shown(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return "no options";
  std::string text;
  for (const std::string& argument : arguments) {
    if (!text.empty()) text += ' ';
    text += quoted(argument);
  }
  return text;
}

}  // namespace

std::vector<std::string> keptArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // When --record comes last, the two increments take i past the size and the loop simply ends.
    if (arguments[i] == "--record") {
      ++i;  // and its file
    } else if (!isRecordOption(arguments[i])) {
      kept.push_back(arguments[i]);
    }
  }
  return kept;
}

std::string recordHeader(const std::vector<std::string>& kept) {
  std::string line(kLead);
  for (const std::string& argument : kept) line += ' ' + quoted(argument);
  return line;
}

std::optional<RecordedOptions> recordedOptions(std::string_view line) {
  if (!line.starts_with(kLead)) return std::nullopt;
  line.remove_prefix(kLead.size());
  if (!line.empty() && line[0] != ' ') return std::nullopt;  // "# torvalds"

  // The words of the line as a shell splits them: blanks between words,
  // single quotes literal, double quotes with \" and \\, a backslash
  // outside quotes taking the next character as it is.
  RecordedOptions recorded;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (inWord) recorded.arguments.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    // Set before the character is examined, so that '' still counts as a word, and adjoining
    // pieces such as 'a'\''b' gather in one word until a blank.
    inWord = true;
    if (c == '\'') {
      const std::size_t end = line.find('\'', i + 1);
      if (end == std::string_view::npos) {
        // The words read so far stay in `arguments`, so `fault` has to be looked at first.
        recorded.fault = "an unclosed quote";
        return recorded;
      }
      word += line.substr(i + 1, end - i - 1);
      i = end;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Before any other character the backslash is kept: "a\b" gives a\b.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          ++i;
        }
        word += line[i];
      }
      if (i >= line.size()) {
        recorded.fault = "an unclosed quote";
        return recorded;
      }
    } else if (c == '\\') {
      if (i + 1 < line.size()) word += line[++i];
    } else {
      word += c;
    }
  }
  // The last word has no blank after it to push it.
  if (inWord) recorded.arguments.push_back(word);
  return recorded;
}

ReplayArguments replayArguments(const std::vector<std::string>& given,
                                const std::vector<std::string>& recorded) {
  const std::vector<std::string> kept = keptArguments(given);
  ReplayArguments replay;
  if (kept.empty()) {
    replay.arguments = recorded;
    for (std::size_t i = 0; i < given.size(); ++i) {
      if (given[i] == "--record") {
        replay.arguments.push_back(given[i]);
        if (i + 1 < given.size()) replay.arguments.push_back(given[++i]);
      } else if (isRecordOption(given[i])) {
        replay.arguments.push_back(given[i]);
      }
    }
    return replay;
  }
  replay.arguments = given;
  // Order and spelling count: --capacity --diagrams against --diagrams --capacity gives a note
  // too.
  if (kept != recorded) {
    replay.note = "the record was made with " + shown(recorded) + "; this run takes " +
                  shown(kept) + " from its command line instead";
  }
  return replay;
}

}  // namespace torva
