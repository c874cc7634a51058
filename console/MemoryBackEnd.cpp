/*
 * Both reads take the next entry off the front of one queue, so a script must list keys and answer
 * lines in the order they are asked for.
 */
#include "console/MemoryBackEnd.h"

#include <utility>

#include "console/Utf8Text.h"

namespace torva {

MemoryBackEnd::MemoryBackEnd(std::vector<std::string> script, int rows)
    : script_(std::make_move_iterator(script.begin()), std::make_move_iterator(script.end())),
      rows_(rows) {}

bool MemoryBackEnd::readKey(std::string& key) {
  if (script_.empty()) return false;
  const std::string input = std::move(script_.front());
  script_.pop_front();
  if (input.empty()) {
    key.assign(1, '\r');
  } else if (input[0] == '\0') {
    key = input;
  } else {
    // The whole entry is already off the queue, so "yes" gives the key "y" and its other
    // characters are dropped.
    key = validUtf8(std::string_view(input).substr(0, firstCharacter(input).length));
  }
  return true;
}

bool MemoryBackEnd::readLine(std::string& line) {
  if (script_.empty()) return false;
  line = std::move(script_.front());
  script_.pop_front();
  if (line.size() > kLineBytesKept) line.resize(kLineBytesKept);
  return true;
}

}  // namespace torva
