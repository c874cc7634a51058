/*
 * Builds the strings that draw, redraw and blank one terminal line, and leaves writing them to the
 * caller, with ProgressLine carrying the state from call to call.
 */
#include "schedule/ProgressLine.h"

namespace torva {

std::string progressUpdate(ProgressLine& progress, std::size_t done, std::size_t total,
                           double seconds) {
  if (!progress.terminal || seconds < kProgressAfter) return {};
  // After a clear nothing is shown, so the interval is not waited for.
  if (progress.shown && seconds - progress.lastDrawn < kProgressInterval) return {};
  std::string text = "designed " + std::to_string(done) + " of " + std::to_string(total) +
                     (total == 1 ? " beam" : " beams");
  std::string line = "\r" + text;
  // A shorter line than the last leaves nothing of it behind.
  if (text.size() < progress.width) line.append(progress.width - text.size(), ' ');
  // The padding counts too, so the width never shrinks until a clear.
  progress.width = text.size() > progress.width ? text.size() : progress.width;
  progress.shown = true;
  progress.lastDrawn = seconds;
  return line;
}

std::string progressClear(ProgressLine& progress) {
  if (!progress.shown) return {};
  progress.shown = false;
  std::string line = "\r";
  line.append(progress.width, ' ');
  line += '\r';
  progress.width = 0;
  return line;
}

}  // namespace torva
